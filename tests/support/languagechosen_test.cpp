// Built into every test program that also runs in other languages: a run meant for a language
// must get its catalogue, or it would pass in English unnoticed. The run names the language on
// the command line, --expect-language=de, apart from the environment that is to choose it; run
// without, the expected language is the one the environment asks for.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "tests/support/qtprinters.h"
#include "tests/support/testarguments.h"
#include "translations/catalogue.h"

namespace {

// The language the environment asks for first, as the C library reads it: LANGUAGE's first
// entry, else the first locale variable set; "de_DE.UTF-8" is "de_DE".
QString AskedLanguage() {
    QString asked = qEnvironmentVariable("LANGUAGE").section(u':', 0, 0);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (asked.isEmpty()) asked = qEnvironmentVariable(variable);
    return asked.section(u'.', 0, 0).section(u'@', 0, 0);
}

QString ExpectedLanguage() {
    const QString expected = TestArgument(QStringLiteral("expect-language"));
    return expected.isEmpty() ? AskedLanguage() : expected;
}

TEST(LanguageChosen, IsTheOneTheRunIsMeantFor) {
    const QLocale expected(ExpectedLanguage());
    const bool source =
        expected.language() == QLocale::English || expected.language() == QLocale::C;
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (source) {
        EXPECT_EQ(Catalogue::Language(), "");
        EXPECT_EQ(cancel, "Cancel");
        return;
    }
    EXPECT_EQ(QLocale(Catalogue::Language()).name(), expected.name());
    // Qt's own catalogue comes with ours: the standard dialogs' buttons speak the language too.
    EXPECT_NE(cancel, "Cancel");
}

}  // namespace
