#pragma once

#include "form.h"

class QStatusBar;
class TBoardHighlight;

// The tool window a highlight group opens: the group's panel on top, its text in a memo below,
// Previous, Next and Done buttons and a status bar. Closing hides it; it is shown again on the
// next opening.
class TPopupForm : public TForm {
    Q_OBJECT
public:
    // The highlight owns the popup: it is destroyed with it.
    explicit TPopupForm(TBoardHighlight* highlight);

    QStatusBar* PopupStatus = nullptr;
    TBoardHighlight* const Highlight;
    // Set when the pointer moved from the circle into the popup: leaving the popup closes it.
    bool CloseOnLeave = false;

protected:
    void WindowActivated(bool active) override;
    void leaveEvent(QEvent* event) override;
};
