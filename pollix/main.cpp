// Pollix: shows the sixteen inputs of BREXO's USB-TR16-LX board, read ten times a second through
// the maker's USB device library (linked at load time), or the library's error code.
#include <exception>

#include "platform/application.h"
#include "platform/commandline.h"
#include "platform/fontdatabaseloader.h"
#include "platform/startuptrace.h"
#include "pollix/mainunit.h"

int main(int argc, char** argv) {
    StartupTrace::Mark("main entered");
    const TProgramInfo program{BXO_COMMAND, BXO_VERSION,
                               "Shows the sixteen inputs of BREXO's USB-TR16-LX board, read ten "
                               "times a second, or the USB library's error code."};
    TCommandLine commandLine(program);
    commandLine.AddHelpAndVersion();
    if (const auto status = commandLine.Read(argc, argv)) return *status;

    const TFontConfigLoader fontConfig;
    TApplication application(argc, argv);
    StartupTrace::Mark("application object made");
    // Wayland desktops match the window to its menu entry, and so to its icon, by this name;
    // X11 ones by the window class, which the entry names.
    TApplication::setDesktopFileName(QStringLiteral(BXO_COMMAND));
    TApplication::setApplicationName(QStringLiteral("Pollix"));
    try {
        TForm1 form;
        StartupTrace::Mark("main window created");
        form.Show();
        StartupTrace::Mark("main window shown");
        return application.exec();
    } catch (const std::exception& error) {  // the window could not be created
        TApplication::ShowException(error);
        return 1;
    }
}
