/*
 * Feeds each fuzzer input to CheckJpegDecoder as an image file.
 */
#include "tests/fuzz/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    return FuzzOne("JPEG decoder", CheckJpegDecoder, data, size);
}
