#include "translations/catalogue.h"

#include <QCoreApplication>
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

bool IsSourceLanguage(const QLocale& locale) {
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

TChosenCatalogues Choose() {
    TChosenCatalogues chosen;
    // In the user's order: an English entry before any language with a catalogue keeps the
    // source texts.
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        if (IsSourceLanguage(locale)) break;
        auto own = std::make_unique<QTranslator>();
        if (!own->load(locale, QString::fromLatin1(kCatalogueName), QStringLiteral("_"),
                       QString::fromLatin1(kCatalogueFolder)))
            continue;
        chosen.Own = std::move(own);
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            chosen.Qt = std::move(qt);
        break;
    }
    return chosen;
}

const TChosenCatalogues& Chosen() {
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
    return text.isNull() ? QString::fromUtf8(sourceText) : text;
}

void Catalogue::InstallInApplication() {
    const TChosenCatalogues& chosen = Chosen();
    if (chosen.Qt) QCoreApplication::installTranslator(chosen.Qt.get());
    if (chosen.Own) QCoreApplication::installTranslator(chosen.Own.get());
}

QString Catalogue::Language() {
    const QTranslator* own = Chosen().Own.get();
    return own ? own->language() : QString();
}
