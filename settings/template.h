#pragma once

#include "platform/form.h"
#include "platform/menu.h"
#include "platform/stdctrls.h"
#include "setupctrls/boardhighlight.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/setupsupporter.h"
#include "setupctrls/threejumper.h"

// The main window's components, each with its class, in declaration order. This one list makes
// the window's fields and their properties, by which the description loader binds each field to
// the component of the same name, and the names that the board description gives its
// components: a name is written once, and a misspelt one does not compile.
#define TMAINFORM_COMPONENTS(COMPONENT)            \
    COMPONENT(TMainMenu, MainMenu1)                \
    COMPONENT(TMenuItem, File1)                    \
    COMPONENT(TMenuItem, Help1)                    \
    COMPONENT(TMenuItem, Howtousethisprogram1)     \
    COMPONENT(TMenuItem, Exit2)                    \
    COMPONENT(TMenuItem, TechnicalSupport1)        \
    COMPONENT(TBoardImage, BoardImage1)            \
    COMPONENT(TRadioPanel, PowerPanel)             \
    COMPONENT(TBoardHighlight, PowerHighlightSel)  \
    COMPONENT(TSetupSupporter, SetSup)             \
    COMPONENT(TRadioButton, BusPowerRadio)         \
    COMPONENT(TRadioButton, ExtPowerRadio)         \
    COMPONENT(TImage, Image1)                      \
    COMPONENT(TBoardHighlight, USBHighlight)       \
    COMPONENT(TRadioPanel, USBPanel)               \
    COMPONENT(TThreeJumper, BusPowerJumper)        \
    COMPONENT(TBoardHighlight, LedHighlight)       \
    COMPONENT(TRadioPanel, LEDPanel)               \
    COMPONENT(TBoardHighlight, PowerHighlightJack) \
    COMPONENT(TLabel, Label1)                      \
    COMPONENT(TLabel, Label2)                      \
    COMPONENT(TBoardHighlight, InputHighlight0)    \
    COMPONENT(TRadioPanel, InputPanel)             \
    COMPONENT(TBoardHighlight, FilterHighlight)    \
    COMPONENT(TRadioPanel, FilterPanel)            \
    COMPONENT(TBoardHighlight, InputHighlight1)    \
    COMPONENT(TBoardHighlight, InputHighlight)

// The component names, for the board description.
namespace mainform {
#define TMAINFORM_NAME(Class, Name) inline constexpr char Name[] = #Name;
TMAINFORM_COMPONENTS(TMAINFORM_NAME)
#undef TMAINFORM_NAME
}  // namespace mainform

// The settings program's main window, built from the board description.
class TMainForm : public TForm {
    Q_OBJECT
#define TMAINFORM_PROPERTY(Class, Name) Q_PROPERTY(Class* Name MEMBER Name)
    TMAINFORM_COMPONENTS(TMAINFORM_PROPERTY)
#undef TMAINFORM_PROPERTY

public:
    TMainForm();

#define TMAINFORM_FIELD(Class, Name) Class* Name = nullptr;
    TMAINFORM_COMPONENTS(TMAINFORM_FIELD)
#undef TMAINFORM_FIELD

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
