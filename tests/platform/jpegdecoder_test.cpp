// The JPEG decoder on real-world files, damaged files and a file with too many scans; the walk
// to the frame header.
#include <gtest/gtest.h>

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/jpegdecoder.h"
#include "tests/support/offscreen.h"

namespace {

// A file that cannot be opened gives an empty array, not a failure at this point.
QByteArray Fixture(const char* name) {
    QFile file(SourceDir() + "/tests/fixtures/jpeg/" + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

TEST(JpegDecoder, ReadsRealWorldFiles) {
    struct Case {
        const char* file;
        int width, height;
    };
    for (const Case& c : {Case{"testorig.jpg", 227, 149}, Case{"testimgint.jpg", 227, 149},
                          Case{"testimgari.jpg", 227, 149}}) {
        const QByteArray bytes = Fixture(c.file);
        ASSERT_FALSE(bytes.isEmpty()) << c.file;
        const JpegDecodeResult result = DecodeJpeg(bytes);
        EXPECT_TRUE(result.ok()) << c.file << ": " << result.error.toStdString();
        EXPECT_EQ(result.image.size(), QSize(c.width, c.height)) << c.file;
        EXPECT_EQ(result.image.format(), QImage::Format_RGB32) << c.file;
    }
}

TEST(JpegDecoder, RefusesTwelveBitFilesCleanly) {
    const JpegDecodeResult result = DecodeJpeg(Fixture("monkey12.jpg"));
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.image.isNull());
}

TEST(JpegDecoder, DamagedFilesGiveAnErrorAndNoImage) {
    const QByteArray original = Fixture("testorig.jpg");
    ASSERT_FALSE(original.isEmpty());
    std::vector<QByteArray> damaged = {QByteArray(), QByteArray("not a jpeg at all"),
                                       original.left(2), original.left(200)};
    // These cuts go up to ten bytes short of the end. libjpeg by itself only warns at a premature
    // end and fills in the rest of the picture, but here even a lost tail must give an error and
    // no image.
    for (int cut : {1000, 2500, 4000, int(original.size()) - 10})
        damaged.push_back(original.left(cut));
    for (const QByteArray& bytes : damaged) {
        const JpegDecodeResult result = DecodeJpeg(bytes);
        EXPECT_FALSE(result.ok()) << "length " << bytes.size();
        EXPECT_TRUE(result.image.isNull()) << "length " << bytes.size();
        EXPECT_TRUE(result.error.startsWith("JPEG error")) << result.error.toStdString();
    }
}

TEST(JpegDecoder, FlippedBytesNeverCrash) {
    const QByteArray original = Fixture("testorig.jpg");
    ASSERT_FALSE(original.isEmpty());
    int refused = 0;
    // Steps through the file and damages one byte at a time in a fresh copy. The exclusive or with
    // a value other than zero changes the byte whatever it was.
    for (int at = 0; at < original.size(); at += 97) {
        QByteArray bytes = original;
        bytes[at] = char(bytes[at] ^ 0x5A);
        const JpegDecodeResult result = DecodeJpeg(bytes);
        // Damage to picture data may still decode, so both outcomes are accepted. What must hold
        // is that success and an image come together.
        EXPECT_EQ(result.ok(), !result.image.isNull());
        refused += result.ok() ? 0 : 1;
    }
    // If no flip were refused, the loop would have shown nothing about how errors are handled.
    EXPECT_GT(refused, 0);
}

// A valid progressive file whose every AC coefficient has a scan of its own: 1 + 3 * 63 scans.
QByteArray ManyScanJpeg() {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    // The error handler must be in place before jpeg_create_compress(), which may already report
    // errors. The standard one ends the process on a fatal error, so no call below returns a
    // failure to check.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer and a size of zero, libjpeg allocates the memory and enlarges it as
    // needed; freeing it is left to the caller.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = 16;
    cinfo.image_height = 16;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Must follow the input colour space, from which it derives the defaults, and come before the
    // scan list, which it would otherwise reset.
    jpeg_set_defaults(&cinfo);
    std::vector<jpeg_scan_info> scans;
    // The first scan carries coefficient 0 of all three components. A progressive scan of the
    // others may hold only one component, so 3 * 63 = 189 scans follow, 190 in all.
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
    for (int component = 0; component < 3; ++component)
        for (int k = 1; k < 64; ++k) scans.push_back({1, {component, 0, 0, 0}, k, k, 0, 0});
    // libjpeg keeps this pointer and does not copy the list, so the vector must live until the
    // compression ends.
    cinfo.scan_info = scans.data();
    cinfo.num_scans = int(scans.size());
    jpeg_start_compress(&cinfo, TRUE);
    // One grey row of 16 pixels with 3 bytes each, 48 bytes in all, serves for every line of the
    // picture.
    std::vector<unsigned char> row(16 * 3, 128);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The buffer and size are final only after jpeg_finish_compress(). The array takes a copy, so
    // the buffer can be freed right after.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), int(size));
    std::free(buffer);
    return bytes;
}

TEST(JpegDecoder, RefusesHugeDimensionsBeforeTakingMemory) {
    for (const char* name : {"huge-arithmetic-65281x65496.jpg", "huge-baseline-64874x65308.jpg"}) {
        QFile file(SourceDir() + "/tests/fuzz/corpus/jpeg/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const JpegDecodeResult result = DecodeJpeg(file.readAll());
        EXPECT_FALSE(result.ok()) << name;
        // The text tells a refusal for size from one for damaged data. At four bytes a pixel,
        // 65281 by 65496 would need about 17 GB.
        EXPECT_TRUE(result.error.contains("too large")) << result.error.toStdString();
    }
}

TEST(JpegDecoder, RefusesFilesWithMoreScansThanTheCap) {
    // The file is valid and only 16 by 16, so neither damage nor size can be the reason for
    // refusing it.
    const JpegDecodeResult result = DecodeJpeg(ManyScanJpeg());
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains("scans")) << result.error.toStdString();
}

// The frame header walk finds what libjpeg reads from the header, and nothing in what is not one.
TEST(JpegDecoder, FrameSizeIsTheHeadersSize) {
    for (const char* name : {"testorig.jpg", "testimgint.jpg", "testimgari.jpg"}) {
        const QByteArray bytes = Fixture(name);
        EXPECT_EQ(JpegFrameSize(bytes), QSize(227, 149)) << name;
    }
    const QByteArray progressive = ManyScanJpeg();
    // Two ways of reading the size have to agree on a progressive file too, whose frame header has
    // a different marker from a baseline one.
    EXPECT_EQ(JpegFrameSize(progressive), JpegSize(progressive));
    const QByteArray original = Fixture("testorig.jpg");
    QByteArray filled = original;
    // Offset 2 lies just past the two-byte start-of-image marker, where the JPEG format allows
    // extra FF bytes before the next marker.
    filled.insert(2, "\xFF\xFF\xFF");  // fill bytes before a marker
    EXPECT_EQ(JpegFrameSize(filled), QSize(227, 149));
    QByteArray scanFirst = original;
    // Offset 3 is the code of the first marker after the start of the image, and DA makes it a
    // start of scan. The walk must stop there without a size, although the real frame header still
    // follows.
    scanFirst[3] = '\xDA';  // a scan before the frame header
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a jpeg at all"), original.left(2),
                                    original.left(20), scanFirst})
        EXPECT_FALSE(JpegFrameSize(bytes).isValid()) << "length " << bytes.size();
}

}  // namespace
