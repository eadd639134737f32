#include <QGuiApplication>

#include "tests/fuzz/readers.h"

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
    return FuzzOne("RTF reader", CheckRtfReader, data, size);
}
