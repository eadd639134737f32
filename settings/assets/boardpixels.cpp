// The board photograph's pixels as the build decoded them (pixels/main.cpp), carried in the
// program's read-only data: showing them costs no decoding, and their memory is the program
// file's own, read from it as it is shown.
#include "settings/assets/boardpixels.h"
#include "settings/assets/boardassets.h"

// clang-format off
#define BXO_CARRY_PIXELS(symbol, file)         \
    asm(".section .rodata.boardpixels, \"a\"\n" \
        ".balign 64\n"                          \
        ".globl " #symbol "\n"                  \
        ".hidden " #symbol "\n"                 \
        #symbol ":\n"                           \
        ".incbin \"" file "\"\n"                \
        ".previous\n")
// clang-format on

BXO_CARRY_PIXELS(bxoPhotographPixels, BXO_PHOTOGRAPH_PIXELS);
BXO_CARRY_PIXELS(bxoPhotographPixels2x, BXO_PHOTOGRAPH_PIXELS_2X);

extern "C" {
__attribute__((visibility("hidden"))) extern const unsigned char bxoPhotographPixels[];
__attribute__((visibility("hidden"))) extern const unsigned char bxoPhotographPixels2x[];
}

QImage BoardPhotographPixels() {
    return QImage(bxoPhotographPixels, kPhotographWidth, kPhotographHeight, kPhotographWidth * 4,
                  QImage::Format_RGB32);
}

QImage BoardPhotographPixels2x() {
    QImage pixels(bxoPhotographPixels2x, kPhotograph2xWidth, kPhotograph2xHeight,
                  kPhotograph2xWidth * 4, QImage::Format_RGB32);
    // For the screens they are made for; set while this image is the only one that holds the
    // pixels, since a read-only image copies them for any change once shared.
    pixels.setDevicePixelRatio(2);
    return pixels;
}
