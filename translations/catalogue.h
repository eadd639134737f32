#pragma once

#include <QString>

// The programs' texts in the user's language. The catalogues are carried in the programs, one a
// language; the first of the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them) that has one is chosen, with Qt's own catalogue for the same language for the texts of
// its dialogs. Where English, the language of the source texts, comes first, or no language has
// a catalogue, nothing is loaded and every text is the source text.
namespace Catalogue {

// The translation of a source text; works before the application object exists, for --help and
// the programs that run without one. The name is the one Qt's lupdate looks for, so that the
// texts given here are collected into the catalogues like tr()'s.
QString translate(const char* context, const char* sourceText,
                  const char* disambiguation = nullptr);

// Puts the chosen catalogues into the application object, for tr() and
// QCoreApplication::translate; call once, after the object is made.
void InstallInApplication();

// The chosen catalogue's language ("de", "zh_CN"), empty when the texts are the source texts.
QString Language();

}  // namespace Catalogue
