/*
 * Decodes a JPEG held in memory through libjpeg, or finds just its size. DecodeJpeg and JpegSize
 * both run DecodeRows, which asks the RowTarget's callback for pixel memory once the header has
 * passed its checks, or stops there when no callback is set. Errors, corrupt-data warnings and the
 * scan limit jump back into DecodeRows, which frees the decoder and returns false with the reason
 * in ErrorManager. JpegFrameSize uses none of this and walks the marker bytes itself.
 */
#include "platform/jpegdecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

// clang-format off
#include <jpeglib.h>
// clang-format on

namespace {

// pub must stay the first member: libjpeg hands back only a pointer to it, and the callbacks cast
// that pointer to the whole struct.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX + 64];
};

struct ScanLimit {
    jpeg_progress_mgr pub;
    ErrorManager* errors;
};

// Where the decoded rows go; filled by a callback so that no C++ object with a destructor
// lives in the frame that calls setjmp.
// Without an allocator only the header is read: the output size is all there is.
struct RowTarget {
    void* context;
    unsigned char* (*allocate)(void* context, int width, int height, std::size_t* stride);
    unsigned width, height;
};

// A libjpeg error handler must not return to its caller, so the jump ends the decoding; the
// message has to be written before this is called.
[[noreturn]] void Fail(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(errors->jump, 1);
}

void ErrorExit(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    Fail(cinfo);
}

// Level -1 is a corrupt-data warning (truncated or damaged entropy data): treat it as damage.
void EmitMessage(j_common_ptr cinfo, int level) {
    if (level < 0) ErrorExit(cinfo);
}

// Runs from inside libjpeg's passes, so it can stop a file of many scans while
// jpeg_start_decompress is still reading it in; scan 100 passes and scan 101 fails.
void CheckScanCount(j_common_ptr cinfo) {
    auto* limit = reinterpret_cast<ScanLimit*>(cinfo->progress);
    auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (dinfo->input_scan_number > kMaxJpegScans) {
        std::snprintf(limit->errors->message, sizeof limit->errors->message,
                      "too many progressive scans (more than %d)", kMaxJpegScans);
        Fail(cinfo);
    }
}

// Returns false with the reason in errors->message. Plain C types only in this frame.
bool DecodeRows(const unsigned char* data, unsigned long size, RowTarget* target,
                ErrorManager* errors) {
    jpeg_decompress_struct cinfo;
    ScanLimit limit;
    cinfo.err = jpeg_std_error(&errors->pub);
    errors->pub.error_exit = ErrorExit;
    errors->pub.emit_message = EmitMessage;
    errors->message[0] = '\0';
    limit.pub.progress_monitor = CheckScanCount;
    limit.errors = errors;

    if (setjmp(errors->jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // Set only after jpeg_create_decompress, which zeroes the struct except for its err pointer.
    cinfo.progress = &limit.pub;
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);
    // jpeg_read_header fills in a default colour space, so this choice has to follow it; the byte
    // order is that of QImage::Format_RGB32 on a little-endian machine.
    cinfo.out_color_space = JCS_EXT_BGRX;
    jpeg_calc_output_dimensions(&cinfo);
    target->width = cinfo.output_width;
    target->height = cinfo.output_height;
    // The header-only path takes this check too, so JpegSize refuses the same files. 8192 x 8192
    // is exactly the limit and passes; 8192 x 8193 does not.
    if (static_cast<long long>(cinfo.image_width) * cinfo.image_height > kMaxJpegPixels) {
        std::snprintf(errors->message, sizeof errors->message, "image too large: %u x %u",
                      cinfo.image_width, cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (!target->allocate) {
        jpeg_destroy_decompress(&cinfo);
        return true;
    }
    jpeg_start_decompress(&cinfo);

    std::size_t stride = 0;
    unsigned char* pixels = target->allocate(target->context, static_cast<int>(cinfo.output_width),
                                             static_cast<int>(cinfo.output_height), &stride);
    if (!pixels) {
        std::snprintf(errors->message, sizeof errors->message, "image too large: %u x %u",
                      cinfo.output_width, cinfo.output_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    // Reads on to the end-of-image marker, so a file cut off after its last row still fails
    // through the warning handler.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

unsigned char* AllocateImage(void* context, int width, int height, std::size_t* stride) {
    auto* image = static_cast<QImage*>(context);
    *image = QImage(width, height, QImage::Format_RGB32);
    if (image->isNull()) return nullptr;
    *stride = static_cast<std::size_t>(image->bytesPerLine());
    return image->bits();
}

}  // namespace

JpegDecodeResult DecodeJpeg(const QByteArray& bytes) {
    JpegDecodeResult result;
    if (bytes.isEmpty()) {
        result.error = QStringLiteral("JPEG error: no data");
        return result;
    }
    ErrorManager errors;
    RowTarget target{&result.image, AllocateImage, 0, 0};
    if (!DecodeRows(reinterpret_cast<const unsigned char*>(bytes.constData()),
                    static_cast<unsigned long>(bytes.size()), &target, &errors)) {
        // The failure may come after some rows were written, so the half-filled image is dropped.
        result.image = QImage();
        result.error = QStringLiteral("JPEG error: %1").arg(QString::fromLatin1(errors.message));
    }
    return result;
}

QSize JpegSize(const QByteArray& bytes, QString* error) {
    ErrorManager errors;
    RowTarget target{nullptr, nullptr, 0, 0};
    // Empty input never reaches DecodeRows, so errors.message is unwritten then and the text below
    // must not read it.
    if (!bytes.isEmpty() && DecodeRows(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       static_cast<unsigned long>(bytes.size()), &target, &errors))
        return QSize(static_cast<int>(target.width), static_cast<int>(target.height));
    if (error)
        *error = QStringLiteral("JPEG error: %1")
                     .arg(bytes.isEmpty() ? QStringLiteral("no data")
                                          : QString::fromLatin1(errors.message));
    return QSize();
}

QSize JpegFrameSize(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return {};
    const auto word = [data](qsizetype at) { return (data[at] << 8) | data[at + 1]; };
    for (qsizetype at = 2; at + 4 <= size;) {
        if (data[at] != 0xFF) return {};
        const unsigned char marker = data[at + 1];
        if (marker == 0xFF) {  // a fill byte before the marker
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return {};  // the image ends or its scan begins
        // The length counts its own two bytes but not the marker, so 2 is the least a segment can
        // have, and adding it to `at` lands on the next marker.
        const int length = word(at);
        if (length < 2 || at + length > size) return {};
        // SOF0 to SOF15, except the Huffman table, extension and arithmetic-coding markers.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After the length come one byte of precision, the height and the width, 7 bytes in all.
        // For 00 11 08 01 00 02 00 the height is 0x0100 = 256 and the width 0x0200 = 512.
        if (frame) return length >= 7 ? QSize(word(at + 5), word(at + 3)) : QSize();
        at += length;
    }
    return {};
}
