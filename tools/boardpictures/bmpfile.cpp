/*
 * Builds a whole bitmap file in memory: EncodeBitmap24 converts the picture to RGB888, has
 * AppendLE write the 54 header bytes field by field, then appends the rows. The fields must keep
 * this order, since readers find them by offset alone.
 */
#include "tools/boardpictures/bmpfile.h"

#include <cmath>

namespace {

void AppendLE(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

}  // namespace

QByteArray EncodeBitmap24(const QImage& image, int dotsPerInch) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored as 16.
    const int rowBytes = (rgb.width() * 3 + 3) / 4 * 4;
    const quint32 pixelBytes = quint32(rowBytes * rgb.height());
    const quint32 headerBytes = 14 + 40;
    // 96 dots per inch give 3780.
    const auto pixelsPerMetre = quint32(std::lround(dotsPerInch / 0.0254));

    QByteArray out;
    out.append("BM");
    AppendLE(out, headerBytes + pixelBytes, 4);
    AppendLE(out, 0, 4);  // reserved
    AppendLE(out, headerBytes, 4);
    AppendLE(out, 40, 4);
    AppendLE(out, quint32(rgb.width()), 4);
    AppendLE(out, quint32(rgb.height()), 4);  // positive: bottom row first
    AppendLE(out, 1, 2);                      // planes
    AppendLE(out, 24, 2);
    AppendLE(out, 0, 4);  // BI_RGB
    AppendLE(out, pixelBytes, 4);
    AppendLE(out, pixelsPerMetre, 4);
    AppendLE(out, pixelsPerMetre, 4);
    AppendLE(out, 0, 4);  // colours used
    AppendLE(out, 0, 4);  // important colours

    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        // Zero-filled, so the padding bytes past the last pixel are already in place.
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < rgb.width(); ++x) {
            row[3 * x] = char(line[3 * x + 2]);  // stored blue, green, red
            row[3 * x + 1] = char(line[3 * x + 1]);
            row[3 * x + 2] = char(line[3 * x]);
        }
        out.append(row);
    }
    return out;
}
