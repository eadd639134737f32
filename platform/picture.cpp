#include "picture.h"

#include <QPainter>

#include "jpegdecoder.h"

void TGraphic::Draw(QPainter& painter, const QRect& target) const {
    if (!transparent_ || image_.isNull()) {
        painter.drawImage(target, image_);
        return;
    }
    if (withoutTransparentColour_.isNull()) {
        const QRgb transparentColour = image_.pixel(0, image_.height() - 1) | 0xFF000000u;
        QImage image = image_.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                row[x] = (row[x] | 0xFF000000u) == transparentColour ? 0 : row[x] | 0xFF000000u;
        }
        withoutTransparentColour_ = image;
    }
    painter.drawImage(target, withoutTransparentColour_);
}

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
