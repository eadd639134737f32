#pragma once

#include <QImage>
#include <QRect>

class QWidget;

// The parent's own painting (background and picture, without its children) of a rectangle in
// its coordinates: what a windowless control sees under itself.
QImage SnapshotUnder(QWidget* parent, const QRect& rect);

// True while a snapshot runs the parent's paint; such a paint must not move or resize anything.
bool SnapshotInProgress();
