#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// A file that lines are appended to, each with one write on a descriptor opened for appending:
// the file holds whole lines only. A line that reaches it only in part is taken back (the file
// cut to where the line began) and the failure told; other writers appending to the same file
// never split a line of ours.
class TLogFile {
public:
    // Waits until the descriptor can take a write (a FIFO whose reader is behind), or with -1 a
    // moment (another writer holds the file's lock); answers false to give the line up.
    using TWait = std::function<bool(int descriptor)>;

    // Opens the file for appending, created with mode 0644 (less the umask) when missing, and
    // writes the header when it is empty. A regular file that is not empty must begin with the
    // header; when its last line has no line break, the next line starts one. A FIFO without a
    // reader is refused rather than waited for. Writes that must wait call wait (without one,
    // they wait as long as it takes). Answers nothing and sets *error on failure.
    static std::unique_ptr<TLogFile> Open(const QByteArray& fileName, const QByteArray& header,
                                          QString* error, TWait wait = {});
    ~TLogFile();
    TLogFile(const TLogFile&) = delete;
    TLogFile& operator=(const TLogFile&) = delete;

    // Appends one line, ended by its line break, after the header when the file is found empty
    // (cut by a rotation that copies and truncates). Answers what went wrong, or nothing: also
    // when the wait gave the line up.
    std::optional<QString> Append(const QByteArray& line);
    // Opens the file by its name again, as Open does, after a rotation renamed it, and closes
    // the one written until now. Answers what went wrong, or nothing.
    std::optional<QString> Reopen();
    // Closes the file; some file systems report a failed write only then.
    std::optional<QString> Close();

private:
    TLogFile(QByteArray fileName, QByteArray header, TWait wait)
        : fileName_(std::move(fileName)), header_(std::move(header)), wait_(std::move(wait)) {}
    std::optional<QString> OpenByName();
    std::optional<QString> Write(const QByteArray& data);

    QByteArray fileName_;
    QByteArray header_;
    TWait wait_;
    int descriptor_ = -1;
    bool regular_ = false;   // a regular file, not a FIFO or a device
    bool lineOpen_ = false;  // its last line has no line break yet
};

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is closed, so that no file
// opened later (the log) becomes standard output or standard error.
void FillStandardDescriptors();
