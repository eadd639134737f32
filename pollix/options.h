#pragma once

#include <QString>
#include <optional>

class TCommandLine;

// How pollix runs: its window, lines on standard output until stopped, or one reading.
enum class TPollixMode { Window, Console, Once };

// Pollix's command line, read before anything else.
struct TPollixOptions {
    TPollixMode Mode = TPollixMode::Window;
    int IntervalMs = 100;  // from one reading to the next
    QString LogPath;       // the CSV log of the changes; none when empty

    static constexpr int kMinimumIntervalMs = 10;
    static constexpr int kMaximumIntervalMs = 60000;
};

// Adds --once, --console, --log and --interval to the command line; their handlers record what
// was given, which Check then judges. Its texts are in the user's language (Catalogue), as they
// are needed before any application object exists.
class TPollixCommandLine {
public:
    explicit TPollixCommandLine(TCommandLine& commandLine);

    // The options, or the exit status 2 after saying what is wrong with them.
    std::optional<int> Check(TPollixOptions* options) const;

    // The text --help shows after the options: what the interval means, and an example.
    static QString HelpNotes(const char* command);

private:
    TCommandLine& commandLine_;
    bool once_ = false;
    bool console_ = false;
    std::optional<QString> log_;
    std::optional<QString> interval_;
};
