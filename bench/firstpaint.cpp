// Time from starting a program to its first showing the photograph: starts the program, then
// reads one screen pixel every millisecond until it is neither the empty screen's black nor a
// blank window's white, and prints the milliseconds. Ends the program. Run by bench/startup.sh.
// Usage: firstpaint X Y PROGRAM [ARGUMENTS...]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s X Y PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const int x = QString(argv[1]).toInt(), y = QString(argv[2]).toInt();
    QStringList arguments;
    for (int i = 4; i < argc; ++i) arguments << argv[i];
    QScreen* screen = QGuiApplication::primaryScreen();
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    program.start(argv[3], arguments);
    double ms = -1;
    while (clock.elapsed() < 20000 && program.state() != QProcess::NotRunning) {
        const QRgb pixel = screen->grabWindow(0, x, y, 1, 1).toImage().pixel(0, 0) & 0xFFFFFF;
        if (pixel != 0x000000 && pixel != 0xFFFFFF) {
            ms = clock.nsecsElapsed() / 1e6;
            break;
        }
        QThread::msleep(1);
    }
    program.terminate();
    program.waitForFinished(5000);
    if (ms < 0) return 1;
    std::printf("%.1f\n", ms);
    return 0;
}
