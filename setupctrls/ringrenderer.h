#pragma once

#include <QImage>

#include "platform/colors.h"

// Blends an elliptical ring, inscribed in the image's (maxX + 1) x (maxY + 1) pixels, into a
// 32-bit image in place. With the white core the middle of the band fades to white. Pixels
// outside the ellipse keep their values. A ring needs maxX and maxY of at least 1; an image
// narrower or lower than two pixels stays as it is.
void RenderRing(QImage& image, int maxX, int maxY, TColor color, float intensity, bool whiteCore);
