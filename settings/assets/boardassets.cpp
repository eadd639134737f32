#include "settings/assets/boardassets.h"

#include <QFile>

namespace {

QByteArray ReadResource(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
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
