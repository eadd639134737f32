#include "popupform.h"

#include "boardhighlight.h"
#include "pointer.h"

TPopupForm::TPopupForm(TBoardHighlight* highlight)
    : TForm(highlight, Qt::Tool | Qt::WindowStaysOnTopHint), Highlight(highlight) {}

void TPopupForm::WindowActivated(bool active) {
    Highlight->SetGroupActive(active, true);
}

// Moving onto one of the popup's own controls also ends here: only a pointer outside the window
// closes it.
void TPopupForm::leaveEvent(QEvent* event) {
    TForm::leaveEvent(event);
    if (!CloseOnLeave || frameGeometry().contains(PointerScreenPos())) return;
    Close();
}
