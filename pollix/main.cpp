// Pollix: shows the sixteen inputs of BREXO's USB-TR16-LX board, read ten times a second through
// the maker's USB device library (linked at load time), or the library's error code; without a
// window, prints them once or on every change; and keeps a CSV log of the changes.
#include <exception>

#include "platform/application.h"
#include "platform/commandline.h"
#include "platform/fontdatabaseloader.h"
#include "platform/startuptrace.h"
#include "pollix/console.h"
#include "pollix/inputmonitor.h"
#include "pollix/logfile.h"
#include "pollix/mainunit.h"
#include "pollix/options.h"
#include "pollix/report.h"
#include "pollix/windowlog.h"
#include "translations/catalogue.h"

namespace {

// The log opened for appending, with its header when new; nothing, after saying why, when it
// cannot be opened.
std::unique_ptr<TLogFile> OpenLog(const QString& path) {
    QString error;
    auto log = TLogFile::Open(path, CsvHeader(), &error);
    if (!log) ReportError(BXO_COMMAND, LogWriteError(path, error));
    return log;
}

int RunWindow(int argc, char** argv, const TPollixOptions& options, std::unique_ptr<TLogFile> log) {
    const TFontConfigLoader fontConfig;
    TApplication application(argc, argv);
    StartupTrace::Mark("application object made");
    // Wayland desktops match the window to its menu entry, and so to its icon, by this name;
    // X11 ones by the window class, which the entry names.
    TApplication::setDesktopFileName(QStringLiteral(BXO_COMMAND));
    TApplication::setApplicationName(QStringLiteral("Pollix"));
    try {
        TForm1 form;
        form.PollTime->SetInterval(options.IntervalMs);
        std::optional<TWindowLog> windowLog;
        if (log) windowLog.emplace(form, std::move(log), options.LogPath, BXO_COMMAND);
        StartupTrace::Mark("main window created");
        form.Show();
        StartupTrace::Mark("main window shown");
        const int status = application.exec();
        if (!windowLog) return status;
        windowLog->Close();
        return windowLog->Failed() ? 1 : status;
    } catch (const std::exception& error) {  // the window could not be created
        TApplication::ShowException(error);
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    StartupTrace::Mark("main entered");
    //: The program's description in --help
    const TProgramInfo program{
        BXO_COMMAND, BXO_VERSION,
        Catalogue::translate("Pollix",
                             "Shows the sixteen inputs of BREXO's USB-TR16-LX board, read ten "
                             "times a second, or the USB library's error code: in a window, "
                             "once, or on every change, with a CSV log.")};
    TCommandLine commandLine(program);
    TPollixCommandLine pollixOptions(commandLine);
    commandLine.AddHelpAndVersion();
    commandLine.SetHelpNotes(TPollixCommandLine::HelpNotes(BXO_COMMAND));
    if (const auto status = commandLine.Read(argc, argv)) return *status;
    TPollixOptions options;
    if (const auto status = pollixOptions.Check(&options)) return *status;

    // Standard output and the log are the record: a write that fails is reported, never a silent
    // end.
    if (options.Mode != TPollixMode::Window || !options.LogPath.isEmpty()) TellBrokenPipes();
    if (options.Mode == TPollixMode::Once) {
        TInputMonitor monitor;
        return RunOnce(BXO_COMMAND, monitor);
    }
    std::unique_ptr<TLogFile> log;
    if (!options.LogPath.isEmpty() && !(log = OpenLog(options.LogPath))) return 1;
    if (options.Mode == TPollixMode::Console) {
        TInputMonitor monitor;
        return RunConsole(BXO_COMMAND, monitor, options.IntervalMs, log.get(), options.LogPath);
    }
    return RunWindow(argc, argv, options, std::move(log));
}
