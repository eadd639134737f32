/*
 * Builds the window in a fixed order: controls at set positions, then ShrinkWrap, then the
 * optional second centring, which needs the final client width, and the anchors last.
 */
#include "setupctrls/memoform.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/shrinkwrap.h"
#include "setupctrls/runtimeform.h"

namespace {
constexpr QSize kCloseSize(73, 25);
}  // namespace

TMemoForm::TMemoForm(TForm* mainWindow, const QString& name, const QString& caption,
                     const QString& memoName, CloseCentredOn closePlace)
    : TForm(mainWindow, kSupportWindowFlags) {
    SetUpSupportWindow(this, mainWindow, name, caption);
    memo_ = NewMemo(this, memoName, QRect(8, 8, 305, 89));
    // Width() is still the 320 from SetUpSupportWindow, so the button starts at (320 - 73) / 2 =
    // 123.
    closeButton_ =
        NewCloseButton(this, QRect(QPoint((Width() - kCloseSize.width()) / 2, 105), kCloseSize));
    setTabOrder(closeButton_, memo_);

    ShrinkWrap(this);
    if (closePlace == CloseCentredOn::ClientArea)
        closeButton_->move((ClientSize().width() - closeButton_->width()) / 2, closeButton_->y());
    AnchorMemoAndButton(memo_, closeButton_);
}
