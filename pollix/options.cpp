#include "pollix/options.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <type_traits>

#include "platform/commandline.h"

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
         tr("Read the inputs once, print them as the window shows them and exit: 0 on a "
            "reading, 1 on an error of the USB library. Needs no display."),
         {},
         Record(&once_)});
    commandLine.AddOption({{QStringLiteral("console")},
                           tr("No window, no display needed: print a line with the time and the "
                              "inputs on the first reading and on every change, until SIGINT or "
                              "SIGTERM."),
                           {},
                           Record(&console_)});
    commandLine.AddOption(
        {{QStringLiteral("log")},
         tr("With the window or --console: append a CSV line to FILE on the first reading and on "
            "every change (time,inputs,hex,status; the header when the file is new)."),
         QStringLiteral("FILE"),
         Record(&log_)});
    commandLine.AddOption({{QStringLiteral("interval")},
                           tr("Read every MS milliseconds, %1 to %2 (default %3).")
                               .arg(TPollixOptions::kMinimumIntervalMs)
                               .arg(TPollixOptions::kMaximumIntervalMs)
                               .arg(TPollixOptions().IntervalMs),
                           QStringLiteral("MS"),
                           Record(&interval_)});
}

std::optional<int> TPollixCommandLine::Check(TPollixOptions* options) const {
    if (once_ && console_)
        return commandLine_.UsageError(tr("--once and --console exclude each other."));
    if (once_ && (log_ || interval_))
        return commandLine_.UsageError(
            tr("--once takes one reading: --log and --interval go with the window or "
               "--console."));
    if (log_ && log_->isEmpty()) return commandLine_.UsageError(tr("--log needs a file name."));
    if (interval_) {
        const auto interval = ParseInterval(*interval_);
        if (!interval)
            return commandLine_.UsageError(
                tr("--interval takes a whole number of milliseconds from %1 to %2, not '%3'.")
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
    return tr("Polling sees the inputs only as they are at each reading: a change that comes\n"
              "and goes between two readings is not seen, so the interval is how fine the\n"
              "record is. Without --once or --console the inputs show in a window.\n"
              "\n"
              "Example: a record of every change, read every 20 ms, until Ctrl+C:\n"
              "  %1 --console --interval 20 --log bench.csv\n")
        .arg(QString::fromLatin1(command));
}
