#pragma once

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

class QPainter;
class QRect;

// What a description stores for a picture: its graphic class and the bytes of its file; for
// high-density screens also, where there is one, the file of the same picture at twice the
// resolution. A program that carries the files' pixels already decoded (as its build decoded
// them) gives them too, and the picture shows them instead of decoding the files (for a JPEG
// file they stand for its header too: only its frame header's size is read); pixels that do not
// have a file's size are not used.
struct PictureData {
    QString graphicClass;
    QByteArray bytes;
    QByteArray bytes2x = {};
    QImage pixels = {};
    QImage pixels2x = {};
};
Q_DECLARE_METATYPE(PictureData)

// One picture of any kind the platform reads: a JPEG image ("TJPEGImage") or a Windows bitmap
// ("TBitmap"). Its size is that of its own file; its pixels are decoded when first asked for,
// at the resolution asked for, and kept.
class TGraphic {
public:
    // Reads the files' headers and decodes the picture for a screen of the given device pixel
    // ratio. Throws EInvalidGraphic when a file cannot be read or the double-size file is not
    // twice the size.
    TGraphic(const PictureData& data, qreal ratio);

    int Width() const { return size_.width(); }
    int Height() const { return size_.height(); }
    bool HasDoubleSize() const { return !data_.bytes2x.isEmpty(); }

    // At the picture's own size; null if its file turns out damaged.
    const QImage& Image() const;
    // For a screen with `ratio` device pixels a pixel: above ratio 1 from the double-size file,
    // at the picture's size times the ratio (rounded, halves to even; at most twice the size),
    // shrunk with a smooth filter once; the image's device pixel ratio says how it maps. At
    // ratio 1, without a double-size file, or when that cannot be decoded: Image().
    QImage ImageFor(qreal ratio) const;

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    // Draws the graphic for a screen of this ratio (ImageFor) stretched into the rectangle. A
    // transparent graphic leaves out every pixel of its transparent colour, the colour of its
    // bottom-left pixel, so that what lies under it shows there.
    void Draw(QPainter& painter, const QRect& target, qreal ratio) const;
    // Pictures here are true colour: they carry no palette to realise.
    bool HasPalette() const { return false; }
    bool PaletteModified() const { return false; }
    void SetPaletteModified(bool) {}

private:
    QImage DecodeOwnSize(QString* error) const;
    QImage DecodeDoubleSize(qreal ratio, QString* error) const;

    PictureData data_;
    QSize size_;
    mutable QImage image_;
    mutable QImage deviceImage_;  // the last one ImageFor made, for deviceRatio_
    mutable qreal deviceRatio_ = 0;
    bool transparent_ = false;
    mutable QImage withoutTransparentColour_;  // made at the first transparent draw
    mutable qreal transparentRatio_ = 0;       // the ratio it was made for
};

// Holds at most one graphic and reports every change.
class TPicture {
public:
    const TGraphic* Graphic() const { return graphic_.get(); }
    TGraphic* Graphic() { return graphic_.get(); }
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // Decodes the data at the resolution the primary screen needs. A file that cannot be read
    // leaves the picture empty and throws EInvalidGraphic, after the change has been reported.
    void Load(const PictureData& data);
    void Clear();

    std::function<void()> OnChange;

private:
    void Changed();
    std::unique_ptr<TGraphic> graphic_;
};

class EInvalidGraphic : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
