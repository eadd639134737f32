// The help text's bytes, what the rich-text box makes of them, and the support text.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include "platform/rtfreader.h"
#include "setupctrls/supporttexts.h"

namespace {

const QByteArray kHead =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
    "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;"
    "\\red64\\green64\\blue"
    "255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0\r\n{\\b ";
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
const QByteArray kNote =
    "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  the "
    "configuration options for each port are handled identically; this program only shows the "
    "setup once, but you need to perform this setup for each group of options on your device."
    "\\par\\par\r\n";

TEST(SupportTexts, HelpTextOfTheBoardDescription) {
    const QByteArray text =
        HelpText({"BREXO", "USB-TR16-LX", true, /*multiPort*/ false, /*listsCards*/ false});
    EXPECT_EQ(text, kHead + "BREXO USB-TR16-LX Series" + kBody + "}");
}

TEST(SupportTexts, HelpTextWithNoteAndCardList) {
    const QByteArray text = HelpText({"BREXO", "CARD-B", false, true, true});
    EXPECT_EQ(text, kHead + "BREXO CARD-B" + kBody + kNote +
                        "To see a list of CARD-B cards installed, click \"Display CARD-B Cards "
                        "Installed\" under the File menu.\\par\\par\r\n}");
}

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
        EXPECT_TRUE(plain.startsWith(heading + "\n\nThis program will help"))
            << plain.left(80).toStdString();
        EXPECT_TRUE(plain.contains("To see a list of " + c.shown +
                                   " cards installed, click \"Display " + c.shown +
                                   " Cards Installed\" under the File menu."));
        QTextCursor cursor(&document);
        for (int i = 0; i < heading.size(); ++i) {
            cursor.setPosition(i + 1);
            EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold) << "at " << i;
        }
    }
}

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
    EXPECT_TRUE(plain.contains(QString("option group ") + QChar(0x2014) + " the"));

    const QTextCharFormat heading = FormatAt(document, "BREXO USB-TR16-LX Series");
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(heading.fontPointSize(), 16);
    EXPECT_EQ(heading.foreground().color(), QColor(64, 64, 64));

    struct Word {
        QString text;
        QColor color;
        bool bold;
    };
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
    EXPECT_EQ(SupportText("BREXO", callHow).count("BREXO"), 2);
}

}  // namespace
