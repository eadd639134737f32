#include "setupctrls/supporttexts.h"

namespace {

const char kLineBreak[] = "\r\n";

QByteArray RtfText(const QString& text) {
    QByteArray bytes;
    for (const QChar c : OneLine(text)) {
        const char16_t code = c.unicode();
        if (code == u'\\' || code == u'{' || code == u'}') {
            bytes += '\\';
            bytes += char(code);
        } else if (code == u'\t') {
            bytes += "\\tab ";
        } else if (code < 0x80) {
            bytes += char(code);
        } else {  // \u takes a signed 16-bit number, followed by a fallback character
            bytes += "\\u" + QByteArray::number(qint16(code)) + '?';
        }
    }
    return bytes;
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

QByteArray HelpText(const THelpTextValues& values) {
    const QByteArray card = RtfText(values.cardName);
    QByteArray text;
    text +=
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
        "Verdana;}}{\\colortbl\\red64\\green64\\blue64;\\red255\\green255\\blue64;\\red64\\green64"
        "\\blue255;\\red255\\green64\\blue64;}\\viewkind4\\uc1\\pard\\f0\\fs32\\cf0";
    text += kLineBreak;
    text += "{\\b ";
    text += RtfText(values.companyName) + ' ' + card + RtfText(values.seriesSuffix);
    text += " Settings Program}\\par\\par\\fs24";
    text += kLineBreak;
    text +=
        "This program will help you configure the option jumpers and settings associated with "
        "this product. You should have the product in-hand when first using this "
        "program.\\par\\par";
    text += kLineBreak;
    text +=
        "{\\cf1\\fs24\\b Yellow circles} provide information on configuring jumpers and "
        "switches.\\par\\par";
    text += kLineBreak;
    text +=
        "{\\cf2\\fs24\\b Blue circles} are informational only. They provide information on "
        "standard and optional features of the product family.\\par\\par";
    text += kLineBreak;
    text +=
        "{\\cf3\\fs24\\b Red circles} handle calibration and types of configuration that "
        "require actually controlling the hardware device. Run this settings program again "
        "once the card is installed. ";
    text +=
        "Repeat the {\\cf1 setup circles} (using the same settings) to configure this "
        "program, then perform the {\\cf3 calibration circles}.\\par\\par";
    text += kLineBreak;
    text +=
        "Mouse over the highlight circles to see configuration or information popups for "
        "{\\cf1 setup}, {\\cf2 features}, and {\\cf3 calibration}. Click a highlight circle to "
        "make its popup remain on-screen. ";
    text +=
        "You can have all or as many of these popups onscreen at the same time as you "
        "desire.\\par\\par";
    text += kLineBreak;
    if (values.multiPort) {
        text +=
            "{\\fs32\\b Note:} Make sure to set the jumpers for each option group \\emdash  "
            "the configuration options for each port are handled identically; ";
        text +=
            "this program only shows the setup once, but you need to perform this setup for "
            "each group of options on your device.\\par\\par";
        text += kLineBreak;
    }
    if (values.listsCards) {
        text += "To see a list of " + card + " cards installed, click \"Display " + card +
                " Cards Installed\" under the File menu.\\par\\par";
        text += kLineBreak;
    }
    text += "}";
    return text;
}

QString SupportText(const QString& companyName, const QString& callHow) {
    return QStringLiteral(
               "There are several ways to get technical support. First and fastest is to skim "
               "the relevant sections of the manual. However, some questions require personal "
               "assistance, and ") +
           companyName + QStringLiteral(" stands ready to provide that help. You can call us ") +
           callHow +
           QStringLiteral(
               " for any of your product questions.\r\n\r\nIn order to provide the best "
               "and fastest support possible, we ask that you be at your computer when "
               "you call, and have the ") +
           companyName + QStringLiteral(" product manual and Software Master CD at hand.");
}
