#pragma once

#include <QString>

// The programs' texts in the user's language. The catalogues are carried in the programs, one a
// language; the user's languages choose one (cataloguechoice.h), which comes with Qt's own
// catalogue of the same language for the texts of its dialogs. Where they choose none, nothing
// is loaded and every text is the source text, in English.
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
