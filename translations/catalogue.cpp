/*
 * Picks one language from the environment and the carried files, loads its translators once, and
 * answers text lookups from them. Choose does the loading and Chosen keeps the result, which the
 * public functions share. Lookups go through the application object when there is one, and
 * straight to the program's own translator before that.
 */
#include "translations/catalogue.h"

#include "translations/cataloguechoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

constexpr char kCatalogueFolder[] = ":/translations";
constexpr char kCatalogueName[] = "usbtr16";

struct TChosenCatalogues {
    std::unique_ptr<QTranslator> Own;
    std::unique_ptr<QTranslator> Qt;
};

// The languages of the catalogues carried in the program: "de", "zh_CN".
QStringList CarriedLanguages() {
    const QString prefix = QString::fromLatin1(kCatalogueName) + u'_';
    QStringList languages;
    // "usbtr16_de.qm" loses its prefix and the three characters of ".qm", leaving "de".
    for (const QString& file : QDir(QString::fromLatin1(kCatalogueFolder))
                                   .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}

TChosenCatalogues Choose() {
    TChosenCatalogues chosen;
    const QString language = ChosenCatalogue(EnvironmentLocaleVariables(), CarriedLanguages());
    if (language.isEmpty()) return chosen;
    auto own = std::make_unique<QTranslator>();
    // Without the program's own catalogue Qt's is not loaded either, so dialogs and program texts
    // do not differ in language.
    if (!own->load(QString::fromLatin1(kCatalogueName) + u'_' + language,
                   QString::fromLatin1(kCatalogueFolder)))
        return chosen;
    chosen.Own = std::move(own);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        chosen.Qt = std::move(qt);
    return chosen;
}

const TChosenCatalogues& Chosen() {
    // Loaded at the first call and kept until exit: later changes to the environment have no
    // effect, and the installed pointers stay valid.
    static const TChosenCatalogues chosen = Choose();
    return chosen;
}

}  // namespace

QString Catalogue::translate(const char* context, const char* sourceText,
                             const char* disambiguation) {
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, sourceText, disambiguation);
    QString text;
    if (const QTranslator* own = Chosen().Own.get())
        text = own->translate(context, sourceText, disambiguation);
    // A null result means the catalogue lacks the text.
    return text.isNull() ? QString::fromUtf8(sourceText) : text;
}

void Catalogue::InstallInApplication() {
    const TChosenCatalogues& chosen = Chosen();
    // Qt searches the translator installed last first, so the program's own texts win over Qt's.
    if (chosen.Qt) QCoreApplication::installTranslator(chosen.Qt.get());
    if (chosen.Own) QCoreApplication::installTranslator(chosen.Own.get());
}

QString Catalogue::Language() {
    const QTranslator* own = Chosen().Own.get();
    return own ? own->language() : QString();
}
