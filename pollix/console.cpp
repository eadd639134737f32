#include "pollix/console.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <unistd.h>

#include "pollix/inputmonitor.h"
#include "pollix/logfile.h"
#include "pollix/report.h"
#include "pollix/signals.h"
#include "translations/catalogue.h"
#include "translations/systemerror.h"

namespace {

void ReportWriteError(const char* command, int error) {
    ReportError(command, Catalogue::translate("Pollix", "write error: %1").arg(SystemError(error)));
}

// Writes all of text to standard output, waiting for it to take each part where a stop can end
// the wait. Answers false when the text could not be written (said) or a stop came (not said).
bool Print(const char* command, const QString& text, TSignals& received) {
    const QByteArray data = text.toLocal8Bit();
    for (qsizetype done = 0; done < data.size();) {
        if (received.Wait(STDOUT_FILENO, std::nullopt) != TSignals::TWake::Ready) return false;
        const ssize_t written =
            write(STDOUT_FILENO, data.constData() + done, std::size_t(data.size() - done));
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (written < 0) {
            ReportWriteError(command, errno);
            return false;
        }
        done += written;
    }
    return true;
}

}  // namespace

int RunOnce(const char* command, TInputMonitor& monitor) {
    const TInputChange reading = *monitor.Poll();  // the first reading always counts
    const QByteArray data =
        (ReadingLines(reading.Reading).join(QLatin1Char('\n')) + QLatin1Char('\n')).toLocal8Bit();
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t written =
            write(STDOUT_FILENO, data.constData() + done, std::size_t(data.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            ReportWriteError(command, errno);
            return 1;
        }
        done += written;
    }
    return reading.Reading.Status == 0 ? 0 : 1;
}

int RunConsole(const char* command, TInputMonitor& monitor, int intervalMs, TSignals& received,
               TLogFile* log, const QString& logName) {
    using Clock = TSignals::TClock;
    const auto logFailed = [&](const QString& error) {
        ReportError(command, LogWriteError(logName, error));
        return 1;
    };

    // SIGHUP: the log opened again by its name, as a rotation that renamed it expects.
    const auto reopen = [&] {
        if (!received.TakeReopen() || !log) return 0;
        const auto error = log->Reopen();
        return error ? logFailed(*error) : 0;
    };

    int status = 0;
    const auto interval = std::chrono::milliseconds(intervalMs);
    for (auto next = Clock::now();;) {
        if (const auto change = monitor.Poll()) {
            // The log first: a console that cannot be written never costs a line of the log.
            if (log) {
                if (const auto error = log->Append(CsvLine(*change))) {
                    status = logFailed(*error);
                    break;
                }
            }
            if (!Print(command, ConsoleLine(*change), received) && !received.Stopped()) {
                status = 1;
                break;
            }
        }
        // A reading that took longer than the interval: the next one follows at once, and the
        // rhythm goes on from there rather than catching up.
        next = std::max(next + interval, Clock::now());
        while (status == 0 && received.Wait(-1, next) == TSignals::TWake::Signal &&
               !received.Stopped())
            status = reopen();
        if (status != 0 || received.Stopped()) break;
    }
    if (log) {
        if (const auto error = log->Close()) status = logFailed(*error);
    }
    return status;
}
