#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// What a program says about itself on its command line.
struct TProgramInfo {
    const char* Command;  // the installed command, e.g. "usbtr16-settings"
    const char* Version;  // e.g. "1.0.0"
    QString Description;  // one or two sentences for --help, in the user's language
};

// An option of a program: its names ("v" gives -v, "version" gives --version), the line that
// --help shows for it, the name of its value (empty for an option without one), and what it does
// when given. The handler gets the value (empty without one) and answers the exit status when
// the program has answered and must end, or nothing when it goes on.
struct TCommandLineOption {
    QStringList Names;
    QString Description;
    QString ValueName;
    std::function<std::optional<int>(const QString& value)> Handler;
};

// The command line of a program, read before the application object exists, so that --help,
// --version and a wrong argument work without a display and never open a window. Each program
// adds its options; Qt's own options (-platform, -style, -display, ...) are let through for the
// application object to take. What it says is in the user's language (Catalogue::translate);
// the options' descriptions and the help notes come translated.
class TCommandLine {
public:
    explicit TCommandLine(const TProgramInfo& program) : program_(program) {}
    TCommandLine(const TCommandLine&) = delete;  // the --help handler refers to this one
    TCommandLine& operator=(const TCommandLine&) = delete;

    // Options are listed by --help, and their handlers run, in the order they were added.
    void AddOption(TCommandLineOption option);
    // -h, --help and -v, --version, added as any other option.
    void AddHelpAndVersion();
    // Text that --help shows after the options, such as examples.
    void SetHelpNotes(const QString& notes) { helpNotes_ = notes; }

    // The exit status when the program has answered and must end (that of the first option
    // given whose handler ends it, 2 after a wrong argument), or nothing when it goes on to open
    // its window.
    std::optional<int> Read(int argc, char** argv) const;

    // What --help prints.
    QString HelpText() const;

    // Says on standard error what is wrong with the command line, and how to get help; answers
    // the exit status 2.
    int UsageError(const QString& message) const;

private:
    TProgramInfo program_;
    std::vector<TCommandLineOption> options_;
    QString helpNotes_;
};

// The bytes of an argument as the command line gave it, for a file name: the same bytes even
// where they are not UTF-8 (the handlers' text holds each such byte as a lone surrogate,
// U+DC80 + the byte, which it shows as a replacement character).
QByteArray ArgumentBytes(const QString& argument);

// Writes text to standard output and flushes it; on failure (a full disk, a closed pipe) says
// so on standard error, except a closed pipe, whose reader wanted no more. Answers the exit
// status: 0 when all was written, else 1.
int PrintAnswer(const char* command, const QString& text);
