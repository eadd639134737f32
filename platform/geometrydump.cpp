/*
 * Writes a text listing of the visible forms and their named controls each time the process
 * receives SIGUSR1. The signal handler only puts a byte into a socket pair; a notifier on the
 * other end wakes in the event loop and writes the file there, where Qt may be used.
 */
#include "platform/geometrydump.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTextStream>
#include <QWidget>
#include <csignal>

#include "platform/form.h"

namespace {

int signalPipe[2] = {-1, -1};

// May interrupt any code, so it is limited to write(), which is allowed in a signal handler.
void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

void WriteDump(const QString& path) {
    // The target is replaced only at commit, so a reader does not meet a half-written listing.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    QTextStream out(&file);
    for (QWidget* window : QApplication::topLevelWidgets()) {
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
            // Measured from the client area however deep the nesting: a control at 10, 20 in a
            // panel at 100, 50 is listed at 110, 70.
            const QRect r(control->mapTo(client, QPoint(0, 0)), control->size());
            out << "control\t" << form->Caption() << '\t' << name << '\t'
                << control->metaObject()->className() << '\t' << r.x() << '\t' << r.y() << '\t'
                << r.width() << '\t' << r.height() << '\n';
        }
    }
    // The stream buffers text, which must reach the file before the commit.
    out.flush();
    file.commit();
}

}  // namespace

void InstallGeometryDump() {
    const QString path = qEnvironmentVariable("BXO_GEOMETRY_DUMP");
    if (path.isEmpty() || signalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [path] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
        WriteDump(path);
    });
    // Installed last, so the socket pair and notifier exist before a signal can arrive.
    std::signal(SIGUSR1, OnSignal);
}
