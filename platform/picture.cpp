/*
 * Turns the stored bytes of a JPEG or bitmap into images to paint. TPicture::Load builds a
 * TGraphic for the primary screen's ratio; its constructor checks the class and the declared
 * sizes, then prepares the one image that screen needs, and throws if any of this fails. Images
 * for other ratios are made later by Image and ImageFor, and Draw takes its image from ImageFor.
 * Const methods fill the mutable caches without a lock, so one graphic must not be drawn from two
 * threads at once.
 */
#include "platform/picture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/jpegdecoder.h"
#include "platform/startuptrace.h"

namespace {

bool IsJpeg(const QString& graphicClass) {
    return graphicClass == QLatin1String("TJPEGImage");
}

bool IsBitmap(const QString& graphicClass) {
    return graphicClass == QLatin1String("TBitmap");
}

// Qt's reader for a bitmap file. Told the format, it still asks every image plugin whether it
// knows the data better, loading each; here only the built-in bitmap reader is asked.
class BitmapReader {
public:
    explicit BitmapReader(const QByteArray& bytes) {
        buffer_.setData(bytes);
        reader_.setDevice(&buffer_);
        reader_.setFormat("BMP");
        reader_.setAutoDetectImageFormat(false);
    }
    QSize Size() { return reader_.size(); }
    QImage Read() { return reader_.read(); }

private:
    // Declared before reader_, which points to it, so that it is destroyed after the reader.
    QBuffer buffer_;
    QImageReader reader_;
};

// The size the file declares, without decoding its pixels; throws when it cannot be read. Pixels
// decoded beforehand from a JPEG file, of the size its frame header gives, stand for the rest of
// its header: showing them then needs no decoder at all.
QSize DeclaredSize(const QString& graphicClass, const QByteArray& bytes, const QImage& pixels) {
    QString error;
    QSize size;
    if (IsJpeg(graphicClass)) {
        // A mismatch is no error: the pixels are passed over and libjpeg reads the header.
        if (!pixels.isNull() && JpegFrameSize(bytes) == pixels.size()) return pixels.size();
        size = JpegSize(bytes, &error);
    } else {
        size = BitmapReader(bytes).Size();
        if (!size.isValid()) error = QStringLiteral("Bitmap image is not valid");
    }
    if (!size.isValid()) throw EInvalidGraphic(error.toStdString());
    return size;
}

// The file's pixels as 32-bit rows.
QImage Decode(const QString& graphicClass, const QByteArray& bytes, QString* error) {
    if (IsJpeg(graphicClass)) {
        JpegDecodeResult decoded = DecodeJpeg(bytes);
        *error = decoded.error;
        return decoded.image;
    }
    const QImage image = BitmapReader(bytes).Read();
    if (image.isNull()) {
        *error = QStringLiteral("Bitmap image is not valid");
        return {};
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// Halves to even, like every scaled size here.
QSize ScaledSize(QSize size, qreal ratio) {
    // With the default rounding mode, 5 at ratio 1.5 is 7.5 and gives 8, while 3 is 4.5 and gives
    // 4.
    return QSize(int(std::nearbyint(size.width() * ratio)),
                 int(std::nearbyint(size.height() * ratio)));
}

qreal PrimaryScreenRatio() {
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

TGraphic::TGraphic(const PictureData& data, qreal ratio) : data_(data) {
    if (!IsJpeg(data.graphicClass) && !IsBitmap(data.graphicClass))
        throw EInvalidGraphic(QStringLiteral("Unknown picture file extension (%1)")
                                  .arg(data.graphicClass)
                                  .toStdString());
    // size_ must be set before the double-size check and the decoding, which compare against it; a
    // 100 x 50 picture needs a 200 x 100 second file.
    size_ = DeclaredSize(data.graphicClass, data.bytes, data.pixels);
    if (HasDoubleSize() &&
        DeclaredSize(data.graphicClass, data.bytes2x, data.pixels2x) != size_ * 2)
        throw EInvalidGraphic("The double-size picture is not twice the size");
    // Decode now what this screen shows, so that a damaged file is found at once; pixels decoded
    // beforehand are the file's already.
    QString error;
    // On this path the own-size file is not decoded yet; damage in its pixel data shows later, as
    // a null Image().
    if (ratio > 1 && HasDoubleSize()) {
        deviceImage_ = DecodeDoubleSize(ratio, &error);
        deviceRatio_ = ratio;
    } else {
        image_ = DecodeOwnSize(&error);
    }
    if (!error.isEmpty()) throw EInvalidGraphic(error.toStdString());
    if (StartupTrace::enabled)
        StartupTrace::Record("picture decoded", qPrintable(data.graphicClass));
}

QImage TGraphic::DecodeOwnSize(QString* error) const {
    // Both size and format must match, since what is returned here skips Decode and its conversion
    // to RGB32.
    if (data_.pixels.size() == size_ && data_.pixels.format() == QImage::Format_RGB32)
        return data_.pixels;
    return Decode(data_.graphicClass, data_.bytes, error);
}

const QImage& TGraphic::Image() const {
    if (image_.isNull()) {
        QString error;
        image_ = DecodeOwnSize(&error);
    }
    return image_;
}

QImage TGraphic::ImageFor(qreal ratio) const {
    if (ratio <= 1 || !HasDoubleSize()) return Image();
    // One ratio is kept at a time. It is recorded even when decoding fails, so a damaged file is
    // not tried again at each paint for the same ratio.
    if (ratio != deviceRatio_) {
        QString error;
        deviceImage_ = DecodeDoubleSize(ratio, &error);
        deviceRatio_ = ratio;
    }
    return deviceImage_.isNull() ? Image() : deviceImage_;
}

QImage TGraphic::DecodeDoubleSize(qreal ratio, QString* error) const {
    // At ratio 3 the scale stays 2 and the pixels are used unshrunk. At 1.5 a 101 x 51 picture
    // becomes 152 x 76 (from 151.5 and 76.5), shrunk from 202 x 102.
    const qreal scale = std::min<qreal>(ratio, 2);
    QImage image =
        data_.pixels2x.size() == size_ * 2 && data_.pixels2x.format() == QImage::Format_RGB32
            ? data_.pixels2x
            : Decode(data_.graphicClass, data_.bytes2x, error);
    if (image.isNull()) return image;
    const QSize target = ScaledSize(size_, scale);
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(scale);
    return image;
}

void TGraphic::Draw(QPainter& painter, const QRect& target, qreal ratio) const {
    const QImage image = ImageFor(ratio);
    if (!transparent_ || image.isNull()) {
        painter.drawImage(target, image);
        return;
    }
    // SetTransparent need not clear this cache, since it depends only on the ratio and on picture
    // data that stays the same after construction.
    if (withoutTransparentColour_.isNull() || transparentRatio_ != ratio) {
        // The alpha byte is forced on both sides of the comparison below, so only the colour
        // counts; the match is exact, so a pixel one level off stays opaque.
        const QRgb transparentColour = image.pixel(0, image.height() - 1) | 0xFF000000u;
        QImage cut = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < cut.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(cut.scanLine(y));
            for (int x = 0; x < cut.width(); ++x)
                row[x] = (row[x] | 0xFF000000u) == transparentColour ? 0 : row[x] | 0xFF000000u;
        }
        withoutTransparentColour_ = cut;
        transparentRatio_ = ratio;
    }
    painter.drawImage(target, withoutTransparentColour_);
}

void TPicture::Load(const PictureData& data) {
    QString error;
    try {
        // When the constructor throws, the assignment is not reached and the old graphic is still
        // held, so the handler has to drop it.
        graphic_ = std::make_unique<TGraphic>(data, PrimaryScreenRatio());
    } catch (const EInvalidGraphic& e) {
        error = QString::fromStdString(e.what());
        graphic_.reset();
    }
    Changed();
    if (!error.isEmpty()) throw EInvalidGraphic(error.toStdString());
}

void TPicture::Clear() {
    graphic_.reset();
    Changed();
}

void TPicture::Changed() {
    if (OnChange) OnChange();
}
