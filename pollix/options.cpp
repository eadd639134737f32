#include "pollix/options.h"

#include <QRegularExpression>
#include <type_traits>

#include "platform/commandline.h"
#include "translations/catalogue.h"

namespace {

// A flag or a value: the handler records it and the program goes on.
template <typename T>
std::function<std::optional<int>(const QString&)> Record(T* given) {
    return [given](const QString& value) -> std::optional<int> {
        if constexpr (std::is_same_v<T, bool>)
            *given = true;
        else
            *given = value;
        return std::nullopt;
    };
}

// A whole number of milliseconds within the range, or nothing.
std::optional<int> ParseInterval(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (!digits.match(text).hasMatch()) return std::nullopt;
    const int value = text.toInt();
    if (value < TPollixOptions::kMinimumIntervalMs || value > TPollixOptions::kMaximumIntervalMs)
        return std::nullopt;
    return value;
}

}  // namespace

TPollixCommandLine::TPollixCommandLine(TCommandLine& commandLine) : commandLine_(commandLine) {
    commandLine.AddOption(
        {{QStringLiteral("once")},
         Catalogue::translate(
             "Pollix",
             "Read the inputs once, print them as the window shows them and exit: 0 on a "
             "reading, 1 on an error of the USB library. Needs no display."),
         {},
         Record(&once_)});
    commandLine.AddOption(
        {{QStringLiteral("console")},
         Catalogue::translate("Pollix",
                              "No window, no display needed: print a line with the time and the "
                              "inputs on the first reading and on every change, until SIGINT or "
                              "SIGTERM."),
         {},
         Record(&console_)});
    commandLine.AddOption(
        {{QStringLiteral("log")},
         //: FILE stands for the value, as in "--log <FILE>": the same word as the value's name;
         //: the log's columns time,inputs,hex,status are the same in every language
         Catalogue::translate(
             "Pollix",
             "With the window or --console: append a CSV line to FILE on the first reading and on "
             "every change (time,inputs,hex,status; the header when the file is new). A line that "
             "cannot be written whole, as on a full disk, is taken back and the exit status is "
             "1. SIGHUP opens FILE again by its name, for log rotation."),
         //: The name of --log's value in --help, as in "--log <FILE>"
         Catalogue::translate("Pollix", "FILE"),
         Record(&log_)});
    commandLine.AddOption(
        {{QStringLiteral("interval")},
         //: MS stands for the value, as in "--interval <MS>": the same word as the value's name;
         //: %1 and %2 are the shortest and the longest interval, %3 the one used without the
         //: option
         Catalogue::translate("Pollix", "Read every MS milliseconds, %1 to %2 (default %3).")
             .arg(TPollixOptions::kMinimumIntervalMs)
             .arg(TPollixOptions::kMaximumIntervalMs)
             .arg(TPollixOptions().IntervalMs),
         //: The name of --interval's value in --help, as in "--interval <MS>"
         Catalogue::translate("Pollix", "MS"),
         Record(&interval_)});
}

std::optional<int> TPollixCommandLine::Check(TPollixOptions* options) const {
    if (once_ && console_)
        return commandLine_.UsageError(
            Catalogue::translate("Pollix", "--once and --console exclude each other."));
    if (once_ && (log_ || interval_))
        return commandLine_.UsageError(Catalogue::translate(
            "Pollix",
            "--once takes one reading: --log and --interval go with the window or "
            "--console."));
    if (log_ && log_->isEmpty())
        return commandLine_.UsageError(Catalogue::translate("Pollix", "--log needs a file name."));
    // "--log --console" is a forgotten name far more often than a file called "--console".
    if (log_ && log_->startsWith(QLatin1Char('-')))
        //: %1 is what followed --log; ./%1 is how to name a file that begins with a dash
        return commandLine_.UsageError(
            Catalogue::translate("Pollix",
                                 "--log needs a file name, not the option '%1' (for a file of "
                                 "that name, write ./%1).")
                .arg(*log_));
    if (interval_) {
        const auto interval = ParseInterval(*interval_);
        if (!interval)
            //: %1 and %2 are the shortest and the longest interval, %3 what was given
            return commandLine_.UsageError(
                Catalogue::translate(
                    "Pollix",
                    "--interval takes a whole number of milliseconds from %1 to %2, not '%3'.")
                    .arg(TPollixOptions::kMinimumIntervalMs)
                    .arg(TPollixOptions::kMaximumIntervalMs)
                    .arg(*interval_));
        options->IntervalMs = *interval;
    }
    options->Mode = once_      ? TPollixMode::Once
                    : console_ ? TPollixMode::Console
                               : TPollixMode::Window;
    if (log_) options->LogPath = *log_;
    return std::nullopt;
}

QString TPollixCommandLine::HelpNotes(const char* command) {
    //: After the options in --help. Lines of at most 79 columns (a Chinese character takes two);
    //: %1 is the command
    return Catalogue::translate(
               "Pollix",
               "Polling sees the inputs only as they are at each reading: a change that comes\n"
               "and goes between two readings is not seen, so the interval is how fine the\n"
               "record is. Without --once or --console the inputs show in a window.\n"
               "\n"
               "Example: a record of every change, read every 20 ms, until Ctrl+C:\n"
               "  %1 --console --interval 20 --log bench.csv\n")
        .arg(QString::fromLatin1(command));
}
