// The settings program: the guided setup window for the USB-TR16-LX board.
#include <malloc.h>

#include "platform/application.h"
#include "platform/commandline.h"
#include "platform/displaychoice.h"
#include "platform/displayrefusal.h"
#include "platform/fontdatabaseloader.h"
#include "platform/startuptrace.h"
#include "settings/template.h"
#include "translations/catalogue.h"
#include "translations/systemerror.h"

int main(int argc, char** argv) {
    StartupTrace::Mark("main entered");
    // One heap for all threads: the font thread and Qt's own would each keep an arena of their
    // own, resident with what they freed, for a few allocations each.
    mallopt(M_ARENA_MAX, 1);
    const TProgramInfo program{
        BXO_COMMAND, BXO_VERSION,
        Catalogue::translate("Settings",
                             "Guided setup of BREXO's USB-TR16-LX board: a photograph of the board "
                             "with rings over the parts to set or to know about.")};
    UseCatalogueLanguageForSystemErrors();
    TCommandLine commandLine(program);
    commandLine.AddHelpAndVersion();
    if (const auto status = commandLine.Read(argc, argv)) return *status;

    ChooseNativePlatform();
    const TFontConfigLoader fontConfig;
    TDisplayRefusal noDisplay(
        BXO_COMMAND,
        //: When settings was started where there is no display, or none it can reach
        Catalogue::translate("Settings", "no display to show the window on."));
    TApplication application(argc, argv);
    noDisplay.Lift();
    StartupTrace::Mark("application object made");
    // The window's font: the font database loads meanwhile, on a thread of its own.
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    const TFontDatabaseLoader fonts(windowFont, fontConfig);
    // Wayland desktops match the window to its menu entry, and so to its icon, by this name;
    // X11 ones by the window class, which the entry names.
    TApplication::setDesktopFileName(QStringLiteral(BXO_COMMAND));
    TMainForm mainForm;
    StartupTrace::Mark("main window created");
    mainForm.Show();
    StartupTrace::Mark("main window shown");
    return application.exec();
}
