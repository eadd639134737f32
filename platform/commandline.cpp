#include "platform/commandline.h"

#include <QCommandLineParser>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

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
    return QCommandLineOption(option.Names, option.Description, option.ValueName);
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
    std::fprintf(stderr, "%s: write error%s%s\n", command, error ? ": " : "",
                 error ? std::strerror(error) : "");
    return 1;
}

void TCommandLine::AddOption(TCommandLineOption option) {
    options_.push_back(std::move(option));
}

void TCommandLine::AddHelpAndVersion() {
    const char* command = program_.Command;
    AddOption({{QStringLiteral("h"), QStringLiteral("help")},
               QStringLiteral("Show this help and exit."),
               {},
               [this, command](const QString&) { return PrintAnswer(command, HelpText()); }});
    const QString version = QStringLiteral("%1 %2\n").arg(QString::fromLatin1(command),
                                                          QString::fromLatin1(program_.Version));
    AddOption({{QStringLiteral("v"), QStringLiteral("version")},
               QStringLiteral("Show the version and exit."),
               {},
               [command, version](const QString&) { return PrintAnswer(command, version); }});
}

QString TCommandLine::HelpText() const {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(program_.Description));
    AddOptions(parser, options_);
    // Qt's own text after its first line, which names no program before an application object
    // exists.
    const QString options = parser.helpText().section(QLatin1Char('\n'), 1);
    return QStringLiteral(
               "Usage: %1 [options]\n%2\n"
               "Qt's own options, such as -platform, -style and -display, "
               "are accepted too.\n")
               .arg(QString::fromLatin1(program_.Command), options) +
           (helpNotes_.isEmpty() ? QString() : QLatin1Char('\n') + helpNotes_);
}

int TCommandLine::UsageError(const QString& message) const {
    const QByteArray text = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                                .arg(QString::fromLatin1(program_.Command), message)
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
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]);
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
