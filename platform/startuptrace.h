#pragma once

// The phases of a program's start, on the monotonic clock: with BXO_TRACE_STARTUP set in the
// environment each mark writes one line to standard error,
//   startup <milliseconds> <phase>
// counted from the program's launch when the variable holds the monotonic time of the launch
// in nanoseconds (as bench/firstpaint passes it), else from the moment its libraries were
// loaded. Without the variable a mark is one test of a flag.
namespace StartupTrace {

extern bool enabled;
void Record(const char* phase, const char* detail);

inline void Mark(const char* phase, const char* detail = nullptr) {
    if (enabled) Record(phase, detail);
}

}  // namespace StartupTrace
