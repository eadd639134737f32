#include "pollix/console.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>

#include <unistd.h>

#include "pollix/inputmonitor.h"
#include "pollix/logfile.h"
#include "pollix/report.h"
#include "translations/catalogue.h"

namespace {

using Clock = std::chrono::steady_clock;

bool Print(const char* command, const QString& text) {
    if (const auto error = WriteAll(STDOUT_FILENO, text.toLocal8Bit())) {
        ReportError(command, Catalogue::translate("Pollix", "write error: %1").arg(*error));
        return false;
    }
    return true;
}

// Waits until the deadline or until one of the blocked signals arrives; true for a signal.
bool StopArrives(const sigset_t& stops, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::max(deadline - Clock::now(), Clock::duration::zero());
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec timeout{
            seconds.count(),
            long(std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count())};
        if (sigtimedwait(&stops, nullptr, &timeout) >= 0) return true;
        if (errno != EINTR) return false;  // EAGAIN: the time is up
    }
}

}  // namespace

int RunOnce(const char* command, TInputMonitor& monitor) {
    const TInputChange reading = *monitor.Poll();  // the first reading always counts
    if (!Print(command, ReadingLines(reading.Reading).join(QLatin1Char('\n')) + QLatin1Char('\n')))
        return 1;
    return reading.Reading.Status == 0 ? 0 : 1;
}

int RunConsole(const char* command, TInputMonitor& monitor, int intervalMs, TLogFile* log,
               const QString& logPath) {
    // Blocked, SIGINT and SIGTERM wait until asked for between two readings: neither can cut a
    // reading or a line short.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &stops, &previous);

    int status = 0;
    const auto interval = std::chrono::milliseconds(intervalMs);
    for (auto next = Clock::now();;) {
        if (const auto change = monitor.Poll()) {
            if (!Print(command, ConsoleLine(*change))) {
                status = 1;
                break;
            }
            if (log) {
                if (const auto error = log->Append(CsvLine(*change))) {
                    ReportError(command, LogWriteError(logPath, *error));
                    status = 1;
                    break;
                }
            }
        }
        // A reading that took longer than the interval: the next one follows at once, and the
        // rhythm goes on from there rather than catching up.
        next = std::max(next + interval, Clock::now());
        if (StopArrives(stops, next)) break;
    }
    if (log) {
        if (const auto error = log->Close()) {
            ReportError(command, LogWriteError(logPath, *error));
            status = 1;
        }
    }
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return status;
}
