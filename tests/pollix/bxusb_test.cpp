// The stand-in USB device library: no board without a simulation file; the simulated board's
// inputs and status as the file says at every call, however it was changed; bad files give an
// error status.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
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
    const QByteArray full = QByteArray("inputs=1\n#", 10) + QByteArray(4085, ' ') + '\n';
    Simulate(full);  // exactly 4096 bytes
    EXPECT_EQ(Read(), 0u);
    // Longer, with a line break at byte 4096: its first 4096 bytes alone would read as a board.
    Simulate(full + '#' + QByteArray(1318, ' ') + '\n');  // 5,416 bytes
    EXPECT_EQ(Read(), BXUSB_ERROR_SIMULATION);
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
    // A FIFO holding a whole board, its writer gone (so a read would end at once), is no board
    // file either. Its reader keeps the board in it.
    const QByteArray fifoWithABoard = QFile::encodeName(dir_.filePath("fifo-with-a-board"));
    ASSERT_EQ(mkfifo(fifoWithABoard.constData(), 0600), 0);
    const int fifoReader = open(fifoWithABoard.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fifoReader, 0);
    const int fifoWriter = open(fifoWithABoard.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fifoWriter, 0);
    const char board[] = "inputs=0x00FF\n";
    ASSERT_EQ(write(fifoWriter, board, sizeof board - 1), ssize_t(sizeof board - 1));
    close(fifoWriter);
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
        {fifoWithABoard, BXUSB_ERROR_SIMULATION},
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
    close(fifoReader);
    close(listening);
}

// Every way of changing a board file's bytes is seen by the very next call.

// The first and the second reading, of the same size, so that a write in place covers all.
constexpr char kFirstBoard[] = "inputs=0x1111\n";
constexpr char kSecondBoard[] = "inputs=0x2222\n";
constexpr std::size_t kBoardSize = sizeof kFirstBoard - 1;
static_assert(sizeof kSecondBoard == sizeof kFirstBoard);

struct Reading {
    std::uint32_t status;
    std::uint16_t word;
    bool operator==(const Reading& other) const {
        return status == other.status && word == other.word;
    }
};
std::ostream& operator<<(std::ostream& out, const Reading& reading) {
    return out << "status " << reading.status << ", inputs 0x" << std::hex << reading.word
               << std::dec;
}

Reading ReadBoard() {
    std::uint16_t word = kUntouched;
    const std::uint32_t status = DIO_ReadAll(-3, &word);
    return {status, word};
}

// The board file (board/board.txt in a folder of its own), a link to it, and spare names.
struct BoardPaths {
    std::string folder, file, fresh, link, freshLink, other;
};

// The changes use system calls only, as one runs in a forked child. Each gives 0, or the errno
// of the call that failed.
int ErrorUnless(bool done) {
    return done ? 0 : errno;
}

int WriteFile(const std::string& path, const char* text) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return errno;
    const int error =
        ErrorUnless(write(file, text, std::strlen(text)) == ssize_t(std::strlen(text)));
    close(file);
    return error;
}

// The same size and the modification time put back: the times tell nothing.
int RewriteInPlaceKeepingTheTimes(const BoardPaths& paths) {
    const int file = open(paths.file.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) return errno;
    struct stat before;
    int error = ErrorUnless(fstat(file, &before) == 0 &&
                            write(file, kSecondBoard, kBoardSize) == ssize_t(kBoardSize));
    if (!error) {
        const timespec times[2] = {before.st_atim, before.st_mtim};
        error = ErrorUnless(futimens(file, times) == 0);
    }
    close(file);
    return error;
}

int RenameANewFileOverIt(const BoardPaths& paths) {
    const int error = WriteFile(paths.fresh, kSecondBoard);
    return error ? error : ErrorUnless(rename(paths.fresh.c_str(), paths.file.c_str()) == 0);
}

int TruncateThenWrite(const BoardPaths& paths) {
    const int file = open(paths.file.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) return errno;
    const int error = ErrorUnless(ftruncate(file, 0) == 0 &&
                                  write(file, kSecondBoard, kBoardSize) == ssize_t(kBoardSize));
    close(file);
    return error;
}

// Writes through a shared mapping send no file event.
int WriteThroughASharedMapping(const BoardPaths& paths) {
    const int file = open(paths.file.c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0) return errno;
    void* mapped = mmap(nullptr, kBoardSize, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    int error = ErrorUnless(mapped != MAP_FAILED);
    if (!error) {
        std::memcpy(mapped, kSecondBoard, kBoardSize);
        error = ErrorUnless(msync(mapped, kBoardSize, MS_SYNC) == 0);
        munmap(mapped, kBoardSize);
    }
    close(file);
    return error;
}

// Only the digits, at their place in the existing file.
int PwriteTheDigits(const BoardPaths& paths) {
    const int file = open(paths.file.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) return errno;
    const off_t digits = off_t(std::strlen("inputs=0x"));
    const std::size_t length = kBoardSize - std::size_t(digits) - 1;
    const int error =
        ErrorUnless(pwrite(file, kSecondBoard + digits, length, digits) == ssize_t(length));
    close(file);
    return error;
}

int SwitchTheLinksTarget(const BoardPaths& paths) {
    const int error = WriteFile(paths.other, kSecondBoard);
    return error ? error
                 : ErrorUnless(symlink(paths.other.c_str(), paths.freshLink.c_str()) == 0 &&
                               rename(paths.freshLink.c_str(), paths.link.c_str()) == 0);
}

// A tmpfs over the board's folder, holding the new file, in a mount namespace of this process's
// own whose mounts stay private: nothing shows outside it.
int MountOverTheFolder(const BoardPaths& paths) {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", paths.folder.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
        return errno;
    return WriteFile(paths.file, kSecondBoard);
}

struct Change {
    const char* name;
    int (*apply)(const BoardPaths&);
    bool throughLink;        // the simulation file is named by the link
    bool ownMountNamespace;  // needs root; done in a forked child
};
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

// The calls before and after a change, and the change's errno.
struct Seen {
    Reading before;
    int error;
    Reading after;
};

Seen SeeChange(const Change& change, const BoardPaths& paths) {
    Seen seen{ReadBoard(), change.apply(paths), {}};
    if (seen.error == 0) seen.after = ReadBoard();
    return seen;
}

// SeeChange in a forked child, which hands back what it saw through a pipe and ends with _exit.
void SeeChangeInAChild(const Change& change, const BoardPaths& paths, Seen* seen) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const Seen childSaw = SeeChange(change, paths);
        _exit(write(pipeEnds[1], &childSaw, sizeof childSaw) == ssize_t(sizeof childSaw) ? 0 : 1);
    }
    close(pipeEnds[1]);
    const ssize_t got = read(pipeEnds[0], seen, sizeof *seen);
    close(pipeEnds[0]);
    int childStatus = -1;
    ASSERT_EQ(waitpid(child, &childStatus, 0), child);
    ASSERT_TRUE(WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0) << childStatus;
    ASSERT_EQ(got, ssize_t(sizeof *seen));
}

class BoardFileChange : public testing::TestWithParam<Change> {
protected:
    void TearDown() override { unsetenv(BXUSB_SIMULATION_VARIABLE); }
};

TEST_P(BoardFileChange, IsSeenAtTheNextCall) {
    const Change& change = GetParam();
    if (change.ownMountNamespace && geteuid() != 0)
        GTEST_SKIP() << "mounting over the board's folder needs root";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = QFile::encodeName(dir.path()).toStdString();
    const BoardPaths paths{root + "/board", root + "/board/board.txt", root + "/board/board.new",
                           root + "/link",  root + "/link.new",        root + "/other.txt"};
    ASSERT_EQ(mkdir(paths.folder.c_str(), 0755), 0);
    ASSERT_EQ(WriteFile(paths.file, kFirstBoard), 0);
    ASSERT_EQ(symlink(paths.file.c_str(), paths.link.c_str()), 0);
    // A board file has usually stood a while before it changes, its times then older than the
    // filesystem's clock step: the change must be seen all the same.
    usleep(200 * 1000);
    setenv(BXUSB_SIMULATION_VARIABLE, (change.throughLink ? paths.link : paths.file).c_str(), 1);

    Seen seen{};
    if (change.ownMountNamespace)
        ASSERT_NO_FATAL_FAILURE(SeeChangeInAChild(change, paths, &seen));
    else
        seen = SeeChange(change, paths);
    EXPECT_EQ(seen.before, (Reading{BXUSB_SUCCESS, 0x1111}));
    if (change.ownMountNamespace && seen.error == EPERM)
        GTEST_SKIP() << "no permission to mount here: " << std::strerror(seen.error);
    ASSERT_EQ(seen.error, 0) << std::strerror(seen.error);
    EXPECT_EQ(seen.after, (Reading{BXUSB_SUCCESS, 0x2222}));
}

const Change kChanges[] = {
    {"RewriteInPlaceKeepingTheTimes", RewriteInPlaceKeepingTheTimes, false, false},
    {"RenameANewFileOverIt", RenameANewFileOverIt, false, false},
    {"TruncateThenWrite", TruncateThenWrite, false, false},
    {"WriteThroughASharedMapping", WriteThroughASharedMapping, false, false},
    {"PwriteTheDigits", PwriteTheDigits, false, false},
    {"SwitchTheLinksTarget", SwitchTheLinksTarget, true, false},
    {"MountOverTheFolder", MountOverTheFolder, false, true},
};
INSTANTIATE_TEST_SUITE_P(EveryWay, BoardFileChange, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<Change>& info) {
                             return std::string(info.param.name);
                         });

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
