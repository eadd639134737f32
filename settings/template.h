#pragma once

#include "boardhighlight.h"
#include "boardimage.h"
#include "form.h"
#include "menu.h"
#include "radiopanel.h"
#include "setupsupporter.h"
#include "stdctrls.h"
#include "threejumper.h"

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
    Q_PROPERTY(TRadioPanel* PowerPanel MEMBER PowerPanel)
    Q_PROPERTY(TBoardHighlight* PowerHighlightSel MEMBER PowerHighlightSel)
    Q_PROPERTY(TSetupSupporter* SetSup MEMBER SetSup)
    Q_PROPERTY(TRadioButton* BusPowerRadio MEMBER BusPowerRadio)
    Q_PROPERTY(TRadioButton* ExtPowerRadio MEMBER ExtPowerRadio)
    Q_PROPERTY(TImage* Image1 MEMBER Image1)
    Q_PROPERTY(TBoardHighlight* USBHighlight MEMBER USBHighlight)
    Q_PROPERTY(TRadioPanel* USBPanel MEMBER USBPanel)
    Q_PROPERTY(TThreeJumper* BusPowerJumper MEMBER BusPowerJumper)
    Q_PROPERTY(TBoardHighlight* LedHighlight MEMBER LedHighlight)
    Q_PROPERTY(TRadioPanel* LEDPanel MEMBER LEDPanel)
    Q_PROPERTY(TBoardHighlight* PowerHighlightJack MEMBER PowerHighlightJack)
    Q_PROPERTY(TLabel* Label1 MEMBER Label1)
    Q_PROPERTY(TLabel* Label2 MEMBER Label2)
    Q_PROPERTY(TBoardHighlight* InputHighlight0 MEMBER InputHighlight0)
    Q_PROPERTY(TRadioPanel* InputPanel MEMBER InputPanel)
    Q_PROPERTY(TBoardHighlight* FilterHighlight MEMBER FilterHighlight)
    Q_PROPERTY(TRadioPanel* FilterPanel MEMBER FilterPanel)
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
    TRadioPanel* PowerPanel = nullptr;
    TBoardHighlight* PowerHighlightSel = nullptr;
    TSetupSupporter* SetSup = nullptr;
    TRadioButton* BusPowerRadio = nullptr;
    TRadioButton* ExtPowerRadio = nullptr;
    TImage* Image1 = nullptr;
    TBoardHighlight* USBHighlight = nullptr;
    TRadioPanel* USBPanel = nullptr;
    TThreeJumper* BusPowerJumper = nullptr;
    TBoardHighlight* LedHighlight = nullptr;
    TRadioPanel* LEDPanel = nullptr;
    TBoardHighlight* PowerHighlightJack = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TBoardHighlight* InputHighlight0 = nullptr;
    TRadioPanel* InputPanel = nullptr;
    TBoardHighlight* FilterHighlight = nullptr;
    TRadioPanel* FilterPanel = nullptr;
    TBoardHighlight* InputHighlight1 = nullptr;
    TBoardHighlight* InputHighlight = nullptr;

    // Help commands: they change only whether the support windows are visible, and do nothing
    // before the support component has built them.
    Q_INVOKABLE void Howtousethisprogram1Click(QObject* Sender);
    Q_INVOKABLE void Closehelpdialog1Click(QObject* Sender);
    Q_INVOKABLE void DisplayClick(QObject* Sender);
    // File, Exit: closes the main window, which ends the program; nothing is asked.
    Q_INVOKABLE void Exit2Click(QObject* Sender);
    Q_INVOKABLE void TechnicalSupport1Click(QObject* Sender);
    // The support windows are built at the first idle moment, once this window is the
    // application's main window and on the screen.
    Q_INVOKABLE void FormCreate(QObject* Sender);
    // The jumper's VUSB position (right) belongs to "USB Powered", VEXT (left) to "External
    // Powered"; each side sets the other. Checking a radio button raises its click, so the radio
    // handler runs inside the jumper's.
    Q_INVOKABLE void BusPowerJumperClick(QObject* Sender);
    Q_INVOKABLE void BusPowerRadioClick(QObject* Sender);

protected:
    void closeEvent(QCloseEvent* event) override;
};
