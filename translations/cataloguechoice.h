#pragma once

#include <QString>
#include <QStringList>

// The locale variables that name the user's languages, as the C library reads them.
struct TLocaleVariables {
    QString language;    // LANGUAGE: a list by preference, "de:fr"
    QString lcAll;       // LC_ALL
    QString lcMessages;  // LC_MESSAGES
    QString lang;        // LANG
};

// The variables of this process's environment.
TLocaleVariables EnvironmentLocaleVariables();

// Of the catalogues' languages ("de", "zh_CN"), the one the user's languages choose; empty when
// the texts stay the source texts (English).
//
// The user's languages are read as the C library reads them: the locale of messages is the first
// of LC_ALL, LC_MESSAGES and LANG that is set; when it is C or POSIX, or none is set, the texts
// stay English and LANGUAGE is not read (LC_ALL=C asks for the plain output). Otherwise the list
// in LANGUAGE, or else (LANGUAGE unset, or naming nothing) that locale, is tried in order: an
// English, C or POSIX entry keeps the source texts; an entry of a language with a catalogue in the
// same script chooses it, the one of its own territory where there are several (de_AT chooses de,
// zh_SG zh_CN; zh_TW, written in Traditional characters, does not); any other entry is passed over
// for the next.
QString ChosenCatalogue(const TLocaleVariables& variables, const QStringList& catalogues);
