// The window with --log: its changes appended to the CSV log while the window shows them, and a
// line that cannot be written said in the window's caption, after which nothing more is written.
#include "pollix/windowlog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <deque>
#include <functional>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "pollix/mainunit.h"
#include "tests/support/qtprinters.h"

namespace {

// Answers from a queue; the last answer repeats.
TDIOReadAll Answers(std::deque<std::pair<std::uint32_t, std::uint16_t>> answers) {
    return [answers](std::int32_t, std::uint16_t* inputs) mutable {
        const auto [status, word] = answers.front();
        if (answers.size() > 1) answers.pop_front();
        *inputs = word;
        return status;
    };
}

// The log's lines without their time.
QStringList LinesAfterTheTime(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        lines << QString::fromLatin1(line.mid(line.indexOf(',') + 1));
    return lines;
}

// What the action says on standard error, caught in a pipe: a file for it would be held to the
// test's limit on file sizes.
std::string StderrOf(const std::function<void()>& action) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const int saved = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    action();
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    close(ends[0]);
    return text;
}

std::unique_ptr<TLogFile> OpenLog(const QString& path) {
    QString error;
    auto log = TLogFile::Open(QFile::encodeName(path), CsvHeader(), &error);
    EXPECT_TRUE(log) << error.toStdString();
    return log;
}

TEST(PollixWindowLog, EveryChangeTheWindowShowsIsLogged) {
    QTemporaryDir folder;
    const QString path = folder.filePath("bench.csv");
    TForm1 form(Answers({{0, 0x8001}, {0, 0x8001}, {7, 0}, {0, 0x8001}}));
    TWindowLog log(form, OpenLog(path), path, "usbtr16-pollix");
    for (int tick = 0; tick < 4; ++tick) form.PollTimeTimer(form.PollTime);
    log.Close();
    EXPECT_FALSE(log.Failed());
    EXPECT_EQ(form.Caption(), "Pollix");
    EXPECT_EQ(form.MainLabel->Caption(), "input 15 on left\r\n1000000000000001");
    EXPECT_EQ(LinesAfterTheTime(path),
              QStringList({"inputs,hex,status", "1000000000000001,0x8001,0", ",,7",
                           "1000000000000001,0x8001,0", ""}));
}

TEST(PollixWindowLog, ALineThatCannotBeWrittenIsSaidInTheCaptionAndEndsTheLog) {
    QTemporaryDir folder;
    const QString path = folder.filePath("bench.csv");
    TForm1 form(Answers({{0, 1}, {0, 2}, {0, 3}}));
    TWindowLog log(form, OpenLog(path), path, "usbtr16-pollix");
    form.PollTimeTimer(form.PollTime);

    // The file may not grow any more.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlim_t size = rlim_t(QFile(path).size());
    const rlimit limit{size, size};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const std::string err = StderrOf([&] { form.PollTimeTimer(form.PollTime); });
    EXPECT_TRUE(log.Failed());
    EXPECT_EQ(form.Caption(), "Pollix: log not written (File too large)");
    EXPECT_EQ(
        err, "usbtr16-pollix: cannot write the log '" + path.toStdString() + "': File too large\n");
    EXPECT_EQ(form.MainLabel->Caption(), "input 15 on left\r\n0000000000000010");

    // The window goes on; the log stays as it was, ending with a whole line.
    form.PollTimeTimer(form.PollTime);
    EXPECT_EQ(form.MainLabel->Caption(), "input 15 on left\r\n0000000000000011");
    EXPECT_EQ(LinesAfterTheTime(path),
              QStringList({"inputs,hex,status", "0000000000000001,0x0001,0", ""}));
    log.Close();
    EXPECT_TRUE(log.Failed());
}

}  // namespace
