// Time from starting a program to its first showing the photograph: starts the program, then
// reads one screen pixel every millisecond until it is neither the empty screen's black nor a
// blank window's white, and prints the milliseconds. Ends the program, after LINGER more
// milliseconds when --linger is given. With BXO_TRACE_STARTUP set, the program gets in it the
// monotonic time of its launch, so that its trace counts from there. Run by bench/startup.sh.
// Usage: firstpaint [--linger MS] X Y PROGRAM [ARGUMENTS...]
#include <QElapsedTimer>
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
    if (trace && ms >= 0) std::fprintf(stderr, "startup %.2f photograph on the screen\n", ms);
    if (ms >= 0 && linger > 0) QThread::msleep(linger);
    program.terminate();
    program.waitForFinished(5000);
    if (ms < 0) return 1;
    std::printf("%.1f\n", ms);
    return 0;
}
