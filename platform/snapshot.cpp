/*
 * Renders a widget's background into an image, flagging the time it takes, and finds a painter's
 * pixel ratio.
 */
#include "platform/snapshot.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace {
bool inProgress = false;
}

QImage SnapshotUnder(QWidget* parent, const QRect& rect, qreal ratio) {
    // A 3 by 5 rectangle at ratio 1.5 gives 4.5 and 7.5, so 4 by 8 pixels.
    QImage image(int(std::nearbyint(rect.width() * ratio)),
                 int(std::nearbyint(rect.height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    if (!parent || rect.isEmpty()) return image;
    // Restoring the former value keeps the flag set when snapshots nest.
    const bool outer = inProgress;
    inProgress = true;
    parent->render(&image, QPoint(), QRegion(rect), QWidget::DrawWindowBackground);
    inProgress = outer;
    return image;
}

bool SnapshotInProgress() {
    return inProgress;
}

qreal PaintRatio(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device =
        engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}
