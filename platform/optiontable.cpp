#include "platform/optiontable.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

namespace {

constexpr int kLineColumns = 79;
constexpr qsizetype kIndent = 2;

// The East Asian Wide and Fullwidth blocks of Unicode, which terminals give two columns.
constexpr std::pair<char32_t, char32_t> kWideRanges[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD}};

bool IsWide(char32_t c) {
    return std::any_of(std::begin(kWideRanges), std::end(kWideRanges),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// Whether the character just before or just after the position is wide.
bool WideAround(QStringView text, qsizetype at) {
    const qsizetype before =
        at >= 2 && text[at - 1].isLowSurrogate() && text[at - 2].isHighSurrogate() ? 2 : 1;
    const qsizetype after = at + 1 < text.size() && text[at].isHighSurrogate() ? 2 : 1;
    return TerminalColumns(text.sliced(at - before, before)) == 2 ||
           (at < text.size() && TerminalColumns(text.sliced(at, after)) == 2);
}

// The positions where a line may end: after a space, and where Unicode's line breaking allows a
// break beside a wide character; the end of the text is one.
std::vector<qsizetype> BreakPoints(const QString& text) {
    std::vector<qsizetype> points;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        if (at == text.size() || text[at - 1].isSpace() || WideAround(text, at))
            points.push_back(at);
    return points;
}

// The text, which has no line breaks, in lines of at most `width` columns, without the spaces
// where they break; an empty text is one empty line. A word wider than that is cut where the
// width ends.
QStringList Wrap(const QString& text, int width) {
    QStringList lines;
    const std::vector<qsizetype> points = BreakPoints(text);
    auto point = points.begin();
    for (qsizetype start = 0; start < text.size();) {
        while (point != points.end() && *point <= start) ++point;
        qsizetype end = start, next = start;
        for (; point != points.end(); ++point) {
            qsizetype lineEnd = *point;
            while (lineEnd > start && text[lineEnd - 1].isSpace()) --lineEnd;
            if (TerminalColumns(QStringView(text).sliced(start, lineEnd - start)) > width) break;
            end = lineEnd;
            next = *point;
        }
        if (next == start) {
            while (next < text.size() &&
                   TerminalColumns(QStringView(text).sliced(start, next + 1 - start)) <= width)
                ++next;
            end = next = std::max(next, start + 1);
        }
        lines << text.sliced(start, end - start);
        start = next;
    }
    if (lines.isEmpty()) lines << QString();
    return lines;
}

}  // namespace

int TerminalColumns(QStringView text) {
    int columns = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        columns += IsWide(c) ? 2 : 1;
    }
    return columns;
}

QString WrapParagraphs(const QString& text) {
    QString wrapped;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        wrapped += Wrap(paragraph, kLineColumns).join(QLatin1Char('\n')) + QLatin1Char('\n');
    return wrapped;
}

QString OptionTable(const std::vector<TOptionTableRow>& rows) {
    int namesColumns = 0;
    for (const TOptionTableRow& row : rows)
        namesColumns = std::max(namesColumns, TerminalColumns(row.Names));
    const int descriptionColumn = int(kIndent) + namesColumns + 2;
    QString table;
    for (const TOptionTableRow& row : rows) {
        QStringList lines;
        // A line break in a description starts a new line of the column.
        for (const QString& paragraph : row.Description.split(QLatin1Char('\n')))
            lines << Wrap(paragraph, kLineColumns - descriptionColumn);
        QString names = row.Names;
        for (const QString& line : lines) {
            table +=
                QString(kIndent, QLatin1Char(' ')) + names +
                QString(descriptionColumn - kIndent - TerminalColumns(names), QLatin1Char(' ')) +
                line + QLatin1Char('\n');
            names.clear();
        }
    }
    return table;
}
