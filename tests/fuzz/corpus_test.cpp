// Replays the fuzzers' corpus, so that inputs that once went wrong stay handled, and checks that
// the JPEG corpus reaches each path of the decoder that matters.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/jpegdecoder.h"
#include "tests/fuzz/readers.h"
#include "tests/support/offscreen.h"

namespace {

QByteArray CorpusFile(const QString& folder, const QString& name) {
    QFile file(SourceDir() + "/tests/fuzz/corpus/" + folder + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

void ReplayCorpus(const QString& folder, QString (*check)(const QByteArray&)) {
    const QDir corpus(SourceDir() + "/tests/fuzz/corpus/" + folder);
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no corpus in " << corpus.path().toStdString();
    for (const QString& name : files)
        EXPECT_EQ(check(CorpusFile(folder, name)), QString()) << name.toStdString();
}

}  // namespace

TEST(FuzzCorpus, JpegDecoderHandlesEveryFile) {
    ReplayCorpus("jpeg", CheckJpegDecoder);
}

// Each path: whole files of each kind, the size cap, the scan cap and either side of it,
// truncation in the header, in a baseline scan and in a progressive one.
TEST(FuzzCorpus, JpegCorpusReachesEveryPathOfTheDecoder) {
    const struct {
        const char* file;
        const char* error;  // empty: decodes
    } cases[] = {
        {"testorig.jpg", ""},
        {"gray.jpg", ""},
        {"progressive.jpg", ""},
        {"testimgari.jpg", ""},
        {"progressive-scans100-at-cap.jpg", ""},
        {"progressive-scans101-over-cap.jpg", "too many progressive scans (more than 100)"},
        {"huge-baseline-64874x65308.jpg", "image too large"},
        {"huge-arithmetic-65281x65496.jpg", "image too large"},
        {"testorig-cut2.jpg", "Premature end of JPEG file"},
        {"testorig-cut2500.jpg", "Premature end of JPEG file"},
        {"progressive-cut508.jpg", "Premature end of JPEG file"},
        {"monkey12.jpg", "Unsupported JPEG data precision 12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const JpegDecodeResult result = DecodeJpeg(CorpusFile("jpeg", c.file));
        EXPECT_TRUE(result.error.contains(QString::fromLatin1(c.error)))
            << result.error.toStdString();
        EXPECT_EQ(result.ok(), *c.error == '\0');
    }
}

TEST(FuzzCorpus, RtfReaderHandlesEveryFile) {
    ReplayCorpus("rtf", CheckRtfReader);
}

TEST(FuzzCorpus, BoardFileReaderHandlesEveryFile) {
    ReplayCorpus("board", CheckBoardFile);
}

TEST(FuzzCorpus, CommandLineReaderHandlesEveryFile) {
    testing::internal::CaptureStdout();  // the help and version that some of them ask for
    testing::internal::CaptureStderr();
    ReplayCorpus("commandline", CheckCommandLine);
    const std::string out = testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("Usage: usbtr16-fuzz [options]"), std::string::npos);
}
