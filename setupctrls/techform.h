#pragma once

#include "platform/form.h"

class QPlainTextEdit;
class QPushButton;
Q_MOC_INCLUDE(<QPlainTextEdit>)
Q_MOC_INCLUDE(<QPushButton>)

// The technical-support window: the support text in a memo and a Close button, laid out
// around its controls, kept on top, hidden until asked for.
class TTechForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(QPlainTextEdit* TechMemo READ TechMemo)
    Q_PROPERTY(QPushButton* CloseButton READ CloseButton)
public:
    // Owned by (and a window of) the main window.
    TTechForm(TForm* mainWindow, const QString& supportText);

    QPlainTextEdit* TechMemo() const { return techMemo_; }
    QPushButton* CloseButton() const { return closeButton_; }

private:
    QPlainTextEdit* techMemo_;
    QPushButton* closeButton_;
};
