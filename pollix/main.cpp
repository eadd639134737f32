// Pollix: shows the sixteen inputs of BREXO's USB-TR16-LX board, read ten times a second through
// the maker's USB device library (linked at load time), or the library's error code; without a
// window, prints them once or on every change; and keeps a CSV log of the changes.
#include <QSocketNotifier>
#include <exception>
#include <functional>

#include "platform/application.h"
#include "platform/commandline.h"
#include "platform/displaychoice.h"
#include "platform/displayrefusal.h"
#include "platform/fontdatabaseloader.h"
#include "platform/startuptrace.h"
#include "pollix/console.h"
#include "pollix/inputmonitor.h"
#include "pollix/logfile.h"
#include "pollix/mainunit.h"
#include "pollix/options.h"
#include "pollix/report.h"
#include "pollix/signals.h"
#include "pollix/windowlog.h"
#include "translations/catalogue.h"
#include "translations/systemerror.h"

namespace {

// How the log's writes wait (a full FIFO, the file's lock held by another): until the descriptor
// can be written, or a moment for -1, as long as no stop has come; after a stop, onStop is called
// and the line given up.
TLogFile::TWait UntilStopped(TSignals& received, std::function<void()> onStop = {}) {
    return [&received, onStop](int descriptor) {
        if (descriptor >= 0) {
            received.Wait(descriptor, std::nullopt);
        } else {
            received.Collect();
            if (!received.Stopped()) usleep(10000);
        }
        if (!received.Stopped()) return true;
        if (onStop) onStop();
        return false;
    };
}

// The log opened for appending, with its header when new; nothing, after saying why, when it
// cannot be opened.
std::unique_ptr<TLogFile> OpenLog(const QString& path, TLogFile::TWait wait) {
    QString error;
    auto log = TLogFile::Open(ArgumentBytes(path), CsvHeader(), &error, std::move(wait));
    if (!log) ReportError(BXO_COMMAND, LogWriteError(path, error));
    return log;
}

int RunWindow(int argc, char** argv, const TPollixOptions& options, TSignals& received) {
    const TFontConfigLoader fontConfig;
    // Translated now: while the application object is being made, it has no catalogue yet.
    TDisplayRefusal noDisplay(
        BXO_COMMAND,
        //: When pollix was started without --console or --once where there is no display
        Catalogue::translate("Pollix",
                             "no display to show the window on: use --console or --once to run "
                             "without a window."));
    ChooseNativePlatform();
    TApplication application(argc, argv);
    noDisplay.Lift();
    StartupTrace::Mark("application object made");
    // The log only now that the window can be shown: without a display no file is made.
    // A wait of the log's takes a stop from the notifier below: it ends the window itself.
    std::unique_ptr<TLogFile> log;
    if (!options.LogPath.isEmpty())
        log = OpenLog(options.LogPath, UntilStopped(received, [] { TApplication::quit(); }));
    const bool logFailed = !options.LogPath.isEmpty() && !log;
    if (logFailed || received.Stopped()) {
        // Ending before the window: the font configuration's thread must be done before the
        // application object goes, or what it loads is left to nobody.
        fontConfig.Wait();
        return logFailed ? 1 : 0;
    }
    // Wayland desktops match the window to its menu entry, and so to its icon, by this name;
    // X11 ones by the window class, which the entry names.
    TApplication::setDesktopFileName(QStringLiteral(BXO_COMMAND));
    TApplication::setApplicationName(QStringLiteral("Pollix"));
    try {
        TForm1 form;
        form.PollTime->SetInterval(options.IntervalMs);
        std::optional<TWindowLog> windowLog;
        if (log) windowLog.emplace(form, std::move(log), options.LogPath, BXO_COMMAND);
        // SIGINT and SIGTERM close the window, SIGHUP reopens the log.
        QSocketNotifier signalNotifier(received.Descriptor(), QSocketNotifier::Read);
        QObject::connect(&signalNotifier, &QSocketNotifier::activated, [&] {
            received.Collect();
            if (received.Stopped()) TApplication::quit();
            if (received.TakeReopen() && windowLog) windowLog->Reopen();
        });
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
    // Before anything is opened: the log must never become standard output or error.
    FillStandardDescriptors();
    //: The program's description in --help
    const TProgramInfo program{
        BXO_COMMAND, BXO_VERSION,
        Catalogue::translate("Pollix",
                             "Shows the sixteen inputs of BREXO's USB-TR16-LX board, read ten "
                             "times a second, or the USB library's error code: in a window, "
                             "once, or on every change, with a CSV log.")};
    UseCatalogueLanguageForSystemErrors();
    TCommandLine commandLine(program);
    TPollixCommandLine pollixOptions(commandLine);
    commandLine.AddHelpAndVersion();
    commandLine.SetHelpNotes(TPollixCommandLine::HelpNotes(BXO_COMMAND));
    if (const auto status = commandLine.Read(argc, argv)) return *status;
    TPollixOptions options;
    if (const auto status = pollixOptions.Check(&options)) return *status;

    // Standard output and the log are the record: a write that fails is reported, never a silent
    // end.
    if (options.Mode != TPollixMode::Window || !options.LogPath.isEmpty()) IgnoreWriteSignals();
    if (options.Mode == TPollixMode::Once) {
        TInputMonitor monitor;
        return RunOnce(BXO_COMMAND, monitor);
    }
    // Taken before any thread starts; from here on a stop is an orderly end.
    TSignals received(!options.LogPath.isEmpty());
    if (options.Mode == TPollixMode::Window) return RunWindow(argc, argv, options, received);
    std::unique_ptr<TLogFile> log;
    if (!options.LogPath.isEmpty() && !(log = OpenLog(options.LogPath, UntilStopped(received))))
        return 1;
    TInputMonitor monitor;
    return RunConsole(BXO_COMMAND, monitor, options.IntervalMs, received, log.get(),
                      options.LogPath);
}
