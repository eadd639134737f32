#include "setupctrls/techform.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/shrinkwrap.h"
#include "setupctrls/runtimeform.h"

TTechForm::TTechForm(TForm* mainWindow, const QString& supportText)
    : TForm(mainWindow, kSupportWindowFlags) {
    SetUpSupportWindow(this, mainWindow, QStringLiteral("TechForm"), tr("Technical Support"));
    techMemo_ = NewMemo(this, QStringLiteral("TechMemo"), QRect(8, 8, 305, 89));
    techMemo_->setPlainText(supportText);
    closeButton_ = NewCloseButton(this, QRect(165, 105, 73, 25));
    setTabOrder(closeButton_, techMemo_);

    ShrinkWrap(this);
    closeButton_->move((ClientSize().width() - closeButton_->width()) / 2, closeButton_->y());
    AnchorMemoAndButton(techMemo_, closeButton_);
}
