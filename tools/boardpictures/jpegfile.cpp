/*
 * Compresses a picture in memory with libjpeg and puts a hand-built Exif block among its headers.
 * ExifBlock lays out the directory and its data as bytes, and the encoder writes the result as an
 * APP1 marker before the first row. Library errors become exceptions, so the encoder can release
 * what it holds and pass the failure on.
 */
#include "tools/boardpictures/jpegfile.h"

#include <jpeglib.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

constexpr char kMake[] = "BREXO";
constexpr char kSoftware[] = "board_asset_generator";

// Shifting the bytes out one by one gives little-endian order whatever the machine's own order is.
void AppendU16(QByteArray& out, quint16 value) {
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void AppendU32(QByteArray& out, quint32 value) {
    for (int shift = 0; shift < 32; shift += 8) out.append(char((value >> shift) & 0xFF));
}

// A little-endian TIFF structure with one directory: Make, Orientation (upright), the
// resolution and Software. Values longer than four bytes follow the directory.
QByteArray ExifBlock(int dotsPerInch) {
    struct Entry {
        quint16 tag, type;
        quint32 count;
        QByteArray data;  // the value, padded to four bytes when it fits in the entry
    };
    QByteArray rational;
    // A rational is two 32-bit numbers, numerator then denominator, so 72 is stored as 72 / 1.
    AppendU32(rational, quint32(dotsPerInch));
    AppendU32(rational, 1);
    QByteArray shortOne, shortTwo;
    AppendU16(shortOne, 1);
    AppendU16(shortOne, 0);
    AppendU16(shortTwo, 2);
    AppendU16(shortTwo, 0);
    // The size of the array includes the closing zero, which TIFF counts as part of a text value.
    const QByteArray make(kMake, sizeof kMake);
    const QByteArray software(kSoftware, sizeof kSoftware);
    enum : quint16 { kAscii = 2, kShort = 3, kRational = 5 };
    // TIFF wants the entries in ascending order of tag.
    const std::vector<Entry> entries = {
        {0x010F, kAscii, quint32(make.size()), make},
        {0x0112, kShort, 1, shortOne},
        {0x011A, kRational, 1, rational},
        {0x011B, kRational, 1, rational},
        {0x0128, kShort, 1, shortTwo},
        {0x0131, kAscii, quint32(software.size()), software},
    };

    QByteArray tiff("II*\0", 4);
    AppendU32(tiff, 8);
    const quint32 directorySize = 2 + 12 * quint32(entries.size()) + 4;
    // Offsets count from the start of the TIFF header. Six entries make a directory of 2 + 72 + 4
    // = 78 bytes, so the data begins at 86; the 6 bytes of kMake put the first resolution at 92.
    quint32 dataOffset = 8 + directorySize;
    QByteArray data;
    AppendU16(tiff, quint16(entries.size()));
    for (const Entry& entry : entries) {
        AppendU16(tiff, entry.tag);
        AppendU16(tiff, entry.type);
        AppendU32(tiff, entry.count);
        if (entry.data.size() <= 4) {
            tiff.append(entry.data.leftJustified(4, '\0'));
        } else {
            AppendU32(tiff, dataOffset + quint32(data.size()));
            data.append(entry.data);
            if (data.size() % 2) data.append('\0');  // offsets must be even
        }
    }
    AppendU32(tiff, 0);  // no further directory
    // The Exif prefix is added last because the offsets do not count it.
    return QByteArray("Exif\0\0", 6) + tiff + data;
}

// The library does not expect this handler to return, and its default one ends the process.
[[noreturn]] void RaiseError(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    throw std::runtime_error(message);
}

}  // namespace

QByteArray EncodeProgressiveJpeg(const QImage& image, int quality, int dotsPerInch) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = RaiseError;
    // A null buffer makes the library allocate the output itself, and it has to be freed here on
    // both ways out.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_create_compress(&info);
    try {
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = JDIMENSION(rgb.width());
        info.image_height = JDIMENSION(rgb.height());
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);  // YCbCr with 2x2 luminance sampling
        // The defaults overwrite the quality and scan settings, so these calls come after them.
        jpeg_set_quality(&info, quality, TRUE);
        jpeg_simple_progression(&info);
        info.optimize_coding = TRUE;
        info.write_JFIF_header = TRUE;
        info.density_unit = 1;  // dots per inch
        info.X_density = UINT16(dotsPerInch);
        info.Y_density = UINT16(dotsPerInch);
        jpeg_start_compress(&info, TRUE);
        const QByteArray exif = ExifBlock(dotsPerInch);
        // Extra markers belong between the start of compression and the first row.
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(exif.constData()),
                          unsigned(exif.size()));
        while (info.next_scanline < info.image_height) {
            JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
    } catch (...) {
        jpeg_destroy_compress(&info);
        free(buffer);
        throw;
    }
    jpeg_destroy_compress(&info);
    // The bytes are copied, so the library's buffer can be freed straight afterwards.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    free(buffer);
    return bytes;
}
