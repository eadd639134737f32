#pragma once

#include <QString>

class QWidget;
class TMainForm;

// The rules that hold between the main window's highlights, their popups, the menu entries, the
// power controls and the window that the window system holds active whenever no handler is
// running. Answers the first rule that is broken, in words, or an empty string.
QString BrokenInvariant(const TMainForm& form, const QWidget* activeWindow);
