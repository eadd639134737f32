#pragma once

#include <optional>

// What a program says about itself on its command line.
struct TProgramInfo {
    const char* Command;      // the installed command, e.g. "usbtr16-settings"
    const char* Version;      // e.g. "1.0.0"
    const char* Description;  // one or two sentences for --help
};

// Reads the command line before the application object exists, so that --help, --version and
// a wrong argument work without a display and never open a window. Qt's own options
// (-platform, -style, -display, ...) are let through for the application object to take.
// Returns the exit status when the program has answered and must end (0 after help or
// version, 2 after a wrong argument), or nothing when it goes on to open its window.
std::optional<int> ReadCommandLine(int argc, char** argv, const TProgramInfo& program);
