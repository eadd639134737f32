#pragma once

#include <QMetaObject>

class QObject;
class QString;

// True when the object's class is exactly the given one: a class derived from it does not
// count, and a null object never matches.
bool IsExactClass(const QObject* object, const QMetaObject& exactClass);

template <typename T>
bool IsExactClass(const QObject* object) {
    return IsExactClass(object, T::staticMetaObject);
}

// The same test for a class named in data (a form description), names compared ignoring case.
bool IsExactClassNamed(const QObject* object, const QString& className);
