#pragma once

class QObject;

// True when the object's class is exactly the named one (names compared ignoring case).
// A class derived from it does not count; a null object never matches.
bool IsExactClass(const QObject* object, const char* className);
