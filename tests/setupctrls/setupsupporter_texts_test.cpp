// The help text's bytes, what the rich-text box makes of them, and the support text.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTranslator>
#include <vector>

#include "platform/rtfreader.h"
#include "setupctrls/supporttexts.h"

namespace {

// The expected start of the text, up to the point where the names go in. It ends inside an open
// bold group, "{\b ", which the first brace of kBody closes, so the names and " Settings Program"
// are all bold. The colour table gives \cf0 dark grey, \cf1 yellow, \cf2 blue and \cf3 red. Sizes
// are in half points, so \fs32 is 16 points.
const QByteArray kHead =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
    "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;"
    "\\red64\\green64\\blue"
    "255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
// The part common to all variants. The outer group stays open at its end, so a test adds the
// optional paragraphs and then the closing "}". \fs24 is 12 points.
const QByteArray kBody =
    " Settings Program}\\par\\par\\fs24\r\n"
    "This program will help you configure the option jumpers and settings associated with this "
    "product. You should have the product in-hand when first using this program.\\par\\par\r\n"
    "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and switches."
    "\\par\\par\r\n"
    "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on standard "
    "and optional features of the product family.\\par\\par\r\n"
    "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that require "
    "actually controlling the hardware device. Run this settings program again once the card is "
    "installed. Repeat the {\\cf1 setup circles} (using the same settings) to configure this "
    "program, then perform the {\\cf3 calibration circles}.\\par\\par\r\n"
    "Mouse over the highlight circles to see configuration or information popups for {\\cf1 "
    "setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to make its popup "
    "remain on-screen. You can have all or as many of these popups onscreen at the same time as "
    "you desire.\\par\\par\r\n";
// The two spaces after \emdash are needed: the first ends the control word and is swallowed, the
// second is the one that shows after the dash.
const QByteArray kNote =
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
    "configuration options for each port are handled identically; this program only shows the "
    "setup once, but you need to perform this setup for each group of options on your device."
    "\\par\\par\r\n";

// Compares whole byte strings, so a changed space or line break in the markup fails here even if
// it would look the same on screen.
TEST(SupportTexts, HelpTextOfTheBoardDescription) {
    const QByteArray text =
        HelpText({"BREXO", "USB-TR16-LX", true, /*multiPort*/ false, /*listsCards*/ false});
    EXPECT_EQ(text, kHead + "BREXO USB-TR16-LX Series" + kBody + "}");
}

// The note comes before the card list, both come after the body, and the final brace closes the
// document. With the series flag off, "Series" and the space before it disappear.
TEST(SupportTexts, HelpTextWithNoteAndCardList) {
    const QByteArray text = HelpText({"BREXO", "CARD-B", false, true, true});
    EXPECT_EQ(text, kHead + "BREXO CARD-B" + kBody + kNote +
                        "To see a list of CARD-B cards installed, click \"Display CARD-B Cards "
                        "Installed\" under the File menu.\\par\\par\r\n}");
}

// Checked through the reader and not by bytes: what counts is that the characters come out again,
// not how they are escaped.
TEST(SupportTexts, NamesBeyondAsciiReadAsWritten) {
    QTextDocument document;
    LoadRtf(document, HelpText({QString::fromUtf8("Brexø"), QString::fromUtf8("Kärte€"), false,
                                false, false}));
    EXPECT_TRUE(document.toPlainText().startsWith(QString::fromUtf8("Brexø Kärte€ Settings")));
}

// Names are text, never markup: whatever they hold comes out of the help text as written, all
// of it in the bold heading, and the rest of the text follows unharmed. A line break becomes a
// space, so the name stays on the heading's line.
TEST(SupportTexts, AnyNameReadsAsWritten) {
    // Each name with the text it must show as. Left unescaped, "}" would end the bold group early,
    // "\par" would break the line, "\'41" would read as the letter A and a lone "\" would swallow
    // what follows it. The emoji lies outside the 16-bit range and takes two QChars. A "\r\n" pair
    // becomes one space, a single "\r", "\n", U+2028 or U+2029 one space each, and the bell
    // character is dropped.
    const struct {
        QString name;
        QString shown;
    } cases[] = {
        {"A}B", "A}B"},
        {"C:\\par X\\b1", "C:\\par X\\b1"},
        {"{\\rtf1 x}", "{\\rtf1 x}"},
        {"\\", "\\"},
        {"a{{b}}\\'41", "a{{b}}\\'41"},
        {"tab\tname", "tab\tname"},
        {QString::fromUtf8("Kärte € 😀 ✓"), QString::fromUtf8("Kärte € 😀 ✓")},
        {"line\r\nbreak", "line break"},
        {"cr\rlf\nls" + QString(QChar(0x2028)) + "ps" + QChar(0x2029) + "end", "cr lf ls ps end"},
        {"bell\a", "bell"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QTextDocument document;
        LoadRtf(document, HelpText({"BREXO", c.name, true, false, true}));
        const QString heading = "BREXO " + c.shown + " Series Settings Program";
        const QString plain = document.toPlainText();
        // The heading must be followed at once by the empty line and the next paragraph, which
        // shows that the name has not eaten or added any markup behind it.
        EXPECT_TRUE(plain.startsWith(heading + "\n\nThis program will help"))
            << plain.left(80).toStdString();
        // The name appears twice more in the card list sentence, outside the bold heading, so it
        // must be escaped there too.
        EXPECT_TRUE(plain.contains("To see a list of " + c.shown +
                                   " cards installed, click \"Display " + c.shown +
                                   " Cards Installed\" under the File menu."));
        // charFormat() describes the character before the cursor, so character i is read from
        // position i + 1. Checking every position catches a name that ends the bold group halfway.
        QTextCursor cursor(&document);
        for (int i = 0; i < heading.size(); ++i) {
            cursor.setPosition(i + 1);
            EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold) << "at " << i;
        }
    }
}

// Returns the format of the first character of the first place where text occurs. A text that is
// not found is reported, and the cursor then stands at 0. EXPECT is used because ASSERT works only
// in functions that return nothing.
QTextCharFormat FormatAt(QTextDocument& document, const QString& text) {
    const int at = document.toPlainText().indexOf(text);
    EXPECT_GE(at, 0) << text.toStdString();
    QTextCursor cursor(&document);
    cursor.setPosition(at + 1);
    return cursor.charFormat();
}

TEST(SupportTexts, HelpTextReadsAsHeadingAndColouredWords) {
    QTextDocument document;
    LoadRtf(document, HelpText({"BREXO", "USB-TR16-LX", true, true, false}));
    const QString plain = document.toPlainText();
    EXPECT_TRUE(plain.startsWith("BREXO USB-TR16-LX Series Settings Program\n\nThis program"));
    // The dash is followed by exactly one space, although the markup has two.
    EXPECT_TRUE(plain.contains(QString("option group ") + QChar(0x2014) + " the"));

    const QTextCharFormat heading = FormatAt(document, "BREXO USB-TR16-LX Series");
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    // \fs32 in half points gives 16 points.
    EXPECT_DOUBLE_EQ(heading.fontPointSize(), 16);
    EXPECT_EQ(heading.foreground().color(), QColor(64, 64, 64));

    struct Word {
        QString text;
        QColor color;
        bool bold;
    };
    // Only the first character of each entry is looked at, so an entry may run on into plain text.
    // "features, and" does so on purpose: "features" alone would first be found in the sentence
    // about the blue circles, where it is not coloured. The words that open a sentence are bold,
    // those inside one are only coloured.
    const Word words[] = {{"Yellow circles", QColor(255, 255, 64), true},
                          {"Blue circles", QColor(64, 64, 255), true},
                          {"Red circles", QColor(255, 64, 64), true},
                          {"setup circles", QColor(255, 255, 64), false},
                          {"calibration circles", QColor(255, 64, 64), false},
                          {"features, and", QColor(64, 64, 255), false}};
    for (const Word& word : words) {
        const QTextCharFormat format = FormatAt(document, word.text);
        EXPECT_EQ(format.foreground().color(), word.color) << word.text.toStdString();
        EXPECT_EQ(format.fontWeight() == QFont::Bold, word.bold) << word.text.toStdString();
        EXPECT_DOUBLE_EQ(format.fontPointSize(), 12) << word.text.toStdString();
    }
    EXPECT_EQ(FormatAt(document, "This program").fontFamilies().toStringList(),
              QStringList{"Verdana"});
}

// In Chinese, from the catalogue the programs carry, each coloured sentence reads as translated,
// every character in its colour and weight: the coloured words are translated like the sentences
// around them and must be escaped like them, or the rich-text box shows each one's UTF-8 bytes as
// code page 1252 ("é»„è‰²åœ†åœˆ" for 黄色圆圈).
TEST(SupportTexts, TranslatedColouredWordsReadAsWrittenInTheirColours) {
    // Has to be installed before HelpText is called, since the text is translated while it is put
    // together. It is removed at the end because it acts on the whole application, and the other
    // tests compare English text.
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(":/translations/usbtr16_zh_CN.qm")));
    QCoreApplication::installTranslator(&chinese);

    struct Style {
        QColor color;
        bool bold;
    };
    // source is the English key, looked up in the same "SupportTexts" context as the sentences.
    struct Word {
        const char* source;
        Style style;
    };
    // The colour and weight of the text around the coloured words, as set by \cf0.
    const Style plain{QColor(64, 64, 64), false};
    const QColor yellow(255, 255, 64), blue(64, 64, 255), red(255, 64, 64);
    // %1 stands for words[0], %2 for words[1] and so on. A translation may put the placeholders in
    // another order, so a word is found by the number and not by its place in the sentence.
    const struct {
        const char* sentence;
        std::vector<Word> words;
    } sentences[] = {
        {"%1 provide information on configuring jumpers and switches.",
         {{"Yellow circles", {yellow, true}}}},
        {"%1 are informational only. They provide information on standard and optional features "
         "of the product family.",
         {{"Blue circles", {blue, true}}}},
        {"%1 handle calibration and types of configuration that require actually controlling the "
         "hardware device. Run this settings program again once the card is installed. Repeat the "
         "%2 (using the same settings) to configure this program, then perform the %3.",
         {{"Red circles", {red, true}},
          {"setup circles", {yellow, false}},
          {"calibration circles", {red, false}}}},
        {"Mouse over the highlight circles to see configuration or information popups for %1, %2, "
         "and %3. Click a highlight circle to make its popup remain on-screen. You can have all or "
         "as many of these popups onscreen at the same time as you desire.",
         {{"setup", {yellow, false}}, {"features", {blue, false}}, {"calibration", {red, false}}}},
        {"%1 Make sure to set the jumpers for each option group \u2014 the configuration options "
         "for each port are handled identically; this program only shows the setup once, but you "
         "need to perform this setup for each group of options on your device.",
         {{"Note:", {plain.color, true}}}},
    };
    QTextDocument document;
    LoadRtf(document, HelpText({"BREXO", "USB-TR16-LX", true, /*multiPort*/ true, false}));

    static const QRegularExpression kPlaceholder(QStringLiteral("%([1-9])"));
    for (const auto& sentence : sentences) {
        const QString source = QString::fromUtf8(sentence.sentence);
        const QString translated = QCoreApplication::translate("SupportTexts", sentence.sentence);
        SCOPED_TRACE(translated.toStdString());
        // translate() returns the source when the catalogue has no entry, so an equal text means a
        // missing translation. Without this check the test could pass in English.
        ASSERT_NE(translated, source);
        // The paragraph as it must read, and each of its characters' style.
        QString expected;
        // Kept parallel to expected: one style for each QChar, so styles[i] belongs to
        // expected[i].
        std::vector<Style> styles;
        qsizetype from = 0;
        // Each round adds the plain text since the last placeholder and then the translated word.
        // For a sentence starting with "%1", the first round has from = 0 and start 0, adds an
        // empty text and the word, and sets from to 2, just behind the placeholder.
        for (auto match = kPlaceholder.globalMatch(translated); match.hasNext();) {
            const auto placeholder = match.next();
            // captured(1) is the digit, so "2" gives index 1. at() throws if a translation uses a
            // number that has no word, where [] would read past the end.
            const Word& word = sentence.words.at(placeholder.captured(1).toInt() - 1);
            const QString text = translated.mid(from, placeholder.capturedStart() - from);
            const QString shown = QCoreApplication::translate("SupportTexts", word.source);
            ASSERT_NE(shown, QString::fromUtf8(word.source));
            expected += text + shown;
            styles.insert(styles.end(), text.size(), plain);
            styles.insert(styles.end(), shown.size(), word.style);
            from = placeholder.capturedEnd();
        }
        // The rest after the last placeholder. If there was no placeholder, from is still 0 and
        // this is the whole sentence.
        expected += translated.mid(from);
        styles.insert(styles.end(), translated.size() - from, plain);

        // The paragraph is looked for by its full text, so its place in the document does not
        // matter. A single wrongly decoded character leaves no match, and the walk ends on an
        // invalid block.
        QTextBlock block = document.begin();
        while (block.isValid() && block.text() != expected) block = block.next();
        ASSERT_TRUE(block.isValid()) << "no paragraph reads\n"
                                     << expected.toStdString() << "\nin\n"
                                     << document.toPlainText().toStdString();
        QTextCursor cursor(block);
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // Positions count from the start of the document, so the block's own position is
            // added. The extra 1 is there because the format is that of the character before the
            // cursor.
            cursor.setPosition(block.position() + int(i) + 1);
            const QTextCharFormat format = cursor.charFormat();
            EXPECT_EQ(format.foreground().color(), styles[i].color) << "at " << i;
            EXPECT_EQ(format.fontWeight() == QFont::Bold, styles[i].bold) << "at " << i;
        }
    }
    QCoreApplication::removeTranslator(&chinese);
}

// The call times are put in as given, between "call us" and "for any". Paragraphs are separated by
// "\r\n\r\n" here, which the memo shows as one empty line.
TEST(SupportTexts, SupportTextNamesTheCompanyTwiceWithCallHowUnchanged) {
    const QString callHow = "between 8 am and 5 pm Pacific Time at (800) 555-0100";
    EXPECT_EQ(SupportText("BREXO", callHow),
              "There are several ways to get technical support. First and fastest is to skim the "
              "relevant sections of the manual. However, some questions require personal "
              "assistance, and BREXO stands ready to provide that help. You can call us "
              "between 8 am and 5 pm Pacific Time at (800) 555-0100 for any of your product "
              "questions.\r\n\r\nIn order to provide the best and fastest support possible, we ask "
              "that you be at your computer when you call, and have the BREXO product manual and "
              "Software Master CD at hand.");
    // Once in the sentence about help and once before "product manual".
    EXPECT_EQ(SupportText("BREXO", callHow).count("BREXO"), 2);
}

}  // namespace
