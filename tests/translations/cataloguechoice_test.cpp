// Which catalogue the locale variables choose, the variables given, not read from the process.
#include <gtest/gtest.h>

#include "translations/cataloguechoice.h"

namespace {

// One row of a table, filled by position in this order. An empty string in the first four members
// stands for a variable without a value.
struct Case {
    const char* language;  // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* chosen;  // empty: the source texts
};

// Runs the rows one after another. EXPECT_EQ does not stop the test, so one run reports every row
// that fails, and the appended variables tell which row it was.
void ExpectChoices(const QStringList& catalogues, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const TLocaleVariables variables{QString::fromUtf8(c.language), QString::fromUtf8(c.lcAll),
                                         QString::fromUtf8(c.lcMessages),
                                         QString::fromUtf8(c.lang)};
        // As a std::string the result is compared by content, and a null QString counts as empty,
        // the same as a choice of the source texts.
        EXPECT_EQ(ChosenCatalogue(variables, catalogues).toStdString(), c.chosen)
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages
            << " LANG=" << c.lang;
    }
}

const QStringList kCarried = {"de", "zh_CN"};

TEST(CatalogueChoice, RegionalVariantsChooseTheirLanguagesCatalogue) {
    // The script decides before the territory: zh_SG implies the simplified script and finds
    // zh_CN, while zh_Hant_CN names the traditional one and finds nothing in spite of its CN.
    // Encoding and modifier, as in de_LU@euro, play no part, and a hyphen separates as well as an
    // underscore.
    ExpectChoices(kCarried, {
                                {"", "", "", "de_DE.UTF-8", "de"},
                                {"", "", "", "de_AT.UTF-8", "de"},
                                {"", "", "", "de_CH.UTF-8", "de"},
                                {"", "", "", "de_LU@euro", "de"},
                                {"", "", "", "zh_CN.GB18030", "zh_CN"},
                                {"", "", "", "zh_SG.UTF-8", "zh_CN"},
                                {"", "", "", "zh_MY.UTF-8", "zh_CN"},
                                {"zh", "", "", "C.UTF-8", "zh_CN"},
                                {"zh_Hans", "", "", "C.UTF-8", "zh_CN"},
                                {"zh_Hans_SG", "", "", "C.UTF-8", "zh_CN"},
                                {"zh-Hans-MY", "", "", "C.UTF-8", "zh_CN"},
                                // Traditional Chinese has no catalogue yet.
                                {"", "", "", "zh_TW.UTF-8", ""},
                                {"", "", "", "zh_HK.UTF-8", ""},
                                {"", "", "", "zh_MO.UTF-8", ""},
                                {"zh_Hant", "", "", "C.UTF-8", ""},
                                {"zh_Hant_CN", "", "", "C.UTF-8", ""},
                                {"zh_TW:zh_CN", "", "", "zh_TW.UTF-8", "zh_CN"},
                                {"", "", "", "fr_CA.UTF-8", ""},
                            });
}

// The rule goes by language and script, so that the catalogues to come are found as well.
TEST(CatalogueChoice, AmongSeveralOfALanguageTheOneOfTheTerritory) {
    // With both Chinese catalogues present, zh_HK and zh_Hant reach zh_TW by their script, though
    // neither names that territory. The two Portuguese ones share a script, so there the territory
    // has to settle it.
    ExpectChoices({"de", "es", "fr", "ja", "pt_BR", "pt_PT", "zh_CN", "zh_TW"},
                  {
                      {"", "", "", "fr_CA.UTF-8", "fr"},
                      {"", "", "", "es_MX.UTF-8", "es"},
                      {"", "", "", "ja_JP.UTF-8", "ja"},
                      {"", "", "", "pt_PT.UTF-8", "pt_PT"},
                      {"", "", "", "pt_BR.UTF-8", "pt_BR"},
                      {"", "", "", "zh_HK.UTF-8", "zh_TW"},
                      {"", "", "", "zh_SG.UTF-8", "zh_CN"},
                      {"zh_Hant", "", "", "C.UTF-8", "zh_TW"},
                  });
}

// The search ends at the first entry that has a catalogue or means the source texts: nl:en_AU:de
// passes over nl, stops at en_AU and does not reach de. Empty entries are skipped, and a list with
// nothing else, such as :::, counts as unset, so LANG=de_DE decides. A list of nl alone is set, so
// the same LANG gives nothing.
TEST(CatalogueChoice, TheListInLanguageInOrder) {
    ExpectChoices(kCarried, {
                                {"de:zh_CN", "", "", "zh_CN.UTF-8", "de"},
                                {"zh_CN:de", "", "", "de_DE.UTF-8", "zh_CN"},
                                // Languages without a catalogue are passed over.
                                {"nl:de", "", "", "nl_NL.UTF-8", "de"},
                                {"it_IT:pl:zh_CN", "", "", "it_IT.UTF-8", "zh_CN"},
                                {"xx:de", "", "", "C.UTF-8", "de"},
                                {":de:", "", "", "C.UTF-8", "de"},
                                {":::", "", "", "de_DE.UTF-8", "de"},
                                // English, of any territory, C or POSIX before: the source texts.
                                {"en:de", "", "", "de_DE.UTF-8", ""},
                                {"en_GB:de", "", "", "de_DE.UTF-8", ""},
                                {"en_US.UTF-8:zh_CN", "", "", "zh_CN.UTF-8", ""},
                                {"nl:en_AU:de", "", "", "de_DE.UTF-8", ""},
                                {"C:de", "", "", "de_DE.UTF-8", ""},
                                {"POSIX:de", "", "", "de_DE.UTF-8", ""},
                                {"C.UTF-8:zh_CN", "", "", "zh_CN.UTF-8", ""},
                                // LANGUAGE alone decides where it is set: LANG is no further entry.
                                {"nl", "", "", "de_DE.UTF-8", ""},
                                {"de", "zh_CN.UTF-8", "", "zh_CN.UTF-8", "de"},
                            });
}

// LC_ALL goes before LC_MESSAGES, and that before LANG; the first with a value settles the locale.
// So LC_ALL=en_GB keeps the source texts under LANG=de_DE.
TEST(CatalogueChoice, TheLocaleOfMessages) {
    ExpectChoices(kCarried, {
                                {"", "de_DE.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", "de"},
                                {"", "", "zh_CN.UTF-8", "de_DE.UTF-8", "zh_CN"},
                                {"", "en_GB.UTF-8", "", "de_DE.UTF-8", ""},
                                {"", "", "", "C.UTF-8", ""},
                                {"", "", "", "nl_NL.UTF-8", ""},
                                {"", "", "", "", ""},
                            });
}

// As in the C library, the C locale reads no LANGUAGE: LC_ALL=C asks for the plain output,
// whatever languages the user prefers otherwise. C.UTF-8 is a locale of its own, which does.
TEST(CatalogueChoice, TheCLocaleKeepsTheSourceTextsWhateverLanguageSays) {
    // The locale is settled from the other three variables first, and LANGUAGE counts only if the
    // result is not C or POSIX: LC_MESSAGES=C silences LANGUAGE=de in spite of LANG=de_DE. With
    // all three empty the locale is C too.
    ExpectChoices(kCarried, {
                                {"de", "C", "", "de_DE.UTF-8", ""},
                                {"de", "POSIX", "", "de_DE.UTF-8", ""},
                                {"de", "", "C", "de_DE.UTF-8", ""},
                                {"de", "", "", "C", ""},
                                {"de", "", "", "", ""},
                                {"de", "", "", "C.UTF-8", "de"},
                                {"de", "", "", "POSIX", ""},
                            });
}

}  // namespace
