// Decodes the board photograph's two files while the settings program is built, with the
// program's own decoder, and writes their pixels for the program to carry: each file's rows of
// 32-bit pixels (bytes B, G, R, X) one after the other, and a header with their sizes and a
// checksum, so that a change of the pixels rebuilds what carries them.
// Usage: board_pixel_generator OUTPUT_FOLDER PHOTOGRAPH.jpg PHOTOGRAPH@2x.jpg
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>

#include "platform/jpegdecoder.h"

namespace {

struct Decoded {
    QImage image;
    std::uint64_t checksum = 1469598103934665603ull;  // FNV-1a over the rows
};

bool Decode(const char* path, Decoded* decoded) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return false;
    }
    JpegDecodeResult result = DecodeJpeg(file.readAll());
    if (!result.ok()) {
        std::fprintf(stderr, "%s: %s\n", path, qPrintable(result.error));
        return false;
    }
    decoded->image = result.image;
    for (int y = 0; y < decoded->image.height(); ++y) {
        const uchar* row = decoded->image.constScanLine(y);
        for (int x = 0; x < decoded->image.width() * 4; ++x)
            decoded->checksum = (decoded->checksum ^ row[x]) * 1099511628211ull;
    }
    return true;
}

bool WriteRows(const QString& path, const QImage& image) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
        if (file.write(row, image.width() * 4) != image.width() * 4) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER PHOTOGRAPH.jpg PHOTOGRAPH@2x.jpg\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    Decoded photograph, photograph2x;
    if (!Decode(argv[2], &photograph) || !Decode(argv[3], &photograph2x)) return 1;
    const QString rows = folder + QStringLiteral("/boardphotograph.pixels");
    const QString rows2x = folder + QStringLiteral("/boardphotograph@2x.pixels");
    if (!WriteRows(rows, photograph.image) || !WriteRows(rows2x, photograph2x.image)) {
        std::fprintf(stderr, "cannot write the pixels into %s\n", argv[1]);
        return 1;
    }
    const QByteArray header =
        QStringLiteral(
            "// Made by board_pixel_generator while building; do not edit.\n"
            "#pragma once\n"
            "#define BXO_PHOTOGRAPH_PIXELS \"%1\"\n"
            "#define BXO_PHOTOGRAPH_PIXELS_2X \"%2\"\n"
            "constexpr int kPhotographWidth = %3, kPhotographHeight = %4;\n"
            "constexpr int kPhotograph2xWidth = %5, kPhotograph2xHeight = %6;\n"
            "// Checksums of the rows: %7 %8\n")
            .arg(rows, rows2x)
            .arg(photograph.image.width())
            .arg(photograph.image.height())
            .arg(photograph2x.image.width())
            .arg(photograph2x.image.height())
            .arg(photograph.checksum, 16, 16, QLatin1Char('0'))
            .arg(photograph2x.checksum, 16, 16, QLatin1Char('0'))
            .toUtf8();
    QFile out(folder + QStringLiteral("/boardpixels.h"));
    if (!out.open(QIODevice::WriteOnly) || out.write(header) != header.size()) {
        std::fprintf(stderr, "cannot write boardpixels.h into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
