#pragma once

// The texts of the code under test in the language a test runs in (LANGUAGE, LANG), so that a
// test holds in every language with a catalogue.

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <initializer_list>

#include "translations/catalogue.h"

// The catalogue's text for a source text, under the context the code gives it.
inline QString Translated(const char* context, const char* sourceText) {
    return QCoreApplication::translate(context, sourceText);
}

inline QStringList Translated(const char* context, std::initializer_list<const char*> sources) {
    QStringList texts;
    for (const char* source : sources) texts << Translated(context, source);
    return texts;
}

// A text as it shows where no accelerator is underlined, a window's caption: without its '&', and
// without the mark written after the text in Chinese and Japanese, "(&S)"; "&&" is an '&'.
inline QString WithoutAccelerator(const QString& text) {
    static const QRegularExpression kTrailingMark(QStringLiteral("\\s*\\(&[^&\\s]\\)"));
    static const QRegularExpression kSingleAmpersand(QStringLiteral("&(.)"));
    return QString(text).remove(kTrailingMark).replace(kSingleAmpersand, QStringLiteral("\\1"));
}

// Whether the texts are the source texts: no catalogue was chosen.
inline bool InSourceLanguage() {
    return Catalogue::Language().isEmpty();
}

// While it lives, every text the application translates is its source text: the translator
// installed last is asked first, and this one answers every text with itself.
class SourceTexts {
public:
    SourceTexts() { QCoreApplication::installTranslator(&identity_); }
    ~SourceTexts() { QCoreApplication::removeTranslator(&identity_); }
    SourceTexts(const SourceTexts&) = delete;
    SourceTexts& operator=(const SourceTexts&) = delete;

private:
    class Identity : public QTranslator {
    public:
        QString translate(const char*, const char* sourceText, const char*, int) const override {
            return QString::fromUtf8(sourceText);
        }
        bool isEmpty() const override { return false; }
    };
    Identity identity_;
};
