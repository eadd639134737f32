#include "platform/commandline.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "platform/optiontable.h"
#include "translations/catalogue.h"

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

// What the parser found wrong, in the user's language. Before the application object exists Qt
// words it in English only; the faults of a value are known by that wording and the argument
// they name.
QString ParseError(const QCommandLineParser& parser) {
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
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return Catalogue::translate("TCommandLine", "Unknown option '%1'.").arg(unknown[0]);
    if (unknown.size() > 1)
        //: %1 is the list of the options, separated by ", "
        return Catalogue::translate("TCommandLine", "Unknown options: %1.")
            .arg(unknown.join(QStringLiteral(", ")));
    return error;
}

}  // namespace

int PrintAnswer(const char* command, const QString& text) {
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
    const QString message = error ? Catalogue::translate("TCommandLine", "write error: %1")
                                        .arg(QString::fromLocal8Bit(std::strerror(error)))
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
        QLatin1Char('\n') + program_.Description + QStringLiteral("\n\n") +
        //: The heading of the list of options in --help
        Catalogue::translate("TCommandLine", "Options:") + QLatin1Char('\n') + OptionTable(rows) +
        QLatin1Char('\n') +
        //: -platform, -style and -display are options as typed on the command line
        Catalogue::translate("TCommandLine",
                             "Qt's own options, such as -platform, -style and -display, are "
                             "accepted too.") +
        QLatin1Char('\n');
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
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QString error;
    if (!parser.parse(arguments))
        error = ParseError(parser);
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
