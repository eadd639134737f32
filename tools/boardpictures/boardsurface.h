#pragma once

#include <QImage>

// The bare board on the desk: solder mask with the copper under it, plated holes and pads, and
// the white silkscreen. Parts are drawn over it afterwards. The photograph's device pixel ratio
// (1 or 2) says how many of its pixels make one pixel of the board's layout.
void PaintBoardSurface(QImage& photo);
