#include "settings/boarddescription.h"

#include <QCoreApplication>

#include "platform/colors.h"
#include "platform/picture.h"
#include "settings/assets/boardassets.h"
#include "settings/assets/highlightareas.h"
#include "settings/template.h"
#include "setupctrls/boardmenucaptions.h"

using namespace Description;
using namespace mainform;

namespace {

constexpr char kMainForm[] = "MainForm";
// Where the description puts the board image: the place it records at its first paint, before
// it centres itself on the window.
constexpr QPoint kBoardDesignPlace(200, 32);

QVariant RefTo(const char* name) {
    return QVariant::fromValue(Ref{QString::fromLatin1(name)});
}
QVariant HandledBy(const char* method) {
    return QVariant::fromValue(Handler{QString::fromLatin1(method)});
}

// The context of the description's texts in the catalogues.
struct MainForm {
    Q_DECLARE_TR_FUNCTIONS(MainForm)
};

Component Highlight(const char* name, const QRect& area, const QString& title, const char* panel,
                    const char* type = nullptr) {
    Component highlight{"TBoardHighlight",
                        name,
                        BoardImage1,
                        {{"Left", area.left()},
                         {"Top", area.top()},
                         {"Width", area.width()},
                         {"Height", area.height()}}};
    if (type) highlight.settings.append({"HighlightType", QString::fromLatin1(type)});
    highlight.settings.append({"RadioPanel", RefTo(panel)});
    highlight.settings.append({"Title", title});
    return highlight;
}

// An information panel, hidden on the main window. Its place, given from the board image's design
// place, is where its popup opens, moved by as much as the board image has moved since.
Component Panel(const char* name, const QPoint& fromBoard, const QSize& size, int tabOrder,
                const QStringList& lines) {
    const QPoint place = kBoardDesignPlace + fromBoard;
    return {"TRadioPanel",
            name,
            kMainForm,
            {{"Left", place.x()},
             {"Top", place.y()},
             {"Width", size.width()},
             {"Height", size.height()},
             {"BevelOuter", QStringLiteral("bvNone")},
             {"Lines", lines},
             {"TabOrder", tabOrder}}};
}

// How and when to call for support. The number is a setting of this description, kept apart
// from the code that composes the support text; the catalogues give it as dialled from abroad.
QString SupportCallHow() {
    //: The support telephone number, written as it is dialled from outside North America:
    //: +1 800 555 0100
    const QString number = MainForm::tr("(800) 555-0100");
    //: Inserted into "You can call us %1 for any of your product questions."; %1 is the
    //: telephone number
    return MainForm::tr("between 8 am and 5 pm Pacific Time at %1").arg(number);
}

}  // namespace

Description::Form BoardDescription() {
    Form form{"TMainForm", kMainForm, {}, {}};
    // Left, Top, Width and Height: the outer place and size while the window is not maximised.
    form.settings = {
        {"Left", 314},
        {"Top", 83},
        {"Width", 961},
        {"Height", 700},
        {"Align", QStringLiteral("alClient")},
        //: The main window's caption
        {"Caption", MainForm::tr("Setup")},
        {"Color", clWhite},
        {"Font", QVariant::fromValue(Font{QStringLiteral("MS Sans Serif"), -11})},
        {"Menu", RefTo(MainMenu1)},
        {"WindowState", QStringLiteral("wsMaximized")},
        {"OnCreate", HandledBy("FormCreate")},
    };

    // The power panel's popup opens 200 pixels left of the board image and 520 below its top; its
    // controls are placed from the panel's top-left corner.
    const Component panels[] = {
        Panel(PowerPanel, QPoint(-200, 520), QSize(265, 97), 1,
              {MainForm::tr(
                   "You can use the provided external power supply for higher current "
                   "capabilities. To do so, set the jumper position to VEXT and plug in power "
                   "before plugging in the USB cable."),
               QString(),
               MainForm::tr(
                   "This is only necessary if you need higher current than is provided by the USB "
                   "bus. For low current operations it is recommended that you use the USB bus, "
                   "and do not plug in the AC adapter.")}),
        {"TImage",
         Image1,
         PowerPanel,
         {{"Left", 136},
          {"Top", 24},
          {"Width", 112},
          {"Height", 48},
          {"AutoSize", true},
          {"Picture", QVariant::fromValue(
                          PictureData{"TBitmap", JackPolarityBitmap(), JackPolarityBitmap2x()})}}},
        {"TLabel",
         Label1,
         PowerPanel,
         {{"Left", 0},
          {"Top", 16},
          {"Width", 49},
          {"Height", 17},
          {"Alignment", QStringLiteral("taRightJustify")},
          {"AutoSize", false},
          //: The power jumper's position as printed on the board
          {"Caption", MainForm::tr("VEXT")}}},
        {"TLabel",
         Label2,
         PowerPanel,
         {{"Left", 64},
          {"Top", 16},
          {"Width", 49},
          {"Height", 17},
          {"AutoSize", false},
          //: The power jumper's position as printed on the board
          {"Caption", MainForm::tr("VUSB")}}},
        {"TThreeJumper",
         BusPowerJumper,
         PowerPanel,
         {{"Left", 36},
          {"Top", 32},
          {"Width", 43},
          {"Height", 18},
          {"JumperState", QStringLiteral("jsRight")},
          {"OnClick", HandledBy("BusPowerJumperClick")}}},
        {"TRadioButton",
         ExtPowerRadio,
         PowerPanel,
         {{"Left", 8},
          {"Top", 72},
          {"Width", 121},
          {"Height", 17},
          {"Caption", MainForm::tr("External Powered")},
          {"TabOrder", 1},
          {"OnClick", HandledBy("BusPowerRadioClick")}}},
        {"TRadioButton",
         BusPowerRadio,
         PowerPanel,
         {{"Left", 8},
          {"Top", 56},
          {"Width", 121},
          {"Height", 17},
          {"Caption", MainForm::tr("USB Powered")},
          {"Checked", true},
          {"TabOrder", 0},
          {"TabStop", true},
          {"OnClick", HandledBy("BusPowerRadioClick")}}},
        // The USB and LED popups open 200 pixels left of the board image, beside the parts they
        // explain; the input and filter popups over the right end of the photograph.
        Panel(USBPanel, QPoint(-200, 248), QSize(186, 9), 2,
              {MainForm::tr("The USB connector on this board is a USB type B socket.")}),
        Panel(LEDPanel, QPoint(-200, 104), QSize(186, 9), 3,
              {MainForm::tr("The LED indicates power and activity.")}),
        Panel(InputPanel, QPoint(560, 320), QSize(193, 9), 4,
              {MainForm::tr(
                  "The isolated inputs are on this 34-pin header, and also on the screw terminals. "
                  "In general, you should only connect to one or the other, since otherwise the "
                  "signals will also be connected to each other.")}),
        Panel(FilterPanel, QPoint(552, 120), QSize(201, 9), 5,
              {MainForm::tr(
                  "Install these jumpers to activate the filters on corresponding inputs. The "
                  "filters are required for AC inputs, and optional for DC inputs.")}),
    };

    form.components = {
        {"TBoardImage",
         BoardImage1,
         kMainForm,
         {{"Left", kBoardDesignPlace.x()},
          {"Top", kBoardDesignPlace.y()},
          {"Width", 600},
          {"Height", 536},
          {"First", RefTo(FilterHighlight)},
          {"Menu", RefTo(MainMenu1)},
          {"AutoSize", false},
          {"Picture", QVariant::fromValue(
                          PictureData{"TJPEGImage", BoardPhotographJpeg(), BoardPhotographJpeg2x(),
                                      BoardPhotographPixels(), BoardPhotographPixels2x()})},
          {"Stretch", true},
          {"accessibleName", MainForm::tr("USB-TR16-LX board")}}},
        // A highlight's Title captions its popup and its entry in the menu of its kind, where
        // entries need letters of their own.
        Highlight(PowerHighlightSel, board::kPowerJumperArea, MainForm::tr("External Power"),
                  PowerPanel),
        Highlight(USBHighlight, board::kUsbSocketArea, MainForm::tr("&USB Connector"), USBPanel,
                  "htOptions"),
        Highlight(PowerHighlightJack, board::kPowerJackArea, MainForm::tr("External Power"),
                  PowerPanel),
        Highlight(LedHighlight, board::kLedArea, MainForm::tr("LED"), LEDPanel, "htOptions"),
        Highlight(InputHighlight0, board::kPinHeaderArea, MainForm::tr("Input Header"), InputPanel,
                  "htOptions"),
        Highlight(FilterHighlight, board::kFilterJumpersArea, MainForm::tr("Filter Jumpers"),
                  FilterPanel),
        Highlight(InputHighlight1, board::kUpperTerminalsArea, MainForm::tr("Input Header"),
                  InputPanel, "htOptions"),
        Highlight(InputHighlight, board::kLowerTerminalsArea, MainForm::tr("Input Header"),
                  InputPanel, "htOptions"),
    };
    form.components.append(QList<Component>(std::begin(panels), std::end(panels)));
    form.components += {
        {"TMainMenu", MainMenu1, "", {}},
        {"TMenuItem", File1, MainMenu1, {{"Caption", BoardMenu::FileCaption()}}},
        {"TMenuItem",
         Exit2,
         File1,
         {{"Caption", MainForm::tr("&Exit")}, {"OnClick", HandledBy("Exit2Click")}}},
        {"TMenuItem", Help1, MainMenu1, {{"Caption", BoardMenu::HelpCaption()}}},
        {"TMenuItem",
         Howtousethisprogram1,
         Help1,
         {{"Caption", MainForm::tr("H&ow to use this program")},
          {"OnClick", HandledBy("Howtousethisprogram1Click")}}},
        {"TMenuItem",
         TechnicalSupport1,
         Help1,
         {{"Caption", MainForm::tr("&Technical Support")},
          {"OnClick", HandledBy("TechnicalSupport1Click")}}},

        {"TSetupSupporter",
         SetSup,
         "",
         {{"CompanyName", QStringLiteral("BREXO")},
          {"CardNameA", QStringLiteral("USB-TR16-LX")},
          {"CardNameB", QStringLiteral("USB-TR16-LX")},
          {"CallHow", SupportCallHow()},
          {"Channels", 4},
          {"ChangeButtons", true}}},
    };
    return form;
}
