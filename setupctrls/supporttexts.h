#pragma once

#include <QByteArray>
#include <QString>

// The texts of the help and technical-support windows and the main window's heading, in the
// user's language: the names are inserted into translated sentences.

struct THelpTextValues {
    QString companyName;
    QString cardName;
    bool series = false;  // the card is named as a series
    bool multiPort = false;
    bool listsCards = false;  // an installed-cards window is offered under File
};

// The main window's heading: the card's settings program, or that no card was found.
QString SettingsProgramTitle(const QString& cardName, bool series);
QString NoCardFoundTitle(const QString& cardName, bool series);

// The File menu's entry that shows the installed-cards window.
QString InstalledCardsEntry(const QString& cardName);

// The help text as rich text (RTF, code page 1252). The values are text, never markup: `\`,
// `{` and `}` are escaped and characters beyond ASCII written as RTF Unicode escapes, so that
// any name reads as written, on one line (see OneLine).
QByteArray HelpText(const THelpTextValues& values);

// A name as it shows on one line: each line break (CR LF, CR, LF, U+2028, U+2029) becomes one
// space; other control characters but the tab, which no window can show, are dropped.
QString OneLine(const QString& text);

// The technical-support text; CallHow is inserted unchanged.
QString SupportText(const QString& companyName, const QString& callHow);
