#include "pollix/inputmonitor.h"

#include <cstdlib>

#include "translations/catalogue.h"

namespace {
constexpr std::int32_t kAnyDevice = -3;  // leaves the choice of the board to the library

QString InputDigits(const TInputReading& reading) {
    return FormatBits(reading.Inputs, 16);
}

QString ErrorText(const TInputReading& reading) {
    //: %1 is the error code that the USB library's function DIO_ReadAll answered
    return Catalogue::translate("Pollix", "Error %1 from DIO_ReadAll.")
        .arg(QString::number(reading.Status));
}
}  // namespace

QString FormatBits(std::uint32_t value, std::uint32_t minimum) {
    std::uint32_t count = 0;
    for (std::uint32_t rest = value; rest != 0 || count == 0; rest >>= 1) ++count;
    if (count < minimum) count = minimum;
    QString digits(count, QLatin1Char('0'));
    for (std::uint32_t i = count; i-- > 0 && value != 0; value >>= 1)
        if (value & 1u) digits[i] = QLatin1Char('1');
    return digits;
}

TInputMonitor::TInputMonitor(TDIOReadAll readAll, TClock clock)
    : readAll_(std::move(readAll)), clock_(std::move(clock)) {}

std::optional<TInputChange> TInputMonitor::Poll() {
    std::uint16_t inputs = 0;
    const std::uint32_t status = readAll_(kAnyDevice, &inputs);
    const TInputReading reading{status, status == 0 ? inputs : std::uint16_t(0)};
    if (last_ && *last_ == reading) return std::nullopt;
    last_ = reading;
    return TInputChange{clock_(), reading};
}

QStringList ReadingLines(const TInputReading& reading) {
    if (reading.Status != 0) return {ErrorText(reading)};
    //: Above the sixteen digits of the inputs: the leftmost digit is input 15
    return {Catalogue::translate("Pollix", "input 15 on left"), InputDigits(reading)};
}

QString FormatTimestamp(const QDateTime& time) {
    const int offset = time.offsetFromUtc();
    const int seconds = std::abs(offset);
    QString text = time.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) +
                   QLatin1Char(offset < 0 ? '-' : '+') +
                   QStringLiteral("%1:%2")
                       .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                       .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
    // ISO 8601 has no seconds in an offset; a zone whose offset has them (a local mean time)
    // gets them all the same, so that the time names the right instant.
    if (seconds % 60 != 0) text += QStringLiteral(":%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QString ConsoleLine(const TInputChange& change) {
    const TInputReading& reading = change.Reading;
    return FormatTimestamp(change.Time) + QLatin1Char(' ') +
           (reading.Status != 0 ? ErrorText(reading) : InputDigits(reading)) + QLatin1Char('\n');
}

// The log is read by scripts: its header and lines are the same in every language.
QByteArray CsvHeader() {
    return QByteArrayLiteral("time,inputs,hex,status\n");
}

QByteArray CsvLine(const TInputChange& change) {
    const TInputReading& reading = change.Reading;
    QByteArray line = FormatTimestamp(change.Time).toLatin1() + ',';
    if (reading.Status == 0)
        line += InputDigits(reading).toLatin1() + ",0x" +
                QByteArray::number(reading.Inputs, 16).toUpper().rightJustified(4, '0');
    else
        line += ',';
    return line + ',' + QByteArray::number(reading.Status) + '\n';
}
