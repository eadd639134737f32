// Replays the fuzzers' corpus, so that inputs that once went wrong stay handled.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "offscreen.h"
#include "readers.h"

namespace {

void ReplayCorpus(const QString& folder, QString (*check)(const QByteArray&)) {
    const QDir corpus(SourceDir() + "/tests/fuzz/corpus/" + folder);
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no corpus in " << corpus.path().toStdString();
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(check(file.readAll()), QString()) << name.toStdString();
    }
}

}  // namespace

TEST(FuzzCorpus, JpegDecoderHandlesEveryFile) {
    ReplayCorpus("jpeg", CheckJpegDecoder);
}

TEST(FuzzCorpus, RtfReaderHandlesEveryFile) {
    ReplayCorpus("rtf", CheckRtfReader);
}
