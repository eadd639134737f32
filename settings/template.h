#pragma once

#include "boardhighlight.h"
#include "boardimage.h"
#include "form.h"
#include "menu.h"

// The settings program's main window, built from the board description. Each reference is
// bound to the component of the same name when the description is loaded.
class TMainForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TMainMenu* MainMenu1 MEMBER MainMenu1)
    Q_PROPERTY(TMenuItem* File1 MEMBER File1)
    Q_PROPERTY(TMenuItem* Help1 MEMBER Help1)
    Q_PROPERTY(TMenuItem* Howtousethisprogram1 MEMBER Howtousethisprogram1)
    Q_PROPERTY(TMenuItem* Exit2 MEMBER Exit2)
    Q_PROPERTY(TMenuItem* TechnicalSupport1 MEMBER TechnicalSupport1)
    Q_PROPERTY(TBoardImage* BoardImage1 MEMBER BoardImage1)
    Q_PROPERTY(TBoardHighlight* PowerHighlightSel MEMBER PowerHighlightSel)
    Q_PROPERTY(TBoardHighlight* USBHighlight MEMBER USBHighlight)
    Q_PROPERTY(TBoardHighlight* LedHighlight MEMBER LedHighlight)
    Q_PROPERTY(TBoardHighlight* PowerHighlightJack MEMBER PowerHighlightJack)
    Q_PROPERTY(TBoardHighlight* InputHighlight0 MEMBER InputHighlight0)
    Q_PROPERTY(TBoardHighlight* FilterHighlight MEMBER FilterHighlight)
    Q_PROPERTY(TBoardHighlight* InputHighlight1 MEMBER InputHighlight1)
    Q_PROPERTY(TBoardHighlight* InputHighlight MEMBER InputHighlight)

public:
    TMainForm();

    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* File1 = nullptr;
    TMenuItem* Help1 = nullptr;
    TMenuItem* Howtousethisprogram1 = nullptr;
    TMenuItem* Exit2 = nullptr;
    TMenuItem* TechnicalSupport1 = nullptr;
    TBoardImage* BoardImage1 = nullptr;
    TBoardHighlight* PowerHighlightSel = nullptr;
    TBoardHighlight* USBHighlight = nullptr;
    TBoardHighlight* LedHighlight = nullptr;
    TBoardHighlight* PowerHighlightJack = nullptr;
    TBoardHighlight* InputHighlight0 = nullptr;
    TBoardHighlight* FilterHighlight = nullptr;
    TBoardHighlight* InputHighlight1 = nullptr;
    TBoardHighlight* InputHighlight = nullptr;

    // File, Exit: closes the main window, which ends the program; nothing is asked.
    Q_INVOKABLE void Exit2Click(QObject* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;
};
