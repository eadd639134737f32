#pragma once

#include <QByteArray>

// The exact bytes of the pictures built into the settings program.

// The photograph of the board: a progressive JPEG, 600 x 536 pixels.
QByteArray BoardPhotographJpeg();

// The polarity symbol of the power jack: a 24-bit Windows bitmap, 112 x 48 pixels.
QByteArray JackPolarityBitmap();
