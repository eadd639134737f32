#pragma once

#include <QString>
#include <memory>

#include "pollix/logfile.h"

class TForm1;

// The window's changes appended to the CSV log. The first line that cannot be written, wholly or
// at all, is said on standard error and in the window's caption, and nothing more is written.
class TWindowLog {
public:
    TWindowLog(TForm1& form, std::unique_ptr<TLogFile> log, const QString& path,
               const char* command);
    ~TWindowLog();  // the window no longer reports to it
    TWindowLog(const TWindowLog&) = delete;
    TWindowLog& operator=(const TWindowLog&) = delete;

    // True once a line or the closing has failed.
    bool Failed() const { return failed_; }
    // Opens the log again by its name (SIGHUP, after a rotation); a failure is told as a
    // write's is.
    void Reopen();
    // Closes the log when the window has gone; a failure is told as a write's is.
    void Close();

private:
    void Fail(const QString& error);

    TForm1& form_;
    std::unique_ptr<TLogFile> log_;
    QString path_;
    const char* command_;
    bool failed_ = false;
};
