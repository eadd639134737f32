#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/formgeometry.h"

namespace {
MessageBoxResponder& Responder() {
    static MessageBoxResponder responder;
    return responder;
}

QMessageBox::Icon IconOf(unsigned flags) {
    switch (flags & 0xF0) {
        case MB_ICONSTOP:
            return QMessageBox::Critical;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        default:
            return QMessageBox::NoIcon;
    }
}

// On Wayland the box is a child of the active window, so that a compositor that centres a window
// over its parent does so; an X11 window manager places it as a window of its own.
QWidget* Owner() {
    if (ApplicationDisplayKind() != DisplayKind::Wayland) return nullptr;
    QWidget* active = QApplication::activeWindow();
    return active && active->windowType() != Qt::ToolTip ? active : nullptr;
}
}  // namespace

int ShowMessageBox(const QString& text, const QString& caption, unsigned flags) {
    if (Responder()) return Responder()(text, caption, flags);

    QMessageBox box(IconOf(flags), caption, text, QMessageBox::NoButton, Owner());
    if (flags & MB_TOPMOST) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const bool retryCancel = (flags & 0xF) == MB_RETRYCANCEL;
    QPushButton* first = box.addButton(retryCancel ? QMessageBox::Retry : QMessageBox::Ok);
    QPushButton* second = retryCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    box.setDefaultButton((flags & MB_DEFBUTTON2) && second ? second : first);
    if (second) box.setEscapeButton(second);
    if (flags & MB_SETFOREGROUND) {
        box.show();
        box.raise();
        box.activateWindow();
    }
    box.exec();
    if (box.clickedButton() == first) return retryCancel ? IDRETRY : IDOK;
    return retryCancel ? IDCANCEL : IDOK;
}

void SetMessageBoxResponder(MessageBoxResponder responder) {
    Responder() = std::move(responder);
}
