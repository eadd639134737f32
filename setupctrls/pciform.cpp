#include "setupctrls/pciform.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/shrinkwrap.h"
#include "setupctrls/runtimeform.h"

TPCIForm::TPCIForm(TForm* mainWindow, const QString& cardName)
    : TForm(mainWindow, kSupportWindowFlags) {
    SetUpSupportWindow(this, mainWindow, QStringLiteral("PCIForm"),
                       //: The installed-cards window's caption; %1 is the card's name
                       tr("%1 Cards installed").arg(cardName));
    pciMemo_ = NewMemo(this, QStringLiteral("PCIMemo"), QRect(8, 8, 305, 89));
    pciMemo_->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
    // Centred against the new window's outer width, before the layout moves everything up
    // and left by 8: so it ends one pixel left of the centre.
    const int closeLeft = (Width() - 73) / 2;
    closeButton_ = NewCloseButton(this, QRect(closeLeft, 105, 73, 25));
    setTabOrder(closeButton_, pciMemo_);

    ShrinkWrap(this);
    AnchorMemoAndButton(pciMemo_, closeButton_);
}
