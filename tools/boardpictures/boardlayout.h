#pragma once

#include <QPointF>
#include <QRectF>
#include <cstdint>

#include "settings/assets/highlightareas.h"

// Where the parts sit on the photograph, in its pixels (about 5.5 a millimetre). The settings
// program lays its highlight rectangles (highlightareas.h) over these places, so a part must stay
// inside its rectangle.
namespace board {

constexpr int kWidth = 600;
// The photograph's one source of chance: its grain, and how far each hand-placed part leans.
constexpr uint32_t kGrainSeed = 90210;
constexpr int kHeight = 536;
constexpr double kPitch = 14;  // 2.54 mm
constexpr int kInputs = 16;

inline const QRectF kOutline(14, 2, 578, 531);
inline const QPointF kMountingHoles[] = {{36, 26}, {570, 26}, {36, 510}, {570, 510}};

inline const QRectF kLedLens(2, 108, 30, 17);
inline const QRectF kLedHolder(30, 104, 22, 25);
inline const QRectF kSmallConnector(18, 145, 22, 40);
inline const QRectF kUsbShell(0, 203, 88, 68);
inline const QPointF kPowerJumperPin1(45, 305);
inline const QRectF kPowerJack(0, 398, 84, 54);

inline const QRectF kMicrocontroller(138, 113, 96, 96);
inline const QRectF kCrystal(152, 70, 42, 15);
inline const QPointF kElectrolytic(146, 352);
constexpr double kElectrolyticRadius = 19;
inline const QPointF kDiodePads[2] = {{124, 440}, {172, 440}};

inline const QRectF kBoxHeader(283, 2, 258, 38);
constexpr int kHeaderColumns = 17;

// Input 15 is at the left of every row.
inline double ResistorX(int column) {
    return 303 + column * 15;
}
constexpr double kResistorTop = 52, kResistorBottom = 98;
inline QRectF IsolatorBody(int index) {
    return QRectF(318 + index * 67, 108, 34, 104);
}

inline double FilterX(int column) {
    return 318 + column * 16.8;
}
constexpr double kFilterPinTop = 238;

inline const QRectF kUpperTerminals(186, 318, 357, 60);
inline const QRectF kLowerTerminals(186, 462, 357, 60);
inline double TerminalX(int column) {
    return kUpperTerminals.left() + kUpperTerminals.width() / kInputs * (column + 0.5);
}

}  // namespace board
