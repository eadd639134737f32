// The two embedded pictures: their file formats, byte for byte where the program depends on
// them, and enough of their content to catch a wrong or damaged picture.
#include <gtest/gtest.h>

#include <jpeglib.h>
#include <QImage>
#include <QtEndian>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <map>
#include <vector>

#include "platform/jpegdecoder.h"
#include "settings/assets/boardassets.h"

namespace {

// What the header of a JPEG file says, read by libjpeg.
struct JpegHeader {
    bool ok = false;
    bool progressive = false;
    bool jfif = false;
    // The density unit starts at -1, a value the file's unsigned byte cannot hold, so a header
    // that was never filled in cannot pass for one that was read.
    int unit = -1, xDensity = 0, yDensity = 0;
    int width = 0, height = 0, precision = 0, components = 0;
    J_COLOR_SPACE colourSpace = JCS_UNKNOWN;
    // One pair per colour component, in the order of the frame header: horizontal factor, then
    // vertical.
    std::vector<std::pair<int, int>> sampling;
    // Payload of the first APP1 segment that holds data, without its marker and length bytes.
    // Stays empty if the file has none.
    QByteArray app1;
};

// libjpeg hands its error callback only the jpeg_error_mgr pointer, which is cast back to
// ErrorTrap to reach the jump buffer. That works only while manager is the first member.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Parses the markers up to the first scan and decodes no pixels. If libjpeg reports an error while
// reading, no field has been set yet, so the caller gets the defaults with ok false.
JpegHeader ReadJpegHeader(const QByteArray& bytes) {
    JpegHeader header;
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    // The stock error_exit ends the process, which would take the whole test run down. A
    // replacement must not return to libjpeg either, hence the jump.
    trap.manager.error_exit = [](j_common_ptr common) {
        std::longjmp(reinterpret_cast<ErrorTrap*>(common->err)->jump, 1);
    };
    jpeg_create_decompress(&info);
    // setjmp gives 0 when called directly and 1 when error_exit jumps back, so a broken file skips
    // the block and continues at the cleanup below.
    if (setjmp(trap.jump) == 0) {
        // libjpeg reads straight from this memory without copying it, so bytes must stay alive and
        // unchanged until the header has been read.
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
        // libjpeg drops the contents of APP1 unless asked to keep them, and the request must come
        // before jpeg_read_header. A segment's length field has 16 bits, so the limit 0xFFFF never
        // cuts one short.
        jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
        if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
            header.ok = true;
            header.progressive = info.progressive_mode;
            header.jfif = info.saw_JFIF_marker;
            header.unit = info.density_unit;
            header.xDensity = info.X_density;
            header.yDensity = info.Y_density;
            header.width = int(info.image_width);
            header.height = int(info.image_height);
            header.precision = info.data_precision;
            header.components = info.num_components;
            header.colourSpace = info.jpeg_color_space;
            for (int c = 0; c < info.num_components; ++c)
                header.sampling.emplace_back(info.comp_info[c].h_samp_factor,
                                             info.comp_info[c].v_samp_factor);
            // The list follows file order, and a file may carry several APP1 segments; the isEmpty
            // test keeps a later one from replacing the first. The bytes are copied because the
            // list belongs to info and is freed with it.
            for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next)
                if (m->marker == JPEG_APP0 + 1 && header.app1.isEmpty())
                    header.app1 =
                        QByteArray(reinterpret_cast<const char*>(m->data), m->data_length);
        }
    }
    // Reached both after success and after the jump, so libjpeg's memory is released either way.
    jpeg_destroy_decompress(&info);
    return header;
}

// The entries of the first directory of a little-endian TIFF structure: tag to the value of a
// SHORT entry, or to the text of an ASCII entry.
std::map<int, QByteArray> TiffDirectory(const QByteArray& tiff) {
    std::map<int, QByteArray> entries;
    // The header is eight bytes: byte order, the number 42 (the "*") and the offset of the first
    // directory. The explicit length 4 makes the zero byte part of the comparison.
    if (tiff.size() < 8 || !tiff.startsWith(QByteArray("II*\0", 4))) return entries;
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(tiff.constData() + at); };
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(tiff.constData() + at); };
    // Offsets count from the start of the TIFF structure, so the caller must strip whatever
    // precedes it in the segment.
    const int directory = int(u32(4));
    if (directory + 2 > tiff.size()) return entries;
    const int count = u16(directory);
    // An entry takes 12 bytes after the two-byte count. With the directory at 8, entry 0 fills
    // bytes 10 to 21 and needs a size of at least 22. A directory that is cut short yields just
    // the entries that fit whole.
    for (int i = 0; i < count && directory + 2 + 12 * (i + 1) <= tiff.size(); ++i) {
        // Within an entry the tag is at 0, the type at 2, the number of values at 4 and the value,
        // or its offset, at 8.
        const int at = directory + 2 + 12 * i;
        const int type = u16(at + 2);
        const int length = int(u32(at + 4));
        // A SHORT sits in the first two bytes of the value field. It is kept as decimal text, so 1
        // becomes "1" and both kinds of entry share one map.
        if (type == 3) entries[u16(at)] = QByteArray::number(u16(at + 8));
        if (type == 2) {
            // Text of up to four bytes, terminator included, is stored in the entry itself; longer
            // text lies elsewhere and the field holds its offset. Five letters plus terminator
            // make 6, so they are looked up by offset.
            const int offset = length <= 4 ? at + 8 : int(u32(at + 8));
            if (offset + length <= tiff.size())
                entries[u16(at)] = tiff.mid(offset, length).chopped(1);  // drop the terminator
        }
    }
    return entries;
}

// Average of each channel over an area, on the scale 0 to 255.
struct Mean {
    double r = 0, g = 0, b = 0;
};

// The area must not be empty and must lie inside the image. QRect's bottom and right are the last
// row and column within it, hence "<=": QRect(100, 60, 40, 22) covers x 100 to 139 and y 60 to 81,
// 880 pixels.
Mean MeanColour(const QImage& image, const QRect& area) {
    Mean mean;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            mean.r += qRed(c);
            mean.g += qGreen(c);
            mean.b += qBlue(c);
        }
    const double n = double(area.width()) * area.height();
    return {mean.r / n, mean.g / n, mean.b / n};
}

TEST(BoardPhotograph, IsAProgressiveJfifJpegWithExif) {
    const JpegHeader header = ReadJpegHeader(BoardPhotographJpeg());
    ASSERT_TRUE(header.ok);
    EXPECT_TRUE(header.progressive);
    EXPECT_EQ(header.width, 600);
    EXPECT_EQ(header.height, 536);
    EXPECT_EQ(header.precision, 8);
    EXPECT_EQ(header.colourSpace, JCS_YCbCr);
    EXPECT_EQ(header.components, 3);
    // Brightness is stored at full resolution, and the two colour components at half of it in both
    // directions.
    const std::vector<std::pair<int, int>> sampling = {{2, 2}, {1, 1}, {1, 1}};
    EXPECT_EQ(header.sampling, sampling);
    EXPECT_TRUE(header.jfif);
    EXPECT_EQ(header.unit, 1);
    EXPECT_EQ(header.xDensity, 72);
    EXPECT_EQ(header.yDensity, 72);

    // The prefix ends in two zero bytes, so its length is given; a plain literal would stop at the
    // first of them. These six bytes are cut off below, so that TIFF offsets count from the right
    // place.
    ASSERT_TRUE(header.app1.startsWith(QByteArray("Exif\0\0", 6)));
    const auto exif = TiffDirectory(header.app1.mid(6));
    // at() throws for a missing tag. Checking count() first turns a missing tag into an ordinary
    // mismatch with an empty value.
    EXPECT_EQ(exif.count(0x010F) ? exif.at(0x010F) : QByteArray(), "BREXO");  // Make
    EXPECT_EQ(exif.count(0x0112) ? exif.at(0x0112) : QByteArray(), "1");      // Orientation
    EXPECT_EQ(exif.count(0x0128) ? exif.at(0x0128) : QByteArray(), "2");      // inches
    EXPECT_FALSE(exif.count(0x0131) ? exif.at(0x0131).isEmpty() : true);      // Software
}

TEST(BoardPhotograph, StartsWithTheJfifHeaderAndDecodesWhole) {
    const QByteArray bytes = BoardPhotographJpeg();
    // SOI, then the JFIF APP0 segment first, as readers that sniff the header expect.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\0", 11)));
    // The end-of-image marker; a file cut off at the end would lack it.
    EXPECT_TRUE(bytes.endsWith("\xFF\xD9"));
    EXPECT_LT(bytes.size(), 150 * 1024);
    const JpegDecodeResult decoded = DecodeJpeg(bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.image.size(), QSize(600, 536));
}

// Each part that a highlight of the settings program points at must be where the highlight is.
TEST(BoardPhotograph, PartsLieUnderTheirHighlights) {
    const QImage photo = DecodeJpeg(BoardPhotographJpeg()).image;
    ASSERT_FALSE(photo.isNull());
    struct Case {
        const char* what;
        QRect area;
        bool (*looksRight)(const Mean&);
    };
    // Coloured parts are judged by how far one channel leads the others, which tolerates changes
    // in brightness; dark parts by an upper limit on all three channels.
    const Case cases[] = {
        {"bare green board", QRect(100, 60, 40, 22),
         [](const Mean& m) { return m.g > m.r + 40 && m.g > m.b + 25; }},
        {"bare green board", QRect(548, 278, 36, 22),
         [](const Mean& m) { return m.g > m.r + 40 && m.g > m.b + 25; }},
        {"metal USB socket", QRect(20, 215, 50, 44),
         [](const Mean& m) {
             // Bare metal is bright and nearly neutral: green above 140, with red and blue each
             // within 20 of it.
             return m.g > 140 && std::abs(m.r - m.g) < 20 && std::abs(m.b - m.g) < 20;
         }},
        {"black power jack", QRect(20, 408, 50, 34),
         [](const Mean& m) { return m.r < 80 && m.g < 80 && m.b < 80; }},
        {"red LED lens", QRect(6, 110, 20, 13),
         [](const Mean& m) { return m.r > m.g + 60 && m.r > m.b + 60; }},
        {"blue upper terminal block", QRect(190, 320, 350, 55),
         [](const Mean& m) { return m.b > m.r + 40 && m.b > m.g + 10; }},
        {"blue lower terminal block", QRect(190, 464, 350, 55),
         [](const Mean& m) { return m.b > m.r + 40 && m.b > m.g + 10; }},
        {"dark pin header", QRect(290, 6, 240, 30),
         [](const Mean& m) { return m.r < 110 && m.g < 110 && m.b < 110; }},
        {"dark microcontroller", QRect(140, 115, 90, 90),
         [](const Mean& m) { return m.r < 90 && m.g < 90 && m.b < 90; }},
    };
    // EXPECT rather than ASSERT, so one run reports every misplaced part with its measured colour.
    for (const Case& c : cases) {
        const Mean m = MeanColour(photo, c.area);
        EXPECT_TRUE(c.looksRight(m)) << c.what << " at (" << c.area.x() << ", " << c.area.y()
                                     << "): mean colour " << m.r << ", " << m.g << ", " << m.b;
    }
}

// The bitmap as stored: file header, BITMAPINFOHEADER and bottom-up 24-bit rows.
struct Bitmap {
    QByteArray bytes;
    // The readers work at any byte offset, aligned or not, but check no bounds: tests assert the
    // size before they use them.
    quint32 u32(int at) const { return qFromLittleEndian<quint32>(bytes.constData() + at); }
    qint32 s32(int at) const { return qFromLittleEndian<qint32>(bytes.constData() + at); }
    quint16 u16(int at) const { return qFromLittleEndian<quint16>(bytes.constData() + at); }
    // Pixel (x, y) counted from the top of the picture, as blue, green, red.
    QRgb Pixel(int x, int y) const {
        // BMP rows are padded to a multiple of four bytes. Here 112 * 3 = 336 already is one, so
        // the stride is 336. The width and the 47 below tie Pixel to the 112 x 48 picture.
        const int stride = (112 * 3 + 3) / 4 * 4;
        // The dword at 10 says where the pixels begin. The top row is stored last: with pixels
        // from 54, Pixel(0, 0) starts at 54 + 47 * 336 = 15846.
        const auto* p =
            reinterpret_cast<const uchar*>(bytes.constData()) + u32(10) + (47 - y) * stride + 3 * x;
        return qRgb(p[2], p[1], p[0]);
    }
};

TEST(JackPolarityBitmap, IsAnUncompressedBottomUp24BitBitmapAt300Dpi) {
    const Bitmap bmp{JackPolarityBitmap()};
    // 14 bytes of file header and 40 of info header; the field reads below need them all.
    ASSERT_GE(bmp.bytes.size(), 54);
    EXPECT_TRUE(bmp.bytes.startsWith("BM"));
    EXPECT_EQ(bmp.u32(2), quint32(bmp.bytes.size()));
    EXPECT_EQ(bmp.u32(10), 54u);
    EXPECT_EQ(bmp.u32(14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(bmp.s32(18), 112);
    EXPECT_EQ(bmp.s32(22), 48);  // positive: bottom-up
    EXPECT_EQ(bmp.u16(26), 1);
    EXPECT_EQ(bmp.u16(28), 24);
    EXPECT_EQ(bmp.u32(30), 0u);  // BI_RGB
    // Resolution is stored in pixels per metre: 300 / 0.0254 is about 11811.
    EXPECT_EQ(bmp.s32(38), 11811);
    EXPECT_EQ(bmp.s32(42), 11811);
    EXPECT_EQ(bmp.bytes.size(), 54 + 112 * 3 * 48);

    // The program reads it with Qt; it must agree on the picture.
    QImage image;
    ASSERT_TRUE(image.loadFromData(bmp.bytes, "BMP"));
    EXPECT_EQ(image.size(), QSize(112, 48));
    EXPECT_EQ(image.pixel(56, 24), bmp.Pixel(56, 24));
}

TEST(JackPolarityBitmap, IsBlackOnWhiteWithSmoothedEdges) {
    const Bitmap bmp{JackPolarityBitmap()};
    ASSERT_EQ(bmp.bytes.size(), 54 + 112 * 3 * 48);
    int white = 0, black = 0, grey = 0, coloured = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 112; ++x) {
            const QRgb c = bmp.Pixel(x, y);
            // Coloured pixels are sorted out first, so the remaining branches can judge a grey by
            // its red channel alone.
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
                ++coloured;
            else if (qRed(c) == 255)
                ++white;
            else if (qRed(c) < 40)
                ++black;
            else
                ++grey;
        }
    EXPECT_EQ(coloured, 0);
    // Of 5376 pixels, more than 3584 must be pure white.
    EXPECT_GT(white, 112 * 48 * 2 / 3);  // mostly background
    EXPECT_GT(black, 100);
    // Intermediate greys come from smoothed edges; a picture of hard black and white would have
    // none.
    EXPECT_GT(grey, 50);
    EXPECT_EQ(bmp.Pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(bmp.Pixel(111, 47), qRgb(255, 255, 255));
}

// GND at the left, +9V at the right, and between them the pin inside its sleeve.
TEST(JackPolarityBitmap, ShowsGroundOnTheSleeveAndPlusOnThePin) {
    const Bitmap bmp{JackPolarityBitmap()};
    ASSERT_EQ(bmp.bytes.size(), 54 + 112 * 3 * 48);
    // Counts dark pixels over the full height, with both end columns included; each comparison
    // adds 0 or 1.
    auto darkIn = [&](int left, int right) {
        int dark = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = left; x <= right; ++x) dark += qRed(bmp.Pixel(x, y)) < 100;
        return dark;
    };
    EXPECT_GT(darkIn(0, 28), 60) << "text at the left";
    EXPECT_GT(darkIn(84, 111), 60) << "text at the right";
    auto dark = [&](int x, int y) { return qRed(bmp.Pixel(x, y)) < 100; };
    EXPECT_TRUE(dark(56, 24)) << "centre pin";
    // The sleeve is sampled above, below and to the left of the pin. The points checked next lie
    // between these and the centre, so a filled disc would fail.
    EXPECT_TRUE(dark(56, 13) && dark(56, 34) && dark(45, 24)) << "sleeve around it";
    EXPECT_FALSE(dark(56, 18) || dark(56, 30)) << "gap between pin and sleeve";
    EXPECT_FALSE(dark(56, 4) || dark(56, 44)) << "nothing outside the sleeve";
}

// Mean absolute difference per channel between two pictures of the same size.
double MeanDifference(const QImage& a, const QImage& b) {
    // Both pictures are read at the first one's coordinates, so sizes must match and must not be
    // zero. The result runs from 0 for equal pictures to 255.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Sum of the squared differences between horizontal neighbours: how sharp a picture's edges
// are (an edge spread over more pixels gives less).
double Detail(const QImage& image) {
    // Squaring is what rewards sharpness: a jump of 200 in one step adds 40000, while the same
    // jump in two steps of 100 adds 20000. The sum grows with the picture's size, so compare only
    // pictures of equal size.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x) {
            const int step = qGray(image.pixel(x, y)) - qGray(image.pixel(x - 1, y));
            sum += step * step;
        }
    return sum;
}

// The double-size pictures show the same scene, drawn at twice the resolution: shrunk they
// come close to the pictures at their own size, and they hold detail that enlarging those
// cannot give.
TEST(DoubleSizePictures, AreTheSameSceneDrawnAtTwiceTheResolution) {
    struct Case {
        const char* what;
        QImage own, twice;
        // closeTo is the upper limit for the mean difference per channel; sharper is the factor by
        // which the large picture's detail must exceed that of the enlarged small one.
        double closeTo, sharper;
    };
    QImage polarity, polarity2x;
    ASSERT_TRUE(polarity.loadFromData(JackPolarityBitmap(), "BMP"));
    ASSERT_TRUE(polarity2x.loadFromData(JackPolarityBitmap2x(), "BMP"));
    const Case cases[] = {
        {"photograph", DecodeJpeg(BoardPhotographJpeg()).image,
         DecodeJpeg(BoardPhotographJpeg2x()).image, 8, 1.3},
        {"polarity", polarity.convertToFormat(QImage::Format_RGB32),
         polarity2x.convertToFormat(QImage::Format_RGB32), 8, 1.3},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.own.isNull() || c.twice.isNull()) << c.what;
        ASSERT_EQ(c.twice.size(), c.own.size() * 2) << c.what;
        const QImage shrunk =
            c.twice.scaled(c.own.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(MeanDifference(shrunk, c.own), c.closeTo) << c.what;
        // Enlarging brings the small picture to the size of the large one, which makes the two
        // Detail sums comparable.
        const QImage enlarged =
            c.own.scaled(c.twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_GT(Detail(c.twice), c.sharper * Detail(enlarged)) << c.what;
    }
}

// The pixels the program carries are the decoder's own output for the two files, byte for byte.
TEST(BoardPhotograph, PixelsDecodedWhileBuildingAreTheFilesOwn) {
    const std::pair<QImage, QByteArray> cases[] = {
        {BoardPhotographPixels(), BoardPhotographJpeg()},
        {BoardPhotographPixels2x(), BoardPhotographJpeg2x()},
    };
    for (const auto& [pixels, file] : cases) {
        const QImage decoded = DecodeJpeg(file).image;
        ASSERT_EQ(pixels.size(), decoded.size());
        ASSERT_EQ(pixels.format(), decoded.format());
        // Rows are compared one at a time, over four bytes per pixel, so any padding after a row
        // plays no part.
        for (int y = 0; y < decoded.height(); ++y)
            ASSERT_EQ(std::memcmp(pixels.constScanLine(y), decoded.constScanLine(y),
                                  4 * size_t(decoded.width())),
                      0)
                << "row " << y << " of " << decoded.width() << " x " << decoded.height();
    }
    // The pixel ratio is not part of the compared bytes, so it is checked separately. With 2, Qt
    // lays out the 1200 x 1072 picture as 600 x 536.
    EXPECT_EQ(BoardPhotographPixels().devicePixelRatio(), 1);
    EXPECT_EQ(BoardPhotographPixels2x().devicePixelRatio(), 2);
}

TEST(DoubleSizePictures, KeepTheFormatsOfTheirOwnSizeAtTwiceTheDensity) {
    const JpegHeader header = ReadJpegHeader(BoardPhotographJpeg2x());
    ASSERT_TRUE(header.ok);
    EXPECT_TRUE(header.progressive);
    EXPECT_EQ(header.width, 1200);
    EXPECT_EQ(header.height, 1072);
    const std::vector<std::pair<int, int>> sampling = {{2, 2}, {1, 1}, {1, 1}};
    EXPECT_EQ(header.sampling, sampling);
    EXPECT_TRUE(header.jfif);
    EXPECT_EQ(header.xDensity, 144);
    EXPECT_TRUE(header.app1.startsWith(QByteArray("Exif\0\0", 6)));

    // Only the header readers are used on this one, since Pixel computes with the dimensions of
    // the smaller picture.
    const Bitmap bmp{JackPolarityBitmap2x()};
    ASSERT_GE(bmp.bytes.size(), 54);
    EXPECT_EQ(bmp.s32(18), 224);
    EXPECT_EQ(bmp.s32(22), 96);  // bottom-up
    EXPECT_EQ(bmp.u16(28), 24);
    EXPECT_EQ(bmp.s32(38), 23622);  // 600 dots per inch
    // A row takes 224 * 3 = 672 bytes, again a multiple of four, so no padding enters the sum.
    EXPECT_EQ(bmp.bytes.size(), 54 + 224 * 3 * 96);
}

}  // namespace
