#include "offscreen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

void PaintNow(QWidget* widget) {
    widget->repaint();
    QCoreApplication::processEvents();
    widget->repaint();
    QCoreApplication::processEvents();
}

QString SourceDir() {
    return QStringLiteral(BXO_SOURCE_DIR);
}

bool RunLoopUntil(const std::function<bool()>& condition, int timeoutMs) {
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || elapsed.elapsed() > timeoutMs) loop.quit();
    });
    poll.start(10);
    if (!condition()) loop.exec();
    return condition();
}
