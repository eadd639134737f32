#pragma once

#include <QString>

class TMainForm;

// The rules that hold between the main window's highlights, their popups, the menu entries and
// the power controls whenever no handler is running. Answers the first rule that is broken, in
// words, or an empty string.
QString BrokenInvariant(const TMainForm& form);
