#pragma once

#include <QImage>
#include <QRect>

class QPainter;
class QWidget;

// The parent's own painting (background and picture, without its children) of a rectangle in
// its coordinates: what a windowless control sees under itself. At a device pixel ratio above 1
// the image holds the rectangle's device pixels (its size times the ratio, rounded, halves to
// even) and carries the ratio.
QImage SnapshotUnder(QWidget* parent, const QRect& rect, qreal ratio = 1);

// The device pixel ratio of the surface a painter draws on: the screen's in a paint on the
// screen, the snapshot's in a snapshot.
qreal PaintRatio(const QPainter& painter);

// True while a snapshot runs the parent's paint; such a paint must not move or resize anything.
bool SnapshotInProgress();
