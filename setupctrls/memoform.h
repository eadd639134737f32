#pragma once

#include "platform/form.h"

class QPlainTextEdit;
class QPushButton;
Q_MOC_INCLUDE(<QPlainTextEdit>)
Q_MOC_INCLUDE(<QPushButton>)

// A support window of one read-only memo over a Close button, laid out around the two, kept on
// top and hidden until shown. The technical-support and installed-cards windows are this window
// under their own names.
class TMemoForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(QPushButton* CloseButton READ CloseButton)
public:
    QPlainTextEdit* Memo() const { return memo_; }
    QPushButton* CloseButton() const { return closeButton_; }

protected:
    // Where the Close button is centred: across a new window's outer width, before the window
    // is laid out around its controls (so it ends a pixel left of the client's centre), or
    // across the laid-out client area.
    enum class CloseCentredOn { NewWindow, ClientArea };

    // Owned by (and a window of) the main window.
    TMemoForm(TForm* mainWindow, const QString& name, const QString& caption,
              const QString& memoName, CloseCentredOn closePlace);

private:
    QPlainTextEdit* memo_;
    QPushButton* closeButton_;
};
