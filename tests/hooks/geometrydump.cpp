// For end-to-end tests, linked only into the programs of a build with tests (never into the
// package's): with BXO_GEOMETRY_DUMP naming a file, the signal SIGUSR1 makes the program write
// there the geometry of its shown windows and of their named controls, one line each
// (tab-separated), and a last line "end":
//   window  <name> <caption> <x> <y> <width> <height>   the client area on the screen
//   control <window caption> <control name> <class> <x> <y> <width> <height>   in client
//   coordinates
//   scale   <window caption> <device pixels per pixel the window is drawn with>
// A message box, which is no form, is listed by its window line alone: the whole box is its
// client area.
// Without the variable nothing is installed.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTextStream>
#include <QWidget>
#include <cerrno>
#include <csignal>

#include "platform/form.h"

namespace {

int signalPipe[2] = {-1, -1};

// Never blocks: with requests still unanswered in the pipe, a further one adds nothing.
void OnSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

QByteArray Dump() {
    QString text;
    QTextStream out(&text);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* box = qobject_cast<const QMessageBox*>(window); box && box->isVisible()) {
            const QRect area(box->mapToGlobal(QPoint(0, 0)), box->size());
            out << "window\t" << box->objectName() << '\t' << box->windowTitle() << '\t' << area.x()
                << '\t' << area.y() << '\t' << area.width() << '\t' << area.height() << '\n';
            continue;
        }
        const auto* form = qobject_cast<const TForm*>(window);
        if (!form || !form->isVisible()) continue;
        const QWidget* client = form->Client();
        const QRect area(client->mapToGlobal(QPoint(0, 0)), client->size());
        out << "window\t" << form->objectName() << '\t' << form->Caption() << '\t' << area.x()
            << '\t' << area.y() << '\t' << area.width() << '\t' << area.height() << '\n';
        for (const QWidget* control : client->findChildren<QWidget*>()) {
            const QString name = control->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
                control->window() != form || !control->isVisibleTo(client))
                continue;
            const QRect r(control->mapTo(client, QPoint(0, 0)), control->size());
            out << "control\t" << form->Caption() << '\t' << name << '\t'
                << control->metaObject()->className() << '\t' << r.x() << '\t' << r.y() << '\t'
                << r.width() << '\t' << r.height() << '\n';
        }
        out << "scale\t" << form->Caption() << '\t' << form->devicePixelRatioF() << '\n';
    }
    out << "end\n";
    out.flush();
    return text.toUtf8();
}

// Writes only into a regular file: never through a link, never into a device, FIFO or socket,
// and never waits for a reader.
void WriteDump(const QByteArray& path) {
    const int fd =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::ftruncate(fd, 0) == 0) {
        const QByteArray dump = Dump();
        for (qsizetype done = 0; done < dump.size();) {
            const ssize_t n = ::write(fd, dump.constData() + done, size_t(dump.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += n;
        }
    }
    ::close(fd);
}

void InstallGeometryDump() {
    const QByteArray path = qgetenv("BXO_GEOMETRY_DUMP");
    if (path.isEmpty() || signalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [path] {
        // However many requests came meanwhile, one dump answers them all.
        char bytes[64];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        WriteDump(path);
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGUSR1, &action, nullptr);
}

}  // namespace

// Runs as the application object is made, in every program this file is linked into.
Q_COREAPP_STARTUP_FUNCTION(InstallGeometryDump)
