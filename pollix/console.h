#pragma once

#include <QString>

class TInputMonitor;
class TLogFile;
class TSignals;

// Pollix without a window, for scripts and for a board on a machine without a display. Neither
// makes an application object.

// One reading, printed as the window shows it. Answers the exit status: 0 on a reading, 1 on a
// library error or when standard output cannot be written.
int RunOnce(const char* command, TInputMonitor& monitor);

// Reads every intervalMs milliseconds until SIGINT or SIGTERM, appending a line to the log when
// there is one and then printing it, on the first reading and on every change; SIGHUP reopens the
// log (logName names it in messages). A stop ends even a wait for standard output to take a line
// (the log's writes are to wait on these signals too). Answers the exit status: 0 when stopped, 1
// as soon as standard output or the log cannot be written.
int RunConsole(const char* command, TInputMonitor& monitor, int intervalMs, TSignals& received,
               TLogFile* log, const QString& logName);
