/*
 * Feeds each fuzzer input to CheckBoardFile as a board file.
 */
#include "tests/fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    return FuzzOne("board file", CheckBoardFile, data, size);
}
