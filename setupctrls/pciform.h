#pragma once

#include "platform/form.h"

class QPlainTextEdit;
class QPushButton;
Q_MOC_INCLUDE(<QPlainTextEdit>)
Q_MOC_INCLUDE(<QPushButton>)

// The installed-cards window: one line per card in a memo, and a Close button.
class TPCIForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(QPlainTextEdit* PCIMemo READ PCIMemo)
    Q_PROPERTY(QPushButton* CloseButton READ CloseButton)
public:
    // Owned by (and a window of) the main window; hidden until shown.
    TPCIForm(TForm* mainWindow, const QString& cardName);

    QPlainTextEdit* PCIMemo() const { return pciMemo_; }
    QPushButton* CloseButton() const { return closeButton_; }

private:
    QPlainTextEdit* pciMemo_;
    QPushButton* closeButton_;
};
