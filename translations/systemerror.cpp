#include "translations/systemerror.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

#include <libintl.h>

#include "translations/catalogue.h"

QString SystemError(int error) {
    return QString::fromUtf8(std::strerror(error));
}

void UseCatalogueLanguageForSystemErrors() {
    const QString language = Catalogue::Language();
    if (language.isEmpty()) return;
    if (!std::setlocale(LC_MESSAGES, "")) std::setlocale(LC_MESSAGES, "C.UTF-8");
    // gettext reads LANGUAGE before the locale's name: the catalogue's language wins, as with
    // "LANGUAGE=fr:de" when only German has a catalogue.
    setenv("LANGUAGE", language.toLatin1().constData(), 1);
    bind_textdomain_codeset("libc", "UTF-8");
}
