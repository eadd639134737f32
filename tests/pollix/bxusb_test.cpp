// The stand-in USB device library: no board without a simulation file; the simulated board's
// inputs and status as the file says, read afresh on every call; bad files give an error status.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "bxusb.h"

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
        {"inputs=0x8001", 0, 0x8001},
        {"inputs = 0b1000000000000001\n", 0, 0x8001},
        {"inputs=32769\nstatus=0\n", 0, 0x8001},
        {"# a comment\r\n\r\n\t inputs\t=\t65535 \r\n", 0, 0xFFFF},
        {"inputs=0X0\nstatus=0B0", 0, 0x0000},
        {"status=1\ninputs=0x8001", 1, kUntouched},
        {"inputs=0\nstatus=4294967295", 0xFFFFFFFF, kUntouched},
        {"inputs=0\nstatus=0xFFFFFFFF", 0xFFFFFFFF, kUntouched},
        // Malformed: no inputs, values out of range or not numbers, unknown or repeated keys.
        {"", bad, kUntouched},
        {"status=0", bad, kUntouched},
        {"inputs=65536", bad, kUntouched},
        {"inputs=0x10000", bad, kUntouched},
        {"inputs=0b10000000000000000", bad, kUntouched},
        {"inputs=0\nstatus=4294967296", bad, kUntouched},
        {"inputs=0\nstatus=99999999999999999999999", bad, kUntouched},
        {"inputs=-1", bad, kUntouched},
        {"inputs=", bad, kUntouched},
        {"inputs=0x", bad, kUntouched},
        {"inputs=0b2", bad, kUntouched},
        {"inputs=12x", bad, kUntouched},
        {"inputs=1 2", bad, kUntouched},
        {"inputs 1", bad, kUntouched},
        {"=1", bad, kUntouched},
        {"Inputs=1", bad, kUntouched},
        {"inputs=1\ninputs=2", bad, kUntouched},
        {"inputs=1\nstatus=0\nstatus=0", bad, kUntouched},
        {"inputs=1\nlevel=3", bad, kUntouched},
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
    Simulate(QByteArray("inputs=1\n#", 10) + QByteArray(4086, ' '));  // exactly 4096 bytes
    EXPECT_EQ(Read(), 0u);
    Simulate(QByteArray("inputs=1\0", 9));
    EXPECT_EQ(Read(), BXUSB_ERROR_SIMULATION);
    EXPECT_EQ(word_, kUntouched);
}

TEST_F(BXUSBStandIn, TheFileIsReadOnEveryCall) {
    Simulate("inputs=1");
    EXPECT_EQ(Read(), 0u);
    EXPECT_EQ(word_, 1);
    Simulate("inputs=0x8000");
    EXPECT_EQ(Read(), 0u);
    EXPECT_EQ(word_, 0x8000);
    Simulate("inputs=0\nstatus=2");
    EXPECT_EQ(Read(), 2u);
}

TEST_F(BXUSBStandIn, SelectorsAndArguments) {
    Simulate("inputs=5");
    EXPECT_EQ(Read(-3), 0u);
    EXPECT_EQ(Read(0), 0u);
    EXPECT_EQ(Read(1), BXUSB_ERROR_NO_DEVICE);
    EXPECT_EQ(Read(-1), BXUSB_ERROR_NO_DEVICE);
    EXPECT_EQ(DIO_ReadAll(-3, nullptr), BXUSB_ERROR_INVALID_ARGUMENT);
}

// Damaged variants of good files never crash the library (run under the sanitizers in CI).
TEST_F(BXUSBStandIn, DamagedFilesNeverCrash) {
    const QByteArray seeds[] = {"inputs = 0b1000000000000001\nstatus = 0\n",
                                "# c\ninputs=0xFFFF\r\nstatus=4294967295"};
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
