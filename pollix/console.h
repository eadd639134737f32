#pragma once

#include <QString>

class TInputMonitor;
class TLogFile;

// Pollix without a window, for scripts and for a board on a machine without a display. Neither
// makes an application object.

// One reading, printed as the window shows it. Answers the exit status: 0 on a reading, 1 on a
// library error or when standard output cannot be written.
int RunOnce(const char* command, TInputMonitor& monitor);

// Reads every intervalMs milliseconds until SIGINT or SIGTERM, printing a line on the first
// reading and on every change and appending it to the log when there is one. Answers the exit
// status: 0 when stopped by either signal, 1 as soon as standard output or the log (at logPath)
// cannot be written.
int RunConsole(const char* command, TInputMonitor& monitor, int intervalMs, TLogFile* log,
               const QString& logPath);
