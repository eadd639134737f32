#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#include "readers.h"

// Laying text out needs fonts, so an application on the offscreen platform; it lives for the
// whole run. Our own arguments, so that Qt cannot take any of the fuzzer's.
// The application is never destroyed, so fontconfig's caches are still held at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "rtf_fuzzer";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto* application = new QGuiApplication(argc, argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const QString problem = CheckRtfReader(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "RTF reader: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
