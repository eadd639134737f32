#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "bxusb/bxusb.h"

// The one call into the maker's USB device library: DIO_ReadAll(device selector, address of the
// 16-bit input word) -> status, 0 on success. Taken as a parameter so that tests can put a
// double in its place; the program uses the library's own.
using TDIOReadAll = std::function<std::uint32_t(std::int32_t device, std::uint16_t* inputs)>;

// The value's binary digits, most significant on the left: at least one digit, at least minimum
// digits (padded with "0" on the left), more only for set bits at or above position minimum.
QString FormatBits(std::uint32_t value, std::uint32_t minimum);

// One answer of the library: status 0 with the sixteen inputs (bit n is input n), or its error
// code. The inputs of an error are 0: the library leaves the word as it was, and it was zeroed.
struct TInputReading {
    std::uint32_t Status = 0;
    std::uint16_t Inputs = 0;

    bool operator==(const TInputReading& other) const {
        return Status == other.Status && Inputs == other.Inputs;
    }
    bool operator!=(const TInputReading& other) const { return !(*this == other); }
};

// A reading that is the first or differs from the one before it, and when it was taken.
struct TInputChange {
    QDateTime Time;
    TInputReading Reading;
};

// Reads the board's inputs and tells the changes: what the window shows, the console prints and
// the log records. Changes that come and go between two readings are not seen.
class TInputMonitor {
public:
    using TClock = std::function<QDateTime()>;

    explicit TInputMonitor(TDIOReadAll readAll = DIO_ReadAll,
                           TClock clock = &QDateTime::currentDateTime);

    // Reads once (the selector -3 lets the library choose the board; the word is zeroed before
    // the call). Answers the reading when it is the first or differs from the last one.
    std::optional<TInputChange> Poll();

private:
    TDIOReadAll readAll_;
    TClock clock_;
    std::optional<TInputReading> last_;
};

// What the window shows for a reading, one entry a line: "input 15 on left" and the sixteen
// digits, or "Error N from DIO_ReadAll.".
QStringList ReadingLines(const TInputReading& reading);

// Local time in ISO 8601 with milliseconds and the offset from UTC: 2025-03-01T10:15:30.123+01:00,
// the offset's seconds too when it has any (+05:30:30).
QString FormatTimestamp(const QDateTime& time);

// A line of --console: the time, a space, the sixteen digits (input 15 first) or the error text.
QString ConsoleLine(const TInputChange& change);

// The log's CSV: the header, and a line for a change (time, the sixteen digits input 15 first,
// the word in hexadecimal, the status); an error leaves the inputs and the word empty. Both end
// with a line break.
QByteArray CsvHeader();
QByteArray CsvLine(const TInputChange& change);
