// The reading and change unit that the window, --console and --once share, with a double in
// place of the USB library and a fixed clock: which readings count as changes, and the window
// text, console line and CSV line each gives.
#include "pollix/inputmonitor.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTimeZone>
#include <ctime>
#include <deque>
#include <vector>

#include "tests/support/qtprinters.h"

namespace {

// Answers from a queue (the last repeats) and, like a library that scribbles on failure, writes
// the answer's word even with an error status; records the selector and the word on entry.
struct FakeLibrary {
    struct Answer {
        std::uint32_t status;
        std::uint16_t word;
    };
    std::deque<Answer> answers;
    std::vector<std::pair<std::int32_t, std::uint16_t>> calls;

    TDIOReadAll Function() {
        return [this](std::int32_t device, std::uint16_t* inputs) {
            calls.emplace_back(device, *inputs);
            const Answer answer = answers.front();
            if (answers.size() > 1) answers.pop_front();
            *inputs = answer.word;
            return answer.status;
        };
    }
};

const QDateTime kTime(QDate(2025, 3, 1), QTime(10, 15, 30, 7), Qt::OffsetFromUTC, 3600);
const QString kStamp = QStringLiteral("2025-03-01T10:15:30.007+01:00");

TEST(PollixInputMonitor, SequencesGiveTheirLinesOnTheFirstReadingAndOnEveryChange) {
    struct Step {
        FakeLibrary::Answer answer;
        const char* csv;      // after the time and its comma; nullptr: no change
        const char* console;  // after the time and its space
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"steady inputs: one line",
         {{{0, 0x8001}, "1000000000000001,0x8001,0", "1000000000000001"},
          {{0, 0x8001}, nullptr, nullptr},
          {{0, 0x8001}, nullptr, nullptr}}},
        {"every change, and back",
         {{{0, 0x0000}, "0000000000000000,0x0000,0", "0000000000000000"},
          {{0, 0xFFFF}, "1111111111111111,0xFFFF,0", "1111111111111111"},
          {{0, 0x0001}, "0000000000000001,0x0001,0", "0000000000000001"},
          {{0, 0x0000}, "0000000000000000,0x0000,0", "0000000000000000"}}},
        {"an error, repeated with another word, then the recovery",
         {{{0, 0x00F0}, "0000000011110000,0x00F0,0", "0000000011110000"},
          {{7, 0x1234}, ",,7", "Error 7 from DIO_ReadAll."},
          {{7, 0x5678}, nullptr, nullptr},
          {{0, 0x00F0}, "0000000011110000,0x00F0,0", "0000000011110000"}}},
        {"one error after another, and the largest status unsigned",
         {{{2, 0}, ",,2", "Error 2 from DIO_ReadAll."},
          {{3, 0}, ",,3", "Error 3 from DIO_ReadAll."},
          {{0xFFFFFFFF, 0}, ",,4294967295", "Error 4294967295 from DIO_ReadAll."}}},
        {"inputs 0 after an error are a change",
         {{{3, 0}, ",,3", "Error 3 from DIO_ReadAll."},
          {{0, 0}, "0000000000000000,0x0000,0", "0000000000000000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLibrary library;
        for (const Step& step : c.steps) library.answers.push_back(step.answer);
        TInputMonitor monitor(library.Function(), [] { return kTime; });
        for (const Step& step : c.steps) {
            const auto change = monitor.Poll();
            if (!step.csv) {
                EXPECT_FALSE(change.has_value());
                continue;
            }
            ASSERT_TRUE(change.has_value());
            EXPECT_EQ(CsvLine(*change), (kStamp + ',' + step.csv + '\n').toLatin1());
            EXPECT_EQ(ConsoleLine(*change), kStamp + ' ' + step.console + '\n');
        }
        ASSERT_EQ(library.calls.size(), c.steps.size());
        for (const auto& [device, wordOnEntry] : library.calls) {
            EXPECT_EQ(device, -3);
            EXPECT_EQ(wordOnEntry, 0);
        }
    }
}

TEST(PollixInputMonitor, WindowLinesAreTheHeadingAndDigitsOrTheError) {
    EXPECT_EQ(ReadingLines({0, 0x8001}), QStringList({"input 15 on left", "1000000000000001"}));
    EXPECT_EQ(ReadingLines({1, 0}), QStringList{"Error 1 from DIO_ReadAll."});
    EXPECT_EQ(CsvHeader(), "time,inputs,hex,status\n");
}

TEST(PollixInputMonitor, TimestampsAreIso8601WithMillisecondsAndOffset) {
    const QDate day(2024, 12, 31);
    const QTime time(23, 59, 59, 999);
    struct Case {
        int offsetSeconds;
        const char* stamp;
    };
    const Case cases[] = {
        {0, "2024-12-31T23:59:59.999+00:00"},
        {3600, "2024-12-31T23:59:59.999+01:00"},
        {-(3 * 3600 + 1800), "2024-12-31T23:59:59.999-03:30"},
        {5 * 3600 + 45 * 60, "2024-12-31T23:59:59.999+05:45"},
        {14 * 3600, "2024-12-31T23:59:59.999+14:00"},
        // An offset with seconds keeps them: dropped, the time would name another instant.
        {5 * 3600 + 30 * 60 + 30, "2024-12-31T23:59:59.999+05:30:30"},
        {-(3600 + 5), "2024-12-31T23:59:59.999-01:00:05"},
        {-30, "2024-12-31T23:59:59.999-00:00:30"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTimestamp(QDateTime(day, time, Qt::OffsetFromUTC, c.offsetSeconds)),
                  c.stamp);
    // A zone's own time carries that zone's offset of the day: summer and winter in Berlin.
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    EXPECT_EQ(FormatTimestamp(QDateTime(QDate(2025, 7, 1), QTime(12, 0), berlin)),
              "2025-07-01T12:00:00.000+02:00");
    EXPECT_EQ(FormatTimestamp(QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0, 5), berlin)),
              "2025-01-01T00:00:00.005+01:00");
}

// The monitor's own clock is the local time, stamped with the local offset (a clock in UTC would
// show +00:00 here).
TEST(PollixInputMonitor, TheDefaultClockIsTheLocalTime) {
    qputenv("TZ", "Asia/Kolkata");
    tzset();
    TInputMonitor monitor([](std::int32_t, std::uint16_t* inputs) {
        *inputs = 1;
        return 0u;
    });
    const auto change = monitor.Poll();
    ASSERT_TRUE(change.has_value());
    const QString line = ConsoleLine(*change);
    EXPECT_TRUE(
        QRegularExpression(
            "^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\+05:30 0000000000000001\\n$")
            .match(line)
            .hasMatch())
        << line.toStdString();
}

}  // namespace
