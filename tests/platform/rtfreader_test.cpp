/*
 * Feeds RTF held in memory to LoadRtf and checks the QTextDocument it fills. Text is compared
 * through ReadPlainText; formatting goes through ExpectLooks, which loads once and has ExpectLook
 * find each piece of text and compare its characters one by one. Most tests are tables of input
 * and expected result, from single constructs to damaged, oversized and deeply nested input. The
 * last test loads into a visible text box, where it counts document changes and limits the time
 * with an alarm.
 */
#include "platform/rtfreader.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <csignal>
#include <optional>
#include <vector>

#include <unistd.h>

namespace {

// toRawText() is used because toPlainText() would turn the line separator U+2028 into a line break
// and the no-break space into a space, hiding what \line and \~ gave. Only the paragraph separator
// is replaced, so that expected texts can be written with \n.
QString ReadPlainText(const QByteArray& rtf) {
    QTextDocument document;
    LoadRtf(document, rtf);
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// What every character of Text must look like; unset fields are not checked. An invalid Color
// means the text keeps its own colour.
struct Look {
    QString text;
    std::optional<bool> bold = {};
    std::optional<double> points = {};
    std::optional<QColor> color = {};
    std::optional<QString> family = {};
};

// Only the first occurrence of the text is examined, so a Look must name text that first occurs at
// the place meant. A missing text ends this call alone; ExpectLooks goes on with the next Look.
void ExpectLook(const QTextDocument& document, const Look& look) {
    const int start = document.toPlainText().indexOf(look.text);
    ASSERT_GE(start, 0) << "missing: " << look.text.toStdString();
    for (int i = start; i < start + look.text.size(); ++i) {
        QTextCursor cursor(const_cast<QTextDocument*>(&document));
        // charFormat() gives the format of the character before the cursor. The character at index
        // 0 is therefore read from position 1.
        cursor.setPosition(i + 1);
        const QTextCharFormat format = cursor.charFormat();
        SCOPED_TRACE(look.text.toStdString() + " at " + std::to_string(i - start));
        if (look.bold) {
            EXPECT_EQ(format.fontWeight() == QFont::Bold, *look.bold);
        }
        if (look.points) {
            EXPECT_DOUBLE_EQ(format.fontPointSize(), *look.points);
        }
        if (look.color && look.color->isValid()) {
            EXPECT_EQ(format.foreground().color(), *look.color);
        } else if (look.color) {
            // The property itself must be absent. A black brush would look the same on a white
            // page but would not follow the widget's text colour.
            EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush));
        }
        if (look.family) {
            EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{*look.family});
        }
    }
}

void ExpectLooks(const QByteArray& rtf, const std::vector<Look>& looks) {
    SCOPED_TRACE(rtf.toStdString());
    QTextDocument document;
    LoadRtf(document, rtf);
    for (const Look& look : looks) ExpectLook(document, look);
}

// A default-constructed QColor is invalid, which is how the tables ask ExpectLook for text without
// a foreground brush.
const QColor kOwnColour;

}  // namespace

TEST(RtfReader, ReadsTheTextOfEachConstruct) {
    const struct {
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"{\\rtf1 Hello, world}", "Hello, world"},
        {"{\\rtf1\\b Bold\\b0  spaced}", "Bold spaced"},
        {"{\\rtf1 one\\par two\\par\\par three}", "one\ntwo\n\nthree"},
        {"{\\rtf1 a\r\nb\r\n\\par\r\nc\\\r\nd}", "ab\nc\nd"},
        {"{\\rtf1 \\\\ \\{ \\}}", "\\ { }"},
        {"{\\rtf1 caf\\'e9 \\'80\\'96\\'9f \xe9\xfc}", QString::fromUtf8("café €–Ÿ éü")},
        {"{\\rtf1 group \\emdash  the}", QString::fromUtf8("group — the")},
        {"{\\rtf1 \\lquote q\\rquote  \\ldblquote d\\rdblquote  \\bullet \\endash }",
         QString::fromUtf8("‘q’ “d” •–")},
        {"{\\rtf1 a\\line b\\tab c\\~d}", QString::fromUtf8("a\u2028b\tc\u00a0d")},
        {"{\\rtf1\\uc1 a\\u8364?b \\u-3913?}", QString::fromUtf8("a€b \uf0b7")},
        {"{\\rtf1\\uc1\\u233\\'e9x\\uc0 \\u233 y\\uc2\\u8364 abz}", QString::fromUtf8("éxéy€z")},
        {"{\\rtf1{\\uc2\\u8364 ab}\\u8364 cd}", QString::fromUtf8("€€d")},
        {"{\\rtf1\\foo12 \\barbaz x\\-y}", "xy"},
        {"{\\rtf1{\\*\\generator Riched20;}{\\info{\\title T}}{\\*\\unknown{\\b z}}x}", "x"},
        {"{\\rtf1{\\fonttbl{\\f0 Verdana;}}{\\colortbl;\\red1\\green2\\blue3;}x}", "x"},
        {"{\\rtf1{\\*\\pict\\bin3 }{}}x}", "x"},
        {"{\\rtf1 a}b", "a"},
        {"{\\rtf1\\pard\\viewkind4\\deflang1033 x}", "x"},
        {"plain\r\ntext\rhere \xe9", QString::fromUtf8("plain\ntext\nhere é")},
        {"", ""},
    };
    // Input that does not open as RTF is taken as plain text, where \r\n and a lone \r each make
    // one line break. Inside RTF, raw line breaks are dropped unless a backslash precedes them.
    for (const auto& c : cases) EXPECT_EQ(ReadPlainText(c.rtf), c.text) << c.rtf.toStdString();
}

TEST(RtfReader, GroupsSaveAndRestoreCharacterFormatting) {
    ExpectLooks("{\\rtf1 a{\\b b{\\b0 c}d}e\\b f\\b0 g}", {{"a", false},
                                                           {"b", true},
                                                           {"c", false},
                                                           {"d", true},
                                                           {"e", false},
                                                           {"f", true},
                                                           {"g", false}});
    // \fs counts half points, so \fs20 is 10 points. Text before the first \fs has 12, and \fs0
    // changes nothing: e keeps the 10 of d.
    ExpectLooks(
        "{\\rtf1 a\\fs20 b{\\fs40 c}d\\fs0 e}",
        {{"a", {}, 12.0}, {"b", {}, 10.0}, {"c", {}, 20.0}, {"d", {}, 10.0}, {"e", {}, 10.0}});
    // The colour table stands between the formatting words and the text, and must not disturb bold
    // or size. \plain then resets weight, size and colour together.
    ExpectLooks("{\\rtf1\\b\\fs40{\\colortbl;\\red255\\green0\\blue0;}\\cf1 a\\plain b}",
                {{"a", true, 20.0, QColor(255, 0, 0)}, {"b", false, 12.0, kOwnColour}});
}

// The table opens with an empty entry, so \cf0 means the text's own colour and the first colour is
// \cf1. In the third entry 999 is limited to 255, -4 to 0, and the absent blue is 0, which makes
// pure red. \cf9 lies past the table and also gives the own colour, to which B returns when the
// group around R closes.
TEST(RtfReader, ColoursComeFromTheColourTable) {
    ExpectLooks(
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red999\\green-4;}"
        "\\cf1 r\\cf2 b\\cf3 y\\cf0 o\\cf9 u{\\cf1 R}B}",
        {{"r", {}, {}, QColor(255, 0, 0)},
         {"b", {}, {}, QColor(0, 0, 255)},
         {"y", {}, {}, QColor(255, 0, 0)},
         {"o", {}, {}, kOwnColour},
         {"u", {}, {}, kOwnColour},
         {"R", {}, {}, QColor(255, 0, 0)},
         {"B", {}, {}, kOwnColour}});
}

// \deff1 comes before the table that defines font 1, so it can be resolved only later. It serves
// a, which has no \f, and d, whose font 7 is not in the table. Tahoma is listed without braces of
// its own, and the nested \panose group must not leak into the name Courier New.
TEST(RtfReader, FontsComeFromTheFontTable) {
    ExpectLooks(
        "{\\rtf1\\deff1{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}{\\f1\\fmodern{\\*\\panose 02}"
        "Courier New;}\\f2 Tahoma;}a\\f0 b\\f2 c\\f7 d}",
        {{"a", {}, {}, {}, "Courier New"},
         {"b", {}, {}, {}, "Verdana"},
         {"c", {}, {}, {}, "Tahoma"},
         {"d", {}, {}, {}, "Courier New"}});
}

// Our help text, as the help window composes it with the note on option groups.
TEST(RtfReader, ReadsTheHelpText) {
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
        "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
        "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b "
        "BREXO USB-TR16-LX Series Settings Program}\\par\\par\\fs24\r\n"
        "This program will help you configure the option jumpers.\\par\\par\r\n"
        "{\\cf1\\fs24\\b Yellow circles} provide information.\\par\\par\r\n"
        "{\\cf2\\fs24\\b Blue circles} are informational only.\\par\\par\r\n"
        "{\\cf3\\fs24\\b Red circles} handle calibration. "
        "Repeat the {\\cf1 setup circles}, then perform the {\\cf3 calibration "
        "circles}.\\par\\par\r\n"
        "Popups for {\\cf1 setup}, {\\cf2 features}, and {\\cf3 calibration}.\\par\\par\r\n"
        "{\\fs32\\b Note:} Set the jumpers for each option group \\emdash  the options; "
        "this program shows it once.\\par\\par\r\n}";
    // These are entries 0 to 3 of the table above. It starts with a colour, not with an empty
    // entry, so here \cf0 is grey and not the text's own colour.
    const QColor grey(64, 64, 64), yellow(255, 255, 64), blue(64, 64, 255), red(255, 64, 64);

    EXPECT_EQ(ReadPlainText(rtf),
              QString::fromUtf8("BREXO USB-TR16-LX Series Settings Program\n\n"
                                "This program will help you configure the option jumpers.\n\n"
                                "Yellow circles provide information.\n\n"
                                "Blue circles are informational only.\n\n"
                                "Red circles handle calibration. Repeat the setup circles, then "
                                "perform the calibration circles.\n\n"
                                "Popups for setup, features, and calibration.\n\n"
                                "Note: Set the jumpers for each option group — the options; this "
                                "program shows it once.\n\n"));
    // Text after a closed group returns to 12 points, grey and not bold, as " provide" shows. The
    // later setup circles are coloured but not bold, since their group sets only \cf1.
    ExpectLooks(rtf, {{"BREXO USB-TR16-LX Series Settings Program", true, 16.0, grey, "Verdana"},
                      {"This program will help", false, 12.0, grey, "Verdana"},
                      {"Yellow circles", true, 12.0, yellow},
                      {" provide", false, 12.0, grey},
                      {"Blue circles", true, 12.0, blue},
                      {"Red circles", true, 12.0, red},
                      {"setup circles", false, 12.0, yellow},
                      {"calibration circles", false, 12.0, red},
                      {"features", false, 12.0, blue},
                      {"Note:", true, 16.0, grey},
                      {QString::fromUtf8("group — the"), false, 12.0, grey}});
}

TEST(RtfReader, ReplacesTheContentAndLeavesNothingToUndo) {
    QTextDocument document;
    document.setPlainText("old");
    LoadRtf(document, "{\\rtf1 new}");
    EXPECT_EQ(document.toPlainText(), "new");
    EXPECT_FALSE(document.isUndoAvailable());
    // Undo must be on again after the load. The line before would also hold for a document whose
    // undo had merely been switched off.
    EXPECT_TRUE(document.isUndoRedoEnabled());
}

TEST(RtfReader, DamagedInputGivesWhatCouldBeRead) {
    // So many open groups would exhaust the stack of a reader that called itself deeply for each.
    // With as many closing braces, y is still inside the outermost group and must appear, so each
    // level has to be counted.
    const QByteArray deep(100000, '{');
    const struct {
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"{\\rtf1 a}}}b{", "a"},
        {"{\\rtf1{\\b bold", "bold"},
        {"{\\rtf1 ab\\", "ab"},
        {"{\\rtf1 ab\\'", "ab"},
        {"{\\rtf1 ab\\'zz}", "abzz"},
        {"{\\rtf1 ab\\u", "ab"},
        {"{\\rtf1 a\\u99999999999999999999 b\\u-99999999999999 c}",
         QString::fromUtf8("a\ufffd\ufffd")},
        {"{\\rtf1\\uc99999999999999999 \\u65 abc{d}}", "Ad"},
        {"{\\rtf1 a\\bin99999999999999999999 b}", "a"},
        {"{\\rtf1 a\\bin-5 b}", "ab"},
        {"{\\rtf1 a\\" + QByteArray(100000, 'x') + "1 b}", "ab"},
        {"{\\rtf1 a" + deep + "x", "ax"},
        {"{\\rtf1 a" + deep + "x" + QByteArray(100000, '}') + "y}", "axy"},
        {"{\\rtf", ""},
        {"{\\rtf1\\u0 \\'00\x01x}", "x"},
    };
    // Some inputs are over 100,000 bytes long, so a failure message shows only the first 60.
    for (const auto& c : cases)
        EXPECT_EQ(ReadPlainText(c.rtf), c.text) << c.rtf.left(60).toStdString();

    // An oversized \fs is held at 1638 points and a negative one leaves the size as it was, so b
    // has that size too. Colour numbers outside the table, on either side, give the own colour.
    ExpectLooks(
        "{\\rtf1{\\colortbl;\\red1;}\\fs99999999999999 a\\fs-99999999999 b"
        "\\cf99999999999 c\\cf-9 d}",
        {{"a", {}, 1638.0},
         {"b", {}, 1638.0},
         {"c", {}, {}, kOwnColour},
         {"d", {}, {}, kOwnColour}});
}

// If levels past the kept depth were not counted, the 10,000 closing braces would end the
// outermost group early and c would be lost or keep the wrong weight.
TEST(RtfReader, FormattingIsRestoredAfterNestingBeyondTheDepthKept) {
    const int depth = 10000;
    ExpectLooks("{\\rtf1 a" + QByteArray(depth, '{') + "\\b b" + QByteArray(depth, '}') + "c}",
                {{"a", false}, {"b", true}, {"c", false}});
}

namespace {
// A load that grows with the square of its length ends the test program instead.
void Watchdog(int) {
    // An array and not a pointer, so that sizeof gives the length of the text, less its final
    // zero.
    const char message[] = "LoadRtf took more than 10 seconds\n";
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    // The signal can interrupt LoadRtf anywhere, even inside an allocation. write and _exit may be
    // called from a signal handler; exit would run destructors and exit handlers.
    _exit(1);
}
}  // namespace

// In a rich-text box every change of the document lays its paragraph out again: loading run by
// run grew with the square of the paragraph's length (10,000 runs took most of a minute). The
// box follows the load in as many changes for 10,000 runs as for two.
TEST(RtfReader, ARichTextBoxFollowsTheWholeLoadAtOnce) {
    QTextEdit box;
    box.resize(305, 73);
    box.show();
    int changes = 0;
    QObject::connect(box.document(), &QTextDocument::contentsChange, [&changes] { ++changes; });
    // Each round adds two runs, a bold red ab and a plain "cd ", five characters in all. There is
    // no \par, so everything lands in one paragraph, the costly case.
    const auto rtf = [](int runs) {
        QByteArray text = "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}";
        for (int i = 0; i < runs / 2; ++i) text += "{\\b\\cf1 ab}cd ";
        return text + "}";
    };
    LoadRtf(*box.document(), rtf(2));
    // The count for a short load is the measure, so the test does not depend on how many signals
    // Qt sends for one load.
    const int changesForTwoRuns = changes;

    const int runs = 10000;
    changes = 0;
    std::signal(SIGALRM, Watchdog);
    alarm(10);
    LoadRtf(*box.document(), rtf(runs));
    // The alarm is cancelled before the handler is removed. Under SIG_DFL a late SIGALRM would end
    // the program without a message.
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);

    EXPECT_EQ(changes, changesForTwoRuns);
    EXPECT_EQ(box.document()->blockCount(), 1);
    // 10,000 runs make 5,000 rounds of five characters, 25,000; the one more is the paragraph end
    // that Qt counts in every document.
    EXPECT_EQ(box.document()->characterCount(), runs / 2 * 5 + 1);
    ExpectLook(*box.document(), {"ab", true, {}, QColor(255, 0, 0)});
    ExpectLook(*box.document(), {"cd", false});
}
