#pragma once

#include <QImage>

// The bare board on the desk: solder mask with the copper under it, plated holes and pads, and
// the white silkscreen. Parts are drawn over it afterwards.
void PaintBoardSurface(QImage& photo);
