/*
 * Paints a widget twice, so that moves or resizes queued by the first paint show, and gives the
 * source folder.
 */
#include "tests/support/offscreen.h"

#include <QCoreApplication>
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
