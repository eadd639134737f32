#pragma once

#include <QByteArray>

// The exact bytes of the pictures built into the settings program.

// The photograph of the board: a progressive JPEG, 600 x 536 pixels; and the same scene at
// twice the resolution, 1200 x 1072, for high-density screens.
QByteArray BoardPhotographJpeg();
QByteArray BoardPhotographJpeg2x();

// The polarity symbol of the power jack: a 24-bit Windows bitmap, 112 x 48 pixels; and at twice
// the resolution, 224 x 96.
QByteArray JackPolarityBitmap();
QByteArray JackPolarityBitmap2x();
