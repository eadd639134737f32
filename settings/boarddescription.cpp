#include "boarddescription.h"

#include "boardassets.h"
#include "colors.h"
#include "picture.h"

using namespace Description;

namespace {

QVariant RefTo(const char* name) {
    return QVariant::fromValue(Ref{QString::fromLatin1(name)});
}
QVariant HandledBy(const char* method) {
    return QVariant::fromValue(Handler{QString::fromLatin1(method)});
}

Component Highlight(const char* name, int left, int top, int width, int height, const char* title,
                    const char* type = nullptr) {
    Component highlight{"TBoardHighlight",
                        name,
                        "BoardImage1",
                        {{"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}}};
    if (type) highlight.settings.append({"HighlightType", QString::fromLatin1(type)});
    highlight.settings.append({"Title", QString::fromUtf8(title)});
    return highlight;
}

}  // namespace

Description::Form BoardDescription() {
    Form form{"TMainForm", "MainForm", {}, {}};
    form.settings = {
        {"Left", 314},
        {"Top", 83},
        {"Width", 961},
        {"Height", 700},
        {"Align", QStringLiteral("alClient")},
        {"Caption", QStringLiteral("Setup")},
        {"Color", clWhite},
        {"Font", QVariant::fromValue(Font{QStringLiteral("MS Sans Serif"), -11})},
        {"Menu", RefTo("MainMenu1")},
        {"WindowState", QStringLiteral("wsMaximized")},
    };

    form.components = {
        {"TBoardImage",
         "BoardImage1",
         "MainForm",
         {{"Left", 200},
          {"Top", 32},
          {"Width", 600},
          {"Height", 536},
          {"First", RefTo("FilterHighlight")},
          {"Menu", RefTo("MainMenu1")},
          {"AutoSize", false},
          {"Picture", QVariant::fromValue(PictureData{"TJPEGImage", BoardPhotographJpeg()})},
          {"Stretch", true}}},
        Highlight("PowerHighlightSel", 31, 288, 56, 39, "External Power"),
        Highlight("USBHighlight", 0, 192, 105, 89, "&USB Connector", "htOptions"),
        Highlight("PowerHighlightJack", 0, 384, 105, 81, "External Power"),
        Highlight("LedHighlight", 0, 96, 105, 41, "LED", "htOptions"),
        Highlight("InputHighlight0", 280, 0, 265, 41, "Input Header", "htOptions"),
        Highlight("FilterHighlight", 309, 229, 269, 47, "Filter Jumpers"),
        Highlight("InputHighlight1", 184, 312, 361, 73, "Input Header", "htOptions"),
        Highlight("InputHighlight", 184, 456, 361, 73, "Input Header", "htOptions"),

        {"TMainMenu", "MainMenu1", "", {}},
        {"TMenuItem", "File1", "MainMenu1", {{"Caption", QStringLiteral("&File")}}},
        {"TMenuItem",
         "Exit2",
         "File1",
         {{"Caption", QStringLiteral("&Exit")}, {"OnClick", HandledBy("Exit2Click")}}},
        {"TMenuItem", "Help1", "MainMenu1", {{"Caption", QStringLiteral("&Help")}}},
        {"TMenuItem",
         "Howtousethisprogram1",
         "Help1",
         {{"Caption", QStringLiteral("H&ow to use this program")}}},
        {"TMenuItem",
         "TechnicalSupport1",
         "Help1",
         {{"Caption", QStringLiteral("&Technical Support")}}},
    };
    return form;
}
