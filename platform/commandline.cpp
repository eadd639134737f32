#include "platform/commandline.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include <unistd.h>

#include "platform/optiontable.h"
#include "translations/catalogue.h"
#include "translations/systemerror.h"

namespace {

// Options that QGuiApplication, QApplication and the X11 platform take out of the command line
// themselves: accepted here so that the application object still sees them.
const char* const kToolkitOptionsWithValue[] = {"platform",        "platformpluginpath",
                                                "platformtheme",   "plugin",
                                                "qwindowgeometry", "geometry",
                                                "qwindowtitle",    "title",
                                                "qwindowicon",     "icon",
                                                "display",         "name",
                                                "visual",          "session",
                                                "style",           "stylesheet",
                                                "qmljsdebugger"};
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

QCommandLineOption ParserOption(const TCommandLineOption& option) {
    // Only the names and whether a value follows: the help is laid out by OptionTable.
    return QCommandLineOption(option.Names, QString(), option.ValueName);
}

// The program's options, then Qt's own, hidden from the help.
void AddOptions(QCommandLineParser& parser, const std::vector<TCommandLineOption>& options) {
    // Qt's own options are single-dash words ("-platform xcb"), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TCommandLineOption& option : options) parser.addOption(ParserOption(option));
    for (const char* name : kToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name), QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The names as --help shows them: "-h, --help", "--log <FILE>".
QString NamesOf(const TCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.Names)
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.ValueName.isEmpty()) text += QStringLiteral(" <%1>").arg(option.ValueName);
    return text;
}

// The number of bytes of the valid UTF-8 sequence at the start of the bytes, or 0.
qsizetype Utf8SequenceLength(QByteArrayView bytes) {
    const auto lead = uchar(bytes[0]);
    if (lead < 0x80) return 1;
    const qsizetype length = (lead & 0xE0) == 0xC0   ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
    if (length == 0 || length > bytes.size()) return 0;
    char32_t code = lead & (0x7F >> length);
    for (qsizetype i = 1; i < length; ++i) {
        if ((uchar(bytes[i]) & 0xC0) != 0x80) return 0;
        code = code << 6 | (uchar(bytes[i]) & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// An argument as text: UTF-8, with each byte that is no part of a valid sequence (a file name
// in another encoding) kept as the lone surrogate U+DC80 + byte, for ArgumentBytes to give back.
QString DecodeArgument(QByteArrayView bytes) {
    QString text;
    while (!bytes.isEmpty()) {
        const qsizetype length = Utf8SequenceLength(bytes);
        if (length == 0)
            text += QChar(ushort(0xDC00 + uchar(bytes[0])));
        else
            text += QString::fromUtf8(bytes.first(length));
        bytes = bytes.sliced(length == 0 ? 1 : length);
    }
    return text;
}

// An option as it was typed ("--bogus", "-x"), found by the name the parser gives ("bogus").
QString AsTyped(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.sliced(1)) {
        if (argument == QLatin1String("--")) break;
        if (!argument.startsWith(QLatin1Char('-'))) continue;
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        const qsizetype dashes = typed.startsWith(QLatin1String("--")) ? 2 : 1;
        if (typed.mid(dashes) == name) return typed;
    }
    return name;
}

// What separates the items of a list in the user's language: ", ", or "、" in Chinese.
QString ListSeparator() {
    //: Between two items of a list, as in "--bogus, --other" (Chinese: "、")
    return Catalogue::translate("TCommandLine", ", ");
}

// What the parser found wrong, in the user's language. Before the application object exists Qt
// words it in English only; the faults of a value are known by that wording and the argument
// they name.
QString ParseError(const QCommandLineParser& parser, const QStringList& arguments) {
    const QString error = parser.errorText();
    static const QRegularExpression valueFault(
        QStringLiteral("^(Missing|Unexpected) value after '(.*)'\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch fault = valueFault.match(error); fault.hasMatch()) {
        const QString argument = fault.captured(2);
        return fault.captured(1) == QLatin1String("Missing")
                   ? Catalogue::translate("TCommandLine", "Missing value after '%1'.").arg(argument)
                   : Catalogue::translate("TCommandLine", "Unexpected value after '%1'.")
                         .arg(argument);
    }
    QStringList unknown;
    for (const QString& name : parser.unknownOptionNames()) unknown << AsTyped(arguments, name);
    if (unknown.size() == 1)
        return Catalogue::translate("TCommandLine", "Unknown option '%1'.").arg(unknown[0]);
    if (unknown.size() > 1)
        //: %1 is the list of the options, each separated from the next as the list separator
        //: of the catalogue's language gives
        return Catalogue::translate("TCommandLine", "Unknown options: %1.")
            .arg(unknown.join(ListSeparator()));
    return error;
}

}  // namespace

QByteArray ArgumentBytes(const QString& argument) {
    QByteArray bytes;
    qsizetype run = 0;  // where the characters not yet encoded begin
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char16_t c = argument[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < argument.size() &&
            argument[i + 1].isLowSurrogate())
            ++i;
        else if (c >= 0xDC80 && c <= 0xDCFF) {
            bytes += QStringView(argument).sliced(run, i - run).toUtf8() + char(c - 0xDC00);
            run = i + 1;
        }
    }
    return bytes + QStringView(argument).sliced(run).toUtf8();
}

int PrintAnswer(const char* command, const QString& text) {
    // A reader that has gone (--help | head -1) makes the write fail with EPIPE, answered
    // quietly with 1, rather than ending the program by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    const QByteArray bytes = text.toLocal8Bit();
    errno = 0;
    bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) ==
                       std::size_t(bytes.size()) &&
                   std::fflush(stdout) == 0 && !std::ferror(stdout);
    // Some file systems report a failed write only when the file is closed: closing a copy of
    // the descriptor asks, and leaves standard output open.
    if (written) {
        const int copy = dup(fileno(stdout));
        written = copy >= 0 && close(copy) == 0;
    }
    if (written) return 0;
    const int error = errno;
    if (error == EPIPE) return 1;
    const QString message =
        error ? Catalogue::translate("TCommandLine", "write error: %1").arg(SystemError(error))
              : Catalogue::translate("TCommandLine", "write error");
    const QByteArray line =
        (QString::fromLatin1(command) + QStringLiteral(": ") + message + QLatin1Char('\n'))
            .toLocal8Bit();
    std::fputs(line.constData(), stderr);
    return 1;
}

void TCommandLine::AddOption(TCommandLineOption option) {
    options_.push_back(std::move(option));
}

void TCommandLine::AddHelpAndVersion() {
    const char* command = program_.Command;
    AddOption({{QStringLiteral("h"), QStringLiteral("help")},
               Catalogue::translate("TCommandLine", "Show this help and exit."),
               {},
               [this, command](const QString&) { return PrintAnswer(command, HelpText()); }});
    const QString version = QStringLiteral("%1 %2\n").arg(QString::fromLatin1(command),
                                                          QString::fromLatin1(program_.Version));
    AddOption({{QStringLiteral("v"), QStringLiteral("version")},
               Catalogue::translate("TCommandLine", "Show the version and exit."),
               {},
               [command, version](const QString&) { return PrintAnswer(command, version); }});
}

QString TCommandLine::HelpText() const {
    std::vector<TOptionTableRow> rows;
    for (const TCommandLineOption& option : options_)
        rows.push_back({NamesOf(option), option.Description});
    const QString text =
        //: The first line of --help; %1 is the command
        Catalogue::translate("TCommandLine", "Usage: %1 [options]")
            .arg(QString::fromLatin1(program_.Command)) +
        QLatin1Char('\n') + WrapParagraphs(program_.Description) + QLatin1Char('\n') +
        //: The heading of the list of options in --help
        Catalogue::translate("TCommandLine", "Options:") + QLatin1Char('\n') + OptionTable(rows) +
        QLatin1Char('\n') +
        //: -platform, -style and -display are options as typed on the command line
        WrapParagraphs(Catalogue::translate(
            "TCommandLine",
            "Qt's own options, such as -platform, -style and -display, are accepted too."));
    return helpNotes_.isEmpty() ? text : text + QLatin1Char('\n') + helpNotes_;
}

int TCommandLine::UsageError(const QString& message) const {
    const QString command = QString::fromLatin1(program_.Command);
    const QByteArray text =
        (command + QStringLiteral(": ") + message + QLatin1Char('\n') +
         //: %1 is the command
         Catalogue::translate("TCommandLine", "Try '%1 --help' for more information.")
             .arg(command) +
         QLatin1Char('\n'))
            .toLocal8Bit();
    std::fputs(text.constData(), stderr);
    std::fflush(stderr);
    return 2;
}

std::optional<int> TCommandLine::Read(int argc, char** argv) const {
    QCommandLineParser parser;
    AddOptions(parser, options_);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << DecodeArgument(argv[i]);

    QString error;
    if (!parser.parse(arguments))
        error = ParseError(parser, arguments);
    else if (!parser.positionalArguments().isEmpty())
        error = Catalogue::translate("TCommandLine", "Unexpected argument '%1'.")
                    .arg(parser.positionalArguments()[0]);
    if (!error.isEmpty()) return UsageError(error);
    for (const TCommandLineOption& option : options_) {
        const QString name = option.Names.value(0);
        if (!parser.isSet(name) || !option.Handler) continue;
        if (const auto status =
                option.Handler(option.ValueName.isEmpty() ? QString() : parser.value(name)))
            return status;
    }
    return std::nullopt;
}
