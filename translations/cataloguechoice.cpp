#include "translations/cataloguechoice.h"

#include <QLocale>

namespace {

// "de_AT.UTF-8@euro" is "de_AT": the character set and the modifier say nothing of the language.
QString WithoutCodesetAndModifier(const QString& name) {
    return name.section(u'@', 0, 0).section(u'.', 0, 0);
}

// The C locale, plain or with a character set ("C.UTF-8"), and its other name.
bool IsCLocale(const QString& name) {
    const QString base = WithoutCodesetAndModifier(name);
    return base == u"C" || base == u"POSIX";
}

// Qt's locale of an entry, which knows the script its language is written in there: zh_SG and
// zh_Hans are Simplified Chinese, zh_HK and zh_Hant Traditional.
QLocale LocaleOf(const QString& name) {
    return QLocale(WithoutCodesetAndModifier(name).replace(u'-', u'_'));
}

// The catalogue for one entry of the user's languages, or an empty text.
QString CatalogueFor(const QLocale& wanted, const QStringList& catalogues) {
    QString chosen;
    for (const QString& catalogue : catalogues) {
        const QLocale locale = LocaleOf(catalogue);
        if (locale.language() != wanted.language() || locale.script() != wanted.script()) continue;
        if (locale.territory() == wanted.territory()) return catalogue;
        if (chosen.isEmpty()) chosen = catalogue;
    }
    return chosen;
}

}  // namespace

TLocaleVariables EnvironmentLocaleVariables() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QString ChosenCatalogue(const TLocaleVariables& variables, const QStringList& catalogues) {
    QString locale;
    for (const QString* variable : {&variables.lcAll, &variables.lcMessages, &variables.lang})
        if (locale.isEmpty()) locale = *variable;
    if (locale.isEmpty() || locale == u"C" || locale == u"POSIX") return {};
    QStringList entries = variables.language.split(u':', Qt::SkipEmptyParts);
    if (entries.isEmpty()) entries = QStringList{locale};
    for (const QString& entry : entries) {
        if (IsCLocale(entry)) return {};
        const QLocale wanted = LocaleOf(entry);
        if (wanted.language() == QLocale::English) return {};
        // Qt knows no such language: the C locale stands for it.
        if (wanted.language() == QLocale::C) continue;
        const QString catalogue = CatalogueFor(wanted, catalogues);
        if (!catalogue.isEmpty()) return catalogue;
    }
    return {};
}
