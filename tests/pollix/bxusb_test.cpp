// The stand-in USB device library: no board without a simulation file; the simulated board's
// inputs and status as the file says at every call; bad files give an error status.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bxusb/bxusb.h"

namespace {

constexpr std::uint16_t kUntouched = 0xA5A5;

class BXUSBStandIn : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("board.txt");
    }
    void TearDown() override { unsetenv(BXUSB_SIMULATION_VARIABLE); }

    void Simulate(const QByteArray& contents) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(contents), contents.size());
        file.close();
        setenv(BXUSB_SIMULATION_VARIABLE, QFile::encodeName(path_).constData(), 1);
    }

    // Calls DIO_ReadAll with the word set to kUntouched; returns the status, sets word_.
    std::uint32_t Read(std::int32_t device = -3) {
        word_ = kUntouched;
        return DIO_ReadAll(device, &word_);
    }

    QTemporaryDir dir_;
    QString path_;
    std::uint16_t word_ = 0;
};

TEST_F(BXUSBStandIn, WithoutASimulatedBoardNoDeviceIsConnected) {
    unsetenv(BXUSB_SIMULATION_VARIABLE);
    EXPECT_EQ(Read(), BXUSB_ERROR_NO_DEVICE);
    EXPECT_EQ(word_, kUntouched);
    setenv(BXUSB_SIMULATION_VARIABLE, "", 1);
    EXPECT_EQ(Read(), BXUSB_ERROR_NO_DEVICE);
    EXPECT_NE(BXUSB_ERROR_NO_DEVICE, 0u);
}

TEST_F(BXUSBStandIn, SimulationFiles) {
    struct Case {
        const char* contents;
        std::uint32_t status;
        std::uint16_t word;  // kUntouched where the call fails
    };
    const std::uint32_t bad = BXUSB_ERROR_SIMULATION;
    const Case cases[] = {
        {"inputs=0x8001\n", 0, 0x8001},
        {"inputs = 0b1000000000000001\n", 0, 0x8001},
        {"inputs=32769\nstatus=0\n", 0, 0x8001},
        {"# a comment\r\n\r\n\t inputs\t=\t65535 \r\n", 0, 0xFFFF},
        {"inputs=0X0\nstatus=0B0\n", 0, 0x0000},
        {"status=1\ninputs=0x8001\n", 1, kUntouched},
        {"inputs=0\nstatus=4294967295\n", 0xFFFFFFFF, kUntouched},
        {"inputs=0\nstatus=0xFFFFFFFF\n", 0xFFFFFFFF, kUntouched},
        // The last line without its line break: a file caught between two writes.
        {"inputs=0x8001", bad, kUntouched},
        {"inputs = 0xF", bad, kUntouched},
        {"inputs=1\nstatus=7", bad, kUntouched},
        {"inputs=1\n# comment", bad, kUntouched},
        {"inputs=1\r", bad, kUntouched},
        // Malformed: no inputs, values out of range or not numbers, unknown or repeated keys.
        {"", bad, kUntouched},
        {"\n", bad, kUntouched},
        {"status=0\n", bad, kUntouched},
        {"inputs=65536\n", bad, kUntouched},
        {"inputs=0x10000\n", bad, kUntouched},
        {"inputs=0b10000000000000000\n", bad, kUntouched},
        {"inputs=0\nstatus=4294967296\n", bad, kUntouched},
        {"inputs=0\nstatus=99999999999999999999999\n", bad, kUntouched},
        {"inputs=-1\n", bad, kUntouched},
        {"inputs=\n", bad, kUntouched},
        {"inputs=0x\n", bad, kUntouched},
        {"inputs=0b2\n", bad, kUntouched},
        {"inputs=12x\n", bad, kUntouched},
        {"inputs=1 2\n", bad, kUntouched},
        {"inputs 1\n", bad, kUntouched},
        {"=1\n", bad, kUntouched},
        {"Inputs=1\n", bad, kUntouched},
        {"inputs=1\ninputs=2\n", bad, kUntouched},
        {"inputs=1\nstatus=0\nstatus=0\n", bad, kUntouched},
        {"inputs=1\nlevel=3\n", bad, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "file: \"" << c.contents << "\"");
        Simulate(c.contents);
        EXPECT_EQ(Read(), c.status);
        EXPECT_EQ(word_, c.word);
    }
}

TEST_F(BXUSBStandIn, UnreadableFilesAreErrors) {
    setenv(BXUSB_SIMULATION_VARIABLE, QFile::encodeName(dir_.filePath("missing")).constData(), 1);
    EXPECT_EQ(Read(), BXUSB_ERROR_SIMULATION);
    setenv(BXUSB_SIMULATION_VARIABLE, QFile::encodeName(dir_.path()).constData(), 1);
    EXPECT_EQ(Read(), BXUSB_ERROR_SIMULATION);
    Simulate(QByteArray("inputs=1\n") + QByteArray(4096, '#'));  // longer than 4096 bytes
    EXPECT_EQ(Read(), BXUSB_ERROR_SIMULATION);
    Simulate(QByteArray("inputs=1\n#", 10) + QByteArray(4085, ' ') + '\n');  // exactly 4096 bytes
    EXPECT_EQ(Read(), 0u);
    Simulate(QByteArray("inputs=1\0\n", 10));
    EXPECT_EQ(Read(), BXUSB_ERROR_SIMULATION);
    EXPECT_EQ(word_, kUntouched);
}

// A call that would wait (on a FIFO without a writer, say) ends the test program instead.
void Watchdog(int) {
    const char message[] = "DIO_ReadAll did not answer within one second\n";
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
}

TEST_F(BXUSBStandIn, OnlyARegularFileIsReadAnythingElseIsAnsweredAtOnce) {
    Simulate("inputs=0x00FF\n");
    const QByteArray fifo = QFile::encodeName(dir_.filePath("fifo"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    const QByteArray socketPath = QFile::encodeName(dir_.filePath("socket"));
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(std::size_t(socketPath.size()), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.constData());
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listening, 1), 0);
    ASSERT_TRUE(QFile::link(path_, dir_.filePath("link-to-file")));
    ASSERT_TRUE(QFile::link(dir_.filePath("fifo"), dir_.filePath("link-to-fifo")));

    struct Case {
        QByteArray path;
        std::uint32_t status;
    };
    const Case cases[] = {
        {QFile::encodeName(path_), 0},
        {QFile::encodeName(dir_.filePath("link-to-file")), 0},
        {fifo, BXUSB_ERROR_SIMULATION},
        {QFile::encodeName(dir_.filePath("link-to-fifo")), BXUSB_ERROR_SIMULATION},
        {QFile::encodeName(dir_.path()), BXUSB_ERROR_SIMULATION},
        {"/dev/null", BXUSB_ERROR_SIMULATION},
        {"/dev/zero", BXUSB_ERROR_SIMULATION},
        {socketPath, BXUSB_ERROR_SIMULATION},
    };
    std::signal(SIGALRM, Watchdog);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        setenv(BXUSB_SIMULATION_VARIABLE, c.path.constData(), 1);
        alarm(1);
        EXPECT_EQ(Read(), c.status);
        alarm(0);
        EXPECT_EQ(word_, c.status == 0 ? 0x00FF : kUntouched);
    }
    std::signal(SIGALRM, SIG_DFL);
    close(listening);
}

TEST_F(BXUSBStandIn, EveryWriteIsSeenAtTheNextCall) {
    Simulate("inputs=1\n");
    EXPECT_EQ(Read(), 0u);
    EXPECT_EQ(word_, 1);
    Simulate("inputs=0x8000\n");
    EXPECT_EQ(Read(), 0u);
    EXPECT_EQ(word_, 0x8000);
    Simulate("inputs=0\nstatus=2\n");
    EXPECT_EQ(Read(), 2u);
    // Rewrites in place of the same size, quicker than any filesystem's clock step.
    for (const char* value : {"0x0001", "0x0002", "0x0003"}) {
        Simulate(QByteArray("inputs=") + value + '\n');
        EXPECT_EQ(Read(), 0u);
        EXPECT_EQ(word_, QByteArray(value).toUShort(nullptr, 16));
    }
}

// The number of bytes this process has read from files.
qint64 BytesRead() {
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

// A file whose times are older than a filesystem's clock step is answered from its last read
// while it stays the same file, unchanged; any change is seen at the next call all the same.
TEST_F(BXUSBStandIn, ASettledFileIsNotReadAgainYetEveryChangeIsSeen) {
    const auto write = [&](const QString& name, const QByteArray& contents) {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(contents), contents.size());
    };
    const auto use = [&](const QString& name) {
        setenv(BXUSB_SIMULATION_VARIABLE, QFile::encodeName(dir_.filePath(name)).constData(), 1);
    };
    const auto path = [&](const QString& name) { return QFile::encodeName(dir_.filePath(name)); };
    // Long enough for a read of one to stand out among the bytes of the counter's own reads.
    const auto board = [](const char* digit) {
        return "#" + QByteArray(2000, '-') + "\ninputs=0x000" + digit + '\n';
    };
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) write(name, board(name));
    ASSERT_EQ(symlink(path("b").constData(), path("link").constData()), 0);
    ASSERT_EQ(mkfifo(path("fifo").constData(), 0600), 0);
    usleep(2300 * 1000);  // older than the clock step of any filesystem, 2 s

    const qint64 first = BytesRead();
    const qint64 sampling = BytesRead() - first;  // the bytes of one sampling
    use("a");
    EXPECT_EQ(Read(), 0u);
    EXPECT_EQ(word_, 0xA);
    qint64 before = BytesRead();
    for (int call = 0; call < 5; ++call) {
        EXPECT_EQ(Read(), 0u);
        EXPECT_EQ(word_, 0xA);
    }
    EXPECT_LT(BytesRead() - before - sampling, 1000) << "a settled file read again";

    // Rewritten in place at the same size.
    write("a", board("f"));
    EXPECT_EQ(Read(), 0u);
    EXPECT_EQ(word_, 0xF);
    // Replaced by another settled file of the same size.
    use("c");
    EXPECT_EQ(Read(), 0u);
    ASSERT_EQ(rename(path("d").constData(), path("c").constData()), 0);
    EXPECT_EQ(Read(), 0u);
    EXPECT_EQ(word_, 0xD);
    // A link pointed at another settled file of the same size.
    use("link");
    EXPECT_EQ(Read(), 0u);
    EXPECT_EQ(word_, 0xB);
    ASSERT_EQ(symlink(path("e").constData(), path("link.new").constData()), 0);
    ASSERT_EQ(rename(path("link.new").constData(), path("link").constData()), 0);
    EXPECT_EQ(Read(), 0u);
    EXPECT_EQ(word_, 0xE);
    // Changed by a forked child that calls the library too: the parent still sees the change.
    use("b");
    EXPECT_EQ(Read(), 0u);
    EXPECT_EQ(word_, 0xB);
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray changed = board("c");
        const int file = open(path("b").constData(), O_WRONLY | O_TRUNC);
        const bool written =
            ::write(file, changed.constData(), std::size_t(changed.size())) == changed.size();
        std::uint16_t word = 0;
        _exit(written && DIO_ReadAll(-3, &word) == 0 && word == 0xC ? 0 : 1);
    }
    int childStatus = -1;
    ASSERT_EQ(waitpid(child, &childStatus, 0), child);
    EXPECT_EQ(childStatus, 0);
    EXPECT_EQ(Read(), 0u);
    EXPECT_EQ(word_, 0xC);
    // Replaced by a FIFO, then removed: answered at once with status 3.
    use("f");
    EXPECT_EQ(Read(), 0u);
    EXPECT_EQ(word_, 0xF);
    ASSERT_EQ(rename(path("fifo").constData(), path("f").constData()), 0);
    std::signal(SIGALRM, Watchdog);
    alarm(1);
    EXPECT_EQ(Read(), BXUSB_ERROR_SIMULATION);
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
    ASSERT_EQ(unlink(path("f").constData()), 0);
    EXPECT_EQ(Read(), BXUSB_ERROR_SIMULATION);

    // A file written just now is read at every call.
    use("a");
    before = BytesRead();
    EXPECT_EQ(Read(), 0u);
    EXPECT_GT(BytesRead() - before - sampling, 2000) << "the counter misses the library's reads";
}

TEST_F(BXUSBStandIn, SelectorsAndArguments) {
    Simulate("inputs=5\n");
    EXPECT_EQ(Read(-3), 0u);
    EXPECT_EQ(Read(0), 0u);
    EXPECT_EQ(Read(1), BXUSB_ERROR_NO_DEVICE);
    EXPECT_EQ(Read(-1), BXUSB_ERROR_NO_DEVICE);
    EXPECT_EQ(DIO_ReadAll(-3, nullptr), BXUSB_ERROR_INVALID_ARGUMENT);
}

// Damaged variants of good files never crash the library (run under the sanitizers in CI).
TEST_F(BXUSBStandIn, DamagedFilesNeverCrash) {
    const QByteArray seeds[] = {"inputs = 0b1000000000000001\nstatus = 0\n",
                                "# c\ninputs=0xFFFF\r\nstatus=4294967295\n"};
    QRandomGenerator random(1234);
    for (int round = 0; round < 1000; ++round) {
        QByteArray text = seeds[round % 2];
        const int edits = 1 + random.bounded(4);
        for (int e = 0; e < edits && !text.isEmpty(); ++e) {
            const int at = random.bounded(text.size());
            switch (random.bounded(3)) {
                case 0:
                    text[at] = char(random.bounded(256));
                    break;
                case 1:
                    text.remove(at, 1 + random.bounded(3));
                    break;
                default:
                    text.insert(at, char(random.bounded(256)));
                    break;
            }
        }
        Simulate(text);
        const std::uint32_t status = Read();
        if (status == 0) {
            EXPECT_NE(word_, kUntouched) << text.toStdString();
        }
    }
}

}  // namespace
