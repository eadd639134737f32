#pragma once

#include <QString>

// Says "command: message" on standard error, in one piece.
void ReportError(const char* command, const QString& message);

// "cannot write the log 'path': error", for a log that a line or its closing could not reach.
QString LogWriteError(const QString& path, const QString& error);
