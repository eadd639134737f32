#include "platform/startuptrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace StartupTrace {

bool enabled = false;

namespace {

long long origin = 0;

long long Now() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Runs before any library's initialisation and before main: the loader has mapped and
// relocated every library by then, which is what the first mark tells.
void Start(int, char**, char** environment) {
    const char* value = nullptr;
    for (char** entry = environment; entry && *entry; ++entry)
        if (const char* v = *entry; std::strncmp(v, "BXO_TRACE_STARTUP=", 18) == 0) value = v + 18;
    if (!value) return;
    enabled = true;
    char* end = nullptr;
    const long long launched = std::strtoll(value, &end, 10);
    origin = end != value && *end == '\0' && launched > 0 ? launched : Now();
    Record("libraries loaded", nullptr);
}

__attribute__((section(".preinit_array"), used)) void (*const startHook)(int, char**,
                                                                         char**) = Start;

}  // namespace

void Record(const char* phase, const char* detail) {
    std::fprintf(stderr, "startup %.2f %s%s%s\n", (Now() - origin) / 1e6, phase, detail ? " " : "",
                 detail ? detail : "");
}

}  // namespace StartupTrace
