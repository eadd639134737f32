#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// One row of the options that --help lists: the option's names as typed ("-h, --help",
// "--log <FILE>") and what it does.
struct TOptionTableRow {
    QString Names;
    QString Description;
};

// The rows as a terminal shows them: the names indented by two spaces, the descriptions in a
// column of their own one space after the longest names, each row ended by a line break. A
// description is wrapped so that no line is wider than 79 columns: at spaces, and between the
// characters of scripts written without them (Chinese, Japanese) where Unicode's line breaking
// allows it, never inside a Latin word such as "--console".
QString OptionTable(const std::vector<TOptionTableRow>& rows);

// The text as lines of at most 79 columns, wrapped as the descriptions of OptionTable are; each
// line break in it is kept, and each line ends with one.
QString WrapParagraphs(const QString& text);

// The columns a text takes on a terminal: two for each wide character (East Asian ideographs,
// syllables and full-width forms), one for every other.
int TerminalColumns(QStringView text);
