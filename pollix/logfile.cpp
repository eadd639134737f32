#include "pollix/logfile.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "translations/catalogue.h"

namespace {

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// One write(2), repeated only when a signal interrupted it before anything was written.
std::optional<QString> WriteOnce(int descriptor, const QByteArray& data) {
    ssize_t written;
    do written = write(descriptor, data.constData(), std::size_t(data.size()));
    while (written < 0 && errno == EINTR);
    if (written < 0) return SystemError(errno);
    if (written < data.size())
        //: Why a line of the log was not written: %1 and %2 are numbers of bytes
        return Catalogue::translate("Pollix", "only %1 of %2 bytes written")
            .arg(written)
            .arg(data.size());
    return std::nullopt;
}

}  // namespace

std::unique_ptr<TLogFile> TLogFile::Open(const QString& path, const QByteArray& header,
                                         QString* error) {
    int descriptor;
    do
        descriptor = open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        *error = SystemError(errno);
        return nullptr;
    }
    std::unique_ptr<TLogFile> log(new TLogFile(descriptor));
    struct stat status;
    if (fstat(descriptor, &status) != 0) {
        *error = SystemError(errno);
        return nullptr;
    }
    if (status.st_size == 0) {
        if (const auto failure = log->Append(header)) {
            *error = *failure;
            return nullptr;
        }
    }
    return log;
}

TLogFile::~TLogFile() {
    Close();
}

std::optional<QString> TLogFile::Append(const QByteArray& line) {
    return WriteOnce(descriptor_, line);
}

std::optional<QString> TLogFile::Close() {
    if (descriptor_ < 0) return std::nullopt;
    // A close interrupted by a signal has closed the descriptor all the same on Linux.
    const int result = close(descriptor_);
    descriptor_ = -1;
    if (result != 0 && errno != EINTR) return SystemError(errno);
    return std::nullopt;
}

std::optional<QString> WriteAll(int descriptor, const QByteArray& data) {
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t written =
            write(descriptor, data.constData() + done, std::size_t(data.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return SystemError(errno);
        done += written;
    }
    return std::nullopt;
}

void TellBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}
