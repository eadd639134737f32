/*
 * Configures the shared memo window and fills it once, at construction.
 */
#include "setupctrls/techform.h"

#include <QPlainTextEdit>

TTechForm::TTechForm(TForm* mainWindow, const QString& supportText)
    : TMemoForm(mainWindow, QStringLiteral("TechForm"), tr("Technical Support"),
                QStringLiteral("TechMemo"), CloseCentredOn::ClientArea) {
    // Plain text: markup characters in a name show as typed.
    TechMemo()->setPlainText(supportText);
}
