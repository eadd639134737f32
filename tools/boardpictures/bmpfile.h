#pragma once

#include <QByteArray>
#include <QImage>

// Writes a picture as an uncompressed 24-bit Windows bitmap (BITMAPINFOHEADER, rows bottom-up)
// at the given resolution.
QByteArray EncodeBitmap24(const QImage& image, int dotsPerInch);
