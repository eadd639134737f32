#pragma once

#include <QByteArray>
#include <QImage>

// Encodes a picture as the program expects its photograph: progressive, 4:2:0 chroma, a JFIF
// header giving the resolution (72 dots per inch at the photograph's own size), and an Exif
// block naming the maker and this generator.
QByteArray EncodeProgressiveJpeg(const QImage& image, int quality, int dotsPerInch = 72);
