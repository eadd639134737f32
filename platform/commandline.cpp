#include "commandline.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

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

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv, const TProgramInfo& program) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(program.Description));
    // Qt's own options are single-dash words ("-platform xcb"), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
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

    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const QString command = QString::fromLatin1(program.Command);

    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments()[0]);
    if (!error.isEmpty()) {
        Print(
            stderr,
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(command, error));
        return 2;
    }
    if (parser.isSet(help)) {
        // Qt's own text after its first line, which names no program before an application
        // object exists.
        const QString options = parser.helpText().section(QLatin1Char('\n'), 1);
        Print(stdout, QStringLiteral("Usage: %1 [options]\n%2\n"
                                     "Qt's own options, such as -platform, -style and -display, "
                                     "are accepted too.\n")
                          .arg(command, options));
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(command, QString::fromLatin1(program.Version)));
        return 0;
    }
    return std::nullopt;
}
