#include "pollix/logfile.h"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "translations/catalogue.h"
#include "translations/systemerror.h"

namespace {

int OpenRetrying(const char* name, int flags, mode_t mode = 0) {
    int descriptor;
    do descriptor = open(name, flags, mode);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// Holds an exclusive lock on the file while its header is checked or written, so that of
// several writers starting on a new file only the first writes the header. While another holds
// it, waits a moment at a time (wait(-1)) until it is free or the wait is given up. Where the
// file system has no locks, goes on without.
class TFileLock {
public:
    TFileLock(int descriptor, const TLogFile::TWait& wait) {
        while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            if (!wait(-1)) {
                givenUp_ = true;
                return;
            }
        }
        descriptor_ = descriptor;
    }
    ~TFileLock() {
        if (descriptor_ >= 0) flock(descriptor_, LOCK_UN);
    }
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    bool GivenUp() const { return givenUp_; }

private:
    int descriptor_ = -1;
    bool givenUp_ = false;
};

// Reads exactly size bytes at offset, or fewer at the end of the file.
QByteArray ReadAt(int descriptor, qsizetype size, off_t offset) {
    QByteArray data(size, '\0');
    ssize_t got;
    do got = pread(descriptor, data.data(), std::size_t(size), offset);
    while (got < 0 && errno == EINTR);
    data.truncate(got < 0 ? 0 : got);
    return data;
}

}  // namespace

std::unique_ptr<TLogFile> TLogFile::Open(const QByteArray& fileName, const QByteArray& header,
                                         QString* error, TWait wait) {
    if (!wait)
        wait = [](int descriptor) {
            if (descriptor < 0) return usleep(10000), true;
            pollfd writable{descriptor, POLLOUT, 0};
            poll(&writable, 1, -1);
            return true;
        };
    std::unique_ptr<TLogFile> log(new TLogFile(fileName, header, std::move(wait)));
    if (const auto failure = log->OpenByName()) {
        *error = *failure;
        return nullptr;
    }
    return log;
}

std::optional<QString> TLogFile::OpenByName() {
    // Non-blocking: a FIFO without a reader fails at once (ENXIO) instead of waiting for one,
    // and a full FIFO makes a write wait where a signal can end the wait.
    const int descriptor =
        OpenRetrying(fileName_.constData(),
                     O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        const int error = errno;
        struct stat status;
        if (error == ENXIO && stat(fileName_.constData(), &status) == 0 && S_ISFIFO(status.st_mode))
            //: Why a log that is a FIFO (a named pipe) is not opened
            return Catalogue::translate("Pollix", "no program is reading this FIFO");
        return SystemError(error);
    }
    if (const auto error = Close()) {  // the file written until now (a rotation's SIGHUP)
        close(descriptor);
        return error;
    }
    descriptor_ = descriptor;
    struct stat status;
    if (fstat(descriptor_, &status) != 0) return SystemError(errno);
    regular_ = S_ISREG(status.st_mode);
    lineOpen_ = false;
    if (!regular_) return Write(header_);  // a FIFO's reader or a device gets the header each time

    const TFileLock lock(descriptor_, wait_);
    if (lock.GivenUp()) return std::nullopt;
    if (fstat(descriptor_, &status) != 0) return SystemError(errno);
    if (status.st_size == 0) return Write(header_);
    // The lines so far are read through a descriptor of their own: the log may be writable only.
    const int reader = OpenRetrying(fileName_.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (reader < 0) return SystemError(errno);
    struct stat readStatus;
    const bool same = fstat(reader, &readStatus) == 0 && readStatus.st_dev == status.st_dev &&
                      readStatus.st_ino == status.st_ino;
    const bool headed = same && ReadAt(reader, header_.size(), 0) == header_;
    lineOpen_ = same && ReadAt(reader, 1, status.st_size - 1) != "\n";
    close(reader);
    if (!headed)
        //: Why an existing file is not appended to; %1 is the header line the log must begin with
        return Catalogue::translate("Pollix",
                                    "the file is not a log of this program: its first "
                                    "line is not '%1'")
            .arg(QString::fromLatin1(header_.trimmed()));
    return std::nullopt;
}

TLogFile::~TLogFile() {
    Close();
}

std::optional<QString> TLogFile::Append(const QByteArray& line) {
    if (regular_) {
        struct stat status;
        if (fstat(descriptor_, &status) != 0) return SystemError(errno);
        if (status.st_size == 0) {
            const TFileLock lock(descriptor_, wait_);
            if (lock.GivenUp()) return std::nullopt;
            if (fstat(descriptor_, &status) != 0) return SystemError(errno);
            if (status.st_size == 0) {
                lineOpen_ = false;
                return Write(header_ + line);
            }
        }
    }
    if (!lineOpen_) return Write(line);
    if (const auto error = Write('\n' + line)) return error;
    lineOpen_ = false;
    return std::nullopt;
}

std::optional<QString> TLogFile::Reopen() {
    return OpenByName();
}

std::optional<QString> TLogFile::Close() {
    if (descriptor_ < 0) return std::nullopt;
    // A close interrupted by a signal has closed the descriptor all the same on Linux.
    const int result = close(descriptor_);
    descriptor_ = -1;
    if (result != 0 && errno != EINTR) return SystemError(errno);
    return std::nullopt;
}

std::optional<QString> TLogFile::Write(const QByteArray& data) {
    ssize_t written;
    while ((written = write(descriptor_, data.constData(), std::size_t(data.size()))) < 0) {
        if (errno == EINTR) continue;
        if (errno != EAGAIN) return SystemError(errno);
        if (!wait_(descriptor_)) return std::nullopt;
    }
    if (written == data.size()) return std::nullopt;
    // Only part of the line went in (a full disk, the file size limit). Writing the rest tells
    // why; then the part is taken back, unless another writer has appended after it.
    const ssize_t rest =
        write(descriptor_, data.constData() + written, std::size_t(data.size() - written));
    if (rest == data.size() - written) return std::nullopt;
    const int error = rest < 0 ? errno : 0;
    const off_t end = lseek(descriptor_, 0, SEEK_CUR);
    struct stat status;
    if (regular_ && end >= 0 && fstat(descriptor_, &status) == 0 && status.st_size == end)
        while (ftruncate(descriptor_, end - written - (rest > 0 ? rest : 0)) != 0 &&
               errno == EINTR) {
        }
    if (error) return SystemError(error);
    //: Why a line of the log was not written: %1 and %2 are numbers of bytes
    return Catalogue::translate("Pollix", "only %1 of %2 bytes written")
        .arg(written + (rest > 0 ? rest : 0))
        .arg(data.size());
}

void FillStandardDescriptors() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor)
        if (fcntl(descriptor, F_GETFD) < 0 && errno == EBADF)
            // The lowest free descriptor: this one.
            OpenRetrying("/dev/null", O_RDWR | O_NOCTTY);
}
