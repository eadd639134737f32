#pragma once

#include <QByteArray>
#include <QString>

// The texts of the help and technical-support windows.

struct THelpTextValues {
    QString companyName;
    QString cardName;
    QString seriesSuffix;  // " Series" or empty
    bool multiPort = false;
    bool listsCards = false;  // an installed-cards window is offered under File
};

// The help text as rich text (RTF, code page 1252). Characters beyond ASCII in the values are
// written as RTF Unicode escapes, so that any name reads as written.
QByteArray HelpText(const THelpTextValues& values);

// The technical-support text; CallHow is inserted unchanged.
QString SupportText(const QString& companyName, const QString& callHow);
