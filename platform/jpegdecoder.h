#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// A JPEG file decoded to 32-bit pixels (bytes B, G, R, X), or the reason it could not be.
struct JpegDecodeResult {
    QImage image;   // null on failure
    QString error;  // empty on success
    bool ok() const { return error.isEmpty(); }
};

// Decodes baseline, progressive and arithmetic-coded 8-bit JPEG files. Damage of any kind,
// including the corrupt-data warnings of a truncated file, gives an error and no image.
JpegDecodeResult DecodeJpeg(const QByteArray& bytes);

// The size a file declares, read from its header alone; an invalid size, with the reason in
// `error`, when the header cannot be read.
QSize JpegSize(const QByteArray& bytes, QString* error = nullptr);

// The size in the file's frame header, found by walking its markers without libjpeg (so without
// loading any of its code) and without checking the rest of the header; invalid when there is
// no frame header before the first scan.
QSize JpegFrameSize(const QByteArray& bytes);

// Files with more progressive scans than this are refused: each scan costs a pass over the
// whole image, and a small file can hold thousands of them.
constexpr int kMaxJpegScans = 100;
// A header of a few bytes can declare an image of gigabytes; larger images are refused before
// any pixel memory is taken.
constexpr long long kMaxJpegPixels = 64LL * 1024 * 1024;
