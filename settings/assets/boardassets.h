#pragma once

#include <QByteArray>
#include <QImage>

// The exact bytes of the pictures built into the settings program.

// The photograph of the board: a progressive JPEG, 600 x 536 pixels; and the same scene at
// twice the resolution, 1200 x 1072, for high-density screens.
QByteArray BoardPhotographJpeg();
QByteArray BoardPhotographJpeg2x();
// The pixels of those two files, decoded while the program was built by the program's own
// decoder: what decoding them would give, without the time it takes. Read-only; the double-size
// ones have a device pixel ratio of 2.
QImage BoardPhotographPixels();
QImage BoardPhotographPixels2x();

// The polarity symbol of the power jack: a 24-bit Windows bitmap, 112 x 48 pixels; and at twice
// the resolution, 224 x 96.
QByteArray JackPolarityBitmap();
QByteArray JackPolarityBitmap2x();
