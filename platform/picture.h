#pragma once

#include <QByteArray>
#include <QImage>
#include <QMetaType>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

class QPainter;
class QRect;

// One picture of any kind the platform reads: a JPEG image ("TJPEGImage") or a Windows bitmap
// ("TBitmap"), decoded once to 32-bit pixels.
class TGraphic {
public:
    TGraphic(QString className, QImage image)
        : className_(std::move(className)), image_(std::move(image)) {}

    const QString& ClassName() const { return className_; }
    const QImage& Image() const { return image_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    // Draws the graphic stretched into the rectangle. A transparent graphic leaves out every
    // pixel of its transparent colour, the colour of its bottom-left pixel, so that what lies
    // under it shows there.
    void Draw(QPainter& painter, const QRect& target) const;
    // Pictures here are true colour: they carry no palette to realise.
    bool HasPalette() const { return false; }
    bool PaletteModified() const { return false; }
    void SetPaletteModified(bool) {}

private:
    QString className_;
    QImage image_;
    bool transparent_ = false;
    mutable QImage withoutTransparentColour_;  // made at the first transparent draw
};

// What a description stores for a picture: its graphic class and the bytes of its file.
struct PictureData {
    QString graphicClass;
    QByteArray bytes;
};
Q_DECLARE_METATYPE(PictureData)

// Holds at most one graphic and reports every change.
class TPicture {
public:
    const TGraphic* Graphic() const { return graphic_.get(); }
    TGraphic* Graphic() { return graphic_.get(); }
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // Decodes the data. A file that cannot be read leaves the picture empty and throws
    // EInvalidGraphic, after the change has been reported.
    void Load(const PictureData& data);
    void Assign(const TPicture& other);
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
