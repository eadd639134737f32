#pragma once

#include <QByteArray>

#include "platform/form.h"

class QLabel;
class QPushButton;
class QTextEdit;
Q_MOC_INCLUDE(<QLabel>)
Q_MOC_INCLUDE(<QPushButton>)
Q_MOC_INCLUDE(<QTextEdit>)

// The help window: a heading, the help text as rich text, and a Start button that hands the
// user over to the board picture. Kept on top; centred over the main window the first time it
// is shown and left where it is afterwards; scaled to the screen.
class THelpForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(QTextEdit* HelpRich READ HelpRich)
    Q_PROPERTY(QLabel* HelpLabel READ HelpLabel)
    Q_PROPERTY(QPushButton* CloseButton READ CloseButton)
    Q_PROPERTY(QPushButton* StartButton READ StartButton)
public:
    // Owned by (and a window of) the main window; hidden until shown.
    THelpForm(TForm* mainWindow, const QByteArray& helpText);

    QTextEdit* HelpRich() const { return helpRich_; }
    QLabel* HelpLabel() const { return helpLabel_; }
    // The help window has no Close button; the frame's close box hides it.
    QPushButton* CloseButton() const { return nullptr; }
    QPushButton* StartButton() const { return startButton_; }

    // Hides the window and opens the first popup of the main window's board image.
    Q_INVOKABLE void StartButtonClick(QObject* Sender);

    void setVisible(bool visible) override;

private:
    void ScaleToScreen();
    void CentreOverMainWindow();

    TForm* mainWindow_;
    QLabel* helpLabel_;
    QTextEdit* helpRich_;
    QPushButton* startButton_;
    bool placed_ = false;
};
