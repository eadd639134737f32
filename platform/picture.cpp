#include "picture.h"

#include "jpegdecoder.h"

void TPicture::Load(const PictureData& data) {
    QString error;
    QImage image;
    if (data.graphicClass == QLatin1String("TJPEGImage")) {
        JpegDecodeResult decoded = DecodeJpeg(data.bytes);
        image = decoded.image;
        error = decoded.error;
    } else if (data.graphicClass == QLatin1String("TBitmap")) {
        if (!image.loadFromData(data.bytes, "BMP"))
            error = QStringLiteral("Bitmap image is not valid");
        image = image.convertToFormat(QImage::Format_RGB32);
    } else {
        error = QStringLiteral("Unknown picture file extension (%1)").arg(data.graphicClass);
    }
    graphic_ = error.isEmpty() ? std::make_unique<TGraphic>(data.graphicClass, image) : nullptr;
    Changed();
    if (!error.isEmpty()) throw EInvalidGraphic(error.toStdString());
}

void TPicture::Assign(const TPicture& other) {
    graphic_ = other.graphic_ ? std::make_unique<TGraphic>(*other.graphic_) : nullptr;
    Changed();
}

void TPicture::Clear() {
    graphic_.reset();
    Changed();
}

void TPicture::Changed() {
    if (OnChange) OnChange();
}
