#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// A file that lines are appended to, each with one write on a descriptor opened for appending:
// a line reaches the file whole or, when the write fails or falls short, the failure is told.
// Other writers appending to the same file never split a line of ours.
class TLogFile {
public:
    // Opens the file for appending, created with mode 0644 (less the umask) when missing, and
    // writes the header when it is empty. Answers nothing and sets *error on failure.
    static std::unique_ptr<TLogFile> Open(const QString& path, const QByteArray& header,
                                          QString* error);
    ~TLogFile();
    TLogFile(const TLogFile&) = delete;
    TLogFile& operator=(const TLogFile&) = delete;

    // Appends one line, ended by its line break. Answers what went wrong, or nothing.
    std::optional<QString> Append(const QByteArray& line);
    // Closes the file; some file systems report a failed write only then.
    std::optional<QString> Close();

private:
    explicit TLogFile(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

// Writes all of data to the descriptor, in as many writes as it takes (for standard output).
// Answers what went wrong, or nothing.
std::optional<QString> WriteAll(int descriptor, const QByteArray& data);

// Makes a write to a pipe whose reader has gone fail with EPIPE, to be told like any other
// failure, instead of ending the program unannounced.
void TellBrokenPipes();
