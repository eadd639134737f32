#include "tests/fuzz/readers.h"

// Run with -close_fd_mask=1: every --help or --version found would print its answer.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    return FuzzOne("command line", CheckCommandLine, data, size);
}
