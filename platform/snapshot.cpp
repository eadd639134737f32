#include "snapshot.h"

#include <QWidget>

namespace {
bool inProgress = false;
}

QImage SnapshotUnder(QWidget* parent, const QRect& rect) {
    QImage image(rect.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    if (!parent || rect.isEmpty()) return image;
    const bool outer = inProgress;
    inProgress = true;
    parent->render(&image, QPoint(), QRegion(rect), QWidget::DrawWindowBackground);
    inProgress = outer;
    return image;
}

bool SnapshotInProgress() {
    return inProgress;
}
