#pragma once

#include <QString>
#include <functional>

// Modal message boxes with the classic flag and answer codes, behind one seam so that tests
// can answer them.
enum MessageBoxFlags : unsigned {
    MB_OK = 0x0,
    MB_RETRYCANCEL = 0x5,
    MB_ICONSTOP = 0x10,
    MB_ICONEXCLAMATION = 0x30,
    MB_DEFBUTTON2 = 0x100,
    MB_SETFOREGROUND = 0x10000,
    MB_TOPMOST = 0x40000,
};
enum MessageBoxAnswer : int { IDOK = 1, IDCANCEL = 2, IDRETRY = 4 };

int ShowMessageBox(const QString& text, const QString& caption, unsigned flags);

using MessageBoxResponder =
    std::function<int(const QString& text, const QString& caption, unsigned flags)>;
// Answers every box through the responder instead of showing it; empty restores real boxes.
void SetMessageBoxResponder(MessageBoxResponder responder);
