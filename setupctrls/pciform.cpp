/*
 * Supplies the memo window with its object names and a caption holding the card's name, then makes
 * the memo's font bold.
 */
#include "setupctrls/pciform.h"

#include <QPlainTextEdit>

TPCIForm::TPCIForm(TForm* mainWindow, const QString& cardName)
    : TMemoForm(mainWindow, QStringLiteral("PCIForm"),
                //: The installed-cards window's caption; %1 is the card's name
                tr("%1 Cards installed").arg(cardName), QStringLiteral("PCIMemo"),
                CloseCentredOn::NewWindow) {
    PCIMemo()->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
}
