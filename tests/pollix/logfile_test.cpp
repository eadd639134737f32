// The CSV log on disk: the header only for a new or empty file, lines appended whole even with
// another writer at the same time, and every failure told: a full device, a missing folder, a
// line that only partly fits and one that does not fit at all.
#include "pollix/logfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/qtprinters.h"

namespace {

const QByteArray kHeader = "time,inputs,hex,status\n";

QByteArray Contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

std::unique_ptr<TLogFile> OpenOrFail(const QString& path) {
    QString error;
    auto log = TLogFile::Open(QFile::encodeName(path), kHeader, &error);
    EXPECT_TRUE(log) << error.toStdString();
    return log;
}

TEST(PollixLogFile, TheHeaderGoesOnlyIntoANewOrEmptyFileAndLinesAreAppended) {
    QTemporaryDir folder;
    const QString path = folder.filePath("bench.csv");
    umask(022);
    {
        auto log = OpenOrFail(path);
        ASSERT_TRUE(log);
        EXPECT_EQ(log->Append("a\n"), std::nullopt);
        EXPECT_EQ(log->Close(), std::nullopt);
    }
    struct stat status;
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_EQ(Contents(path), kHeader + "a\n");

    // Opened again, and through a link: appended to, no second header.
    const QString link = folder.filePath("link.csv");
    ASSERT_TRUE(QFile::link(path, link));
    for (const QString& name : {path, link}) {
        auto log = OpenOrFail(name);
        ASSERT_TRUE(log);
        EXPECT_EQ(log->Append(name == path ? "b\n" : "c\n"), std::nullopt);
    }
    EXPECT_EQ(Contents(path), kHeader + "a\nb\nc\n");

    // An empty file that exists gets the header.
    const QString empty = folder.filePath("empty.csv");
    QFile(empty).open(QIODevice::WriteOnly);
    OpenOrFail(empty);
    EXPECT_EQ(Contents(empty), kHeader);
}

TEST(PollixLogFile, TwoWritersAtOnceNeverSplitALine) {
    QTemporaryDir folder;
    const QString path = folder.filePath("shared.csv");
    auto first = OpenOrFail(path);
    auto second = OpenOrFail(path);
    ASSERT_TRUE(first && second);
    const QByteArray lineA = QByteArray(60, 'a') + '\n';
    const QByteArray lineB = QByteArray(60, 'b') + '\n';
    constexpr int kLines = 3000;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 0; i < kLines; ++i)
            if (second->Append(lineB)) _exit(1);
        _exit(0);
    }
    for (int i = 0; i < kLines; ++i) ASSERT_EQ(first->Append(lineA), std::nullopt);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const QList<QByteArray> lines = Contents(path).split('\n');
    ASSERT_EQ(lines.size(), 2 * kLines + 2);  // the header, the lines, and after the last break
    EXPECT_EQ(lines.front() + '\n', kHeader);
    EXPECT_EQ(lines.back(), "");
    int a = 0, b = 0;
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QByteArray line = lines[i] + '\n';
        if (line == lineA)
            ++a;
        else if (line == lineB)
            ++b;
        else
            ADD_FAILURE() << "a mixed line: " << lines[i].toStdString();
    }
    EXPECT_EQ(a, kLines);
    EXPECT_EQ(b, kLines);
}

TEST(PollixLogFile, AFileThatCannotBeOpenedOrHeadedIsAnError) {
    QTemporaryDir folder;
    QFile(folder.filePath("plain")).open(QIODevice::WriteOnly);
    struct Case {
        QString path;
        const char* error;
    };
    const Case cases[] = {
        {"/dev/full", "No space left on device"},  // opens, but the header does not fit
        {folder.filePath("missing/bench.csv"), "No such file or directory"},
        {folder.filePath("plain/bench.csv"), "Not a directory"},
        {folder.path(), "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString error;
        EXPECT_FALSE(TLogFile::Open(QFile::encodeName(c.path), kHeader, &error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(PollixLogFile, ALineThatOnlyPartlyFitsIsTakenBackAndItsFailureTold) {
    QTemporaryDir folder;
    const QString path = folder.filePath("limited.csv");
    auto log = OpenOrFail(path);
    ASSERT_TRUE(log);
    ASSERT_EQ(log->Append("a\n"), std::nullopt);
    // The file may grow by 10 bytes more: the system writes what fits, then refuses the rest.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t size = rlim_t(kHeader.size() + 2 + 10);
    const rlimit limit{size, size};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_EQ(log->Append(QByteArray(49, 'x') + '\n'), "File too large");
    EXPECT_EQ(Contents(path), kHeader + "a\n");
    // A line that fits still goes in after it.
    EXPECT_EQ(log->Append("b\n"), std::nullopt);
    EXPECT_EQ(Contents(path), kHeader + "a\nb\n");
}

// What is already in the file decides: another program's file is never appended to; a last line
// without its line break is ended before the next line; a file found empty (a rotation that
// copies and truncates) gets the header again.
TEST(PollixLogFile, AnExistingFileIsAppendedToOnlyWhenItIsOurLog) {
    QTemporaryDir folder;
    const auto write = [&](const char* name, const QByteArray& contents) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return folder.filePath(name);
    };
    for (const QByteArray& other : {QByteArray("name,value\n1,2\n"),
                                    QByteArray("time,inputs,hex\n"), QByteArray("time,inp")}) {
        const QString path = write("other.csv", other);
        QString error;
        EXPECT_FALSE(TLogFile::Open(QFile::encodeName(path), kHeader, &error)) << other.data();
        EXPECT_EQ(error,
                  "the file is not a log of this program: its first line is not "
                  "'time,inputs,hex,status'");
        EXPECT_EQ(Contents(path), other);
    }

    const QString torn = write("torn.csv", kHeader + "2025-01-01T00:00:00.000+00:00,00");
    auto log = OpenOrFail(torn);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->Append("a\n"), std::nullopt);
    EXPECT_EQ(log->Append("b\n"), std::nullopt);
    EXPECT_EQ(Contents(torn), kHeader + "2025-01-01T00:00:00.000+00:00,00\na\nb\n");

    ASSERT_TRUE(QFile(torn).resize(0));
    EXPECT_EQ(log->Append("c\n"), std::nullopt);
    EXPECT_EQ(Contents(torn), kHeader + "c\n");
}

// SIGHUP after a rotation that renamed the file: the lines go on into a new file by the name,
// headed; the renamed one keeps what it had.
TEST(PollixLogFile, ReopenFollowsTheName) {
    QTemporaryDir folder;
    const QString path = folder.filePath("rot.csv");
    auto log = OpenOrFail(path);
    ASSERT_TRUE(log);
    ASSERT_EQ(log->Append("a\n"), std::nullopt);
    ASSERT_TRUE(QFile::rename(path, path + ".1"));
    ASSERT_EQ(log->Append("b\n"), std::nullopt);
    ASSERT_EQ(log->Reopen(), std::nullopt);
    ASSERT_EQ(log->Append("c\n"), std::nullopt);
    EXPECT_EQ(Contents(path + ".1"), kHeader + "a\nb\n");
    EXPECT_EQ(Contents(path), kHeader + "c\n");
}

}  // namespace
