#include "setupctrls/supporttexts.h"

#include <QCoreApplication>
#include <initializer_list>

#include "setupctrls/boardmenucaptions.h"
#include "setupctrls/titletext.h"

namespace {

const char kLineBreak[] = "\r\n";

// The context of the texts' sentences in the catalogues.
struct SupportTexts {
    Q_DECLARE_TR_FUNCTIONS(SupportTexts)
};

QByteArray RtfText(const QString& text) {
    QByteArray bytes;
    for (const QChar c : OneLine(text)) {
        const char16_t code = c.unicode();
        if (code == u'\\' || code == u'{' || code == u'}') {
            bytes += '\\';
            bytes += char(code);
        } else if (code == u'\t') {
            bytes += "\\tab ";
        } else if (code == 0x2014) {
            bytes += "\\emdash ";
        } else if (code < 0x80) {
            bytes += char(code);
        } else {  // \u takes a signed 16-bit number, followed by a fallback character
            bytes += "\\u" + QByteArray::number(qint16(code)) + '?';
        }
    }
    return bytes;
}

// A translated sentence as RTF: its text escaped, then each %1 to %9 replaced by the RTF
// fragment of that number, in one pass, so that nothing a fragment holds is replaced again.
QByteArray RtfSentence(const QString& sentence, std::initializer_list<QByteArray> fragments) {
    const QByteArray text = RtfText(sentence);
    QByteArray rtf;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int number = i + 1 < text.size() ? text[i + 1] - '0' : 0;
        if (text[i] == '%' && number >= 1 && number <= int(fragments.size())) {
            rtf += fragments.begin()[number - 1];
            ++i;
        } else {
            rtf += text[i];
        }
    }
    return rtf;
}

QByteArray Styled(const char* style, const QString& text) {
    return QByteArray("{") + style + ' ' + RtfText(text) + '}';
}

}  // namespace

QString OneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        if (code == u'\r' || code == u'\n' || code == 0x2028 || code == 0x2029) {
            if (code == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            line += u' ';
        } else if (code >= 0x20 || code == u'\t') {
            line += text[i];
        }
    }
    return line;
}

QString SettingsProgramTitle(const QString& cardName, bool series) {
    if (series) {
        //: The heading of the main window; %1 is the card's name
        return SupportTexts::tr("%1 Series Settings Program").arg(cardName);
    }
    //: The heading of the main window; %1 is the card's name
    return SupportTexts::tr("%1 Settings Program").arg(cardName);
}

QString NoCardFoundTitle(const QString& cardName, bool series) {
    if (series) {
        //: The heading of the main window when no card is installed; %1 is the card's name
        return SupportTexts::tr("No %1 Series Card Found").arg(cardName);
    }
    //: The heading of the main window when no card is installed; %1 is the card's name
    return SupportTexts::tr("No %1 Found").arg(cardName);
}

namespace {

QString InstalledCardsEntryTemplate() {
    //: An entry of the File menu; %1 is the card's name
    return SupportTexts::tr("Display %1 Cards Installed");
}

}  // namespace

QString InstalledCardsEntry(const QString& cardName) {
    return InstalledCardsEntryTemplate().arg(cardName);
}

QByteArray HelpText(const THelpTextValues& values) {
    const QByteArray company = RtfText(values.companyName);
    const QByteArray card = RtfText(values.cardName);
    QByteArray text;
    text +=
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
        "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
        "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";
    text += kLineBreak;
    QString title;
    if (values.series) {
        //: The help text's heading; %1 is the company's name, %2 the card's
        title = SupportTexts::tr("%1 %2 Series Settings Program");
    } else {
        //: The help text's heading; %1 is the company's name, %2 the card's
        title = SupportTexts::tr("%1 %2 Settings Program");
    }
    text += "{\\b " + RtfSentence(title, {company, card}) + "}\\par\\par\\fs24";
    text += kLineBreak;
    text += RtfSentence(
        SupportTexts::tr("This program will help you configure the option jumpers and settings "
                         "associated with this product. You should have the product in-hand "
                         "when first using this program."),
        {});
    text += "\\par\\par";
    text += kLineBreak;
    //: %1 is "Yellow circles", shown in bold yellow
    text +=
        RtfSentence(SupportTexts::tr("%1 provide information on configuring jumpers and switches."),
                    {Styled("\\cf1\\fs24\\b", SupportTexts::tr("Yellow circles"))});
    text += "\\par\\par";
    text += kLineBreak;
    //: %1 is "Blue circles", shown in bold blue
    text += RtfSentence(
        SupportTexts::tr("%1 are informational only. They provide information on standard and "
                         "optional features of the product family."),
        {Styled("\\cf2\\fs24\\b", SupportTexts::tr("Blue circles"))});
    text += "\\par\\par";
    text += kLineBreak;
    //: %1 is "Red circles", in bold red; %2 is "setup circles", in yellow; %3 is "calibration
    //: circles", in red
    text += RtfSentence(
        SupportTexts::tr(
            "%1 handle calibration and types of configuration that require actually controlling "
            "the hardware device. Run this settings program again once the card is installed. "
            "Repeat the %2 (using the same settings) to configure this program, then perform the "
            "%3."),
        {Styled("\\cf3\\fs24\\b", SupportTexts::tr("Red circles")),
         Styled("\\cf1", SupportTexts::tr("setup circles")),
         Styled("\\cf3", SupportTexts::tr("calibration circles"))});
    text += "\\par\\par";
    text += kLineBreak;
    //: %1 is "setup", in yellow; %2 is "features", in blue; %3 is "calibration", in red
    text += RtfSentence(
        SupportTexts::tr(
            "Mouse over the highlight circles to see configuration or information popups for %1, "
            "%2, and %3. Click a highlight circle to make its popup remain on-screen. You can have "
            "all or as many of these popups onscreen at the same time as you desire."),
        {Styled("\\cf1", SupportTexts::tr("setup")), Styled("\\cf2", SupportTexts::tr("features")),
         Styled("\\cf3", SupportTexts::tr("calibration"))});
    text += "\\par\\par";
    text += kLineBreak;
    if (values.multiPort) {
        //: %1 is "Note:", in large bold letters
        text += RtfSentence(
            SupportTexts::tr(
                "%1 Make sure to set the jumpers for each option group \u2014 the configuration "
                "options for each port are handled identically; this program only shows the setup "
                "once, but you need to perform this setup for each group of options on your "
                "device."),
            {Styled("\\fs32\\b", SupportTexts::tr("Note:"))});
        text += "\\par\\par";
        text += kLineBreak;
    }
    if (values.listsCards) {
        //: %1 is the card's name; %2 the File menu's entry that shows the installed cards; %3
        //: the File menu's name
        text += RtfSentence(
            SupportTexts::tr("To see a list of %1 cards installed, click \"%2\" under the %3 "
                             "menu."),
            {card, RtfText(RemoveAmpersands(InstalledCardsEntryTemplate()).arg(values.cardName)),
             RtfText(RemoveAmpersands(BoardMenu::FileCaption()))});
        text += "\\par\\par";
        text += kLineBreak;
    }
    text += "}";
    return text;
}

QString SupportText(const QString& companyName, const QString& callHow) {
    //: %1 is the company's name; %2 says how and when to call, e.g. "between 8 am and 5 pm
    //: Pacific Time at (800) 555-0100"
    const QString ways = SupportTexts::tr(
        "There are several ways to get technical support. First and fastest is to skim the "
        "relevant sections of the manual. However, some questions require personal "
        "assistance, and %1 stands ready to provide that help. You can call us %2 for any of "
        "your product questions.");
    //: %1 is the company's name
    const QString prepare = SupportTexts::tr(
        "In order to provide the best and fastest support possible, we ask that you be at "
        "your computer when you call, and have the %1 product manual and Software Master CD "
        "at hand.");
    return ways.arg(companyName, callHow) + QStringLiteral("\r\n\r\n") + prepare.arg(companyName);
}
