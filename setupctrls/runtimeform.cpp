/*
 * Free functions that the support windows call in turn: set up the window, create the memo and the
 * button on its client area, and anchor both once they have their final places. The new controls
 * are children of the client area, which destroys them with itself.
 */
#include "setupctrls/runtimeform.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/anchors.h"
#include "platform/components.h"
#include "platform/dialogkeys.h"
#include "platform/form.h"

void SetUpSupportWindow(TForm* window, TForm* mainWindow, const QString& name,
                        const QString& caption) {
    window->setObjectName(name);
    SetComponentOwner(window, mainWindow);
    window->SetCaption(caption);
    // A form made at run time starts at the platform's default outer size.
    window->SetOuterSize(QSize(320, 240));
}

QPlainTextEdit* NewMemo(TForm* window, const QString& name, const QRect& bounds) {
    auto* memo = new QPlainTextEdit(window->Client());
    memo->setObjectName(name);
    memo->setGeometry(bounds);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return memo;
}

QPushButton* NewCloseButton(TForm* window, const QRect& bounds) {
    // A free function has no tr(), so the translation context is named here; changing it would
    // lose existing translations.
    auto* button =
        new QPushButton(QCoreApplication::translate("SupportWindow", "Close"), window->Client());
    button->setObjectName(QStringLiteral("CloseButton"));
    button->setGeometry(bounds);
    SetCancelButton(button);
    button->setFocus();
    return button;
}

// Call this after the last move, since the anchors hold the distances found at that time.
void AnchorMemoAndButton(QWidget* memo, QWidget* button) {
    SetAnchors(memo, Controls::akLeft | Controls::akTop | Controls::akRight | Controls::akBottom);
    SetAnchors(button, Controls::akBottom);
}
