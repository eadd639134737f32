// Time from starting a program to its first showing the photograph: starts the program, then
// reads one screen pixel every millisecond until it is neither the empty screen's black nor a
// blank window's white, and prints the milliseconds and the program's peak memory (resident set,
// kB) by then. With --linger, waits LINGER more milliseconds and prints the peak by then too.
// Ends the program. With BXO_TRACE_STARTUP set, the program gets in it the
// monotonic time of its launch, so that its trace counts from there. Run by bench/startup.sh.
// Usage: firstpaint [--linger MS] X Y PROGRAM [ARGUMENTS...]
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
// The most memory the process has had resident so far, in kB.
long PeakResident(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

long long MonotonicNow() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}
}  // namespace

int main(int argc, char** argv) {
    int first = 1, linger = 0;
    if (argc > 2 && std::strcmp(argv[1], "--linger") == 0) {
        linger = std::atoi(argv[2]);
        first = 3;
    }
    if (argc < first + 3) {
        std::fprintf(stderr, "usage: %s [--linger MS] X Y PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const int x = QString(argv[first]).toInt(), y = QString(argv[first + 1]).toInt();
    QStringList arguments;
    for (int i = first + 3; i < argc; ++i) arguments << argv[i];
    QScreen* screen = QGuiApplication::primaryScreen();
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    const bool trace = qEnvironmentVariableIsSet("BXO_TRACE_STARTUP");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (trace) environment.insert("BXO_TRACE_STARTUP", QString::number(MonotonicNow()));
    program.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    program.start(argv[first + 2], arguments);
    double ms = -1;
    while (clock.elapsed() < 20000 && program.state() != QProcess::NotRunning) {
        const QRgb pixel = screen->grabWindow(0, x, y, 1, 1).toImage().pixel(0, 0) & 0xFFFFFF;
        if (pixel != 0x000000 && pixel != 0xFFFFFF) {
            ms = clock.nsecsElapsed() / 1e6;
            break;
        }
        QThread::msleep(1);
    }
    if (ms < 0) {
        program.terminate();
        program.waitForFinished(5000);
        return 1;
    }
    const long peak = PeakResident(program.processId());
    if (trace) std::fprintf(stderr, "startup %.2f photograph on the screen\n", ms);
    if (linger > 0) {
        QThread::msleep(linger);
        std::printf("%.1f %ld %ld\n", ms, peak, PeakResident(program.processId()));
    } else {
        std::printf("%.1f %ld\n", ms, peak);
    }
    program.terminate();
    program.waitForFinished(5000);
    return 0;
}
