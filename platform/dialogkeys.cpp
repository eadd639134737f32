/*
 * Gives a button shortcuts that reach it from anywhere in its window and click it as the user
 * would.
 */
#include "platform/dialogkeys.h"

#include <QAbstractButton>
#include <QShortcut>

namespace {
// The shortcut lives on the button, so it goes with it.
void PressOnKey(QAbstractButton* button, Qt::Key key) {
    auto* shortcut = new QShortcut(QKeySequence(key), button);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        // Tested at each key press, so a button hidden or disabled later ignores its key.
        if (button->isVisible() && button->isEnabled()) button->click();
    });
}
}  // namespace

void SetDefaultButton(QAbstractButton* button) {
    PressOnKey(button, Qt::Key_Return);
    PressOnKey(button, Qt::Key_Enter);
}

void SetCancelButton(QAbstractButton* button) {
    PressOnKey(button, Qt::Key_Escape);
}
