#include "readers.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include "jpegdecoder.h"
#include "rtfreader.h"

QString CheckJpegDecoder(const QByteArray& bytes) {
    const JpegDecodeResult result = DecodeJpeg(bytes);
    if (!result.ok()) return result.image.isNull() ? QString() : "an image with an error";
    if (result.image.isNull()) return "no image and no error";
    if (result.image.format() != QImage::Format_RGB32) return "not a 32-bit image";
    return {};
}

// Every character of the document needs at least one byte of input; the layout is what the
// help window will do with it.
QString CheckRtfReader(const QByteArray& bytes) {
    QTextDocument document;
    document.setPlainText("earlier content");
    LoadRtf(document, bytes);
    if (document.characterCount() > bytes.size() + 1) return "more characters than bytes read";
    document.setTextWidth(305);
    if (document.documentLayout()->documentSize().isEmpty()) return "nothing laid out";
    return {};
}
