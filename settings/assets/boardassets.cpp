/*
 * Hands out the bytes of pictures held as Qt resources. Each accessor looks its resource up at its
 * first call and keeps the array in a static that later calls share.
 */
#include "settings/assets/boardassets.h"

#include <QResource>

namespace {

// The file's bytes where the program carries them (stored uncompressed): read from there when
// read, never copied.
QByteArray ReadResource(const char* path) {
    const QResource resource(QString::fromLatin1(path));
    // A missing resource gives an empty array and no error.
    if (!resource.isValid()) return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    // The array only points at the resource's data, which must stay registered while it is used;
    // changing a copy detaches it first.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   qsizetype(resource.size()));
}

}  // namespace

QByteArray BoardPhotographJpeg() {
    static const QByteArray bytes = ReadResource(":/boardassets/boardphotograph.jpg");
    return bytes;
}

QByteArray BoardPhotographJpeg2x() {
    static const QByteArray bytes = ReadResource(":/boardassets/boardphotograph@2x.jpg");
    return bytes;
}

QByteArray JackPolarityBitmap() {
    static const QByteArray bytes = ReadResource(":/boardassets/jackpolarity.bmp");
    return bytes;
}

QByteArray JackPolarityBitmap2x() {
    static const QByteArray bytes = ReadResource(":/boardassets/jackpolarity@2x.bmp");
    return bytes;
}
