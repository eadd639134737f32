#pragma once

#include <QRect>

// Where the settings program lays its highlight rectangles over the board photograph, in the
// photograph's pixels. The picture tool (tools/boardpictures) draws each part inside its
// rectangle.
namespace board {

constexpr QRect kLedArea(0, 96, 105, 41);
constexpr QRect kUsbSocketArea(0, 192, 105, 89);
constexpr QRect kPowerJumperArea(31, 288, 56, 39);
constexpr QRect kPowerJackArea(0, 384, 105, 81);
constexpr QRect kPinHeaderArea(280, 0, 265, 41);
constexpr QRect kFilterJumpersArea(309, 229, 269, 47);
constexpr QRect kUpperTerminalsArea(184, 312, 361, 73);
constexpr QRect kLowerTerminalsArea(184, 456, 361, 73);

}  // namespace board
