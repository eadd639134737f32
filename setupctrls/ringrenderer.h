#pragma once

#include <QImage>

#include "colors.h"

// Blends an elliptical ring, inscribed in the image's (maxX + 1) x (maxY + 1) pixels, into a
// 32-bit image in place. With the white core the middle of the band fades to white. Pixels
// outside the ellipse keep their values. maxX and maxY must be at least 1.
void RenderRing(QImage& image, int maxX, int maxY, TColor color, float intensity, bool whiteCore);
