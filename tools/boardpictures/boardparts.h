#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

// The parts of the board as seen from straight above, lit from the upper left. Each painter
// draws one part at the place given, in photograph pixels (about 5.5 pixels a millimetre).

void PaintPinPost(QPainter& p, QPointF centre, double size);
// A plain header: a black plastic strip with the pins standing in it.
void PaintPinStrip(QPainter& p, QPointF firstPin, int columns, int rows, double pitch);
// A shrouded two-row box header; the key opening is in the middle of the lower wall.
void PaintBoxHeader(QPainter& p, QRectF shroud, int columns, double pitch);
void PaintJumperCap(QPainter& p, QRectF cap);
// A USB type B socket lying with its opening to the left.
void PaintUsbSocket(QPainter& p, QRectF shell);
// A barrel power jack lying with its opening to the left.
void PaintBarrelJack(QPainter& p, QRectF body);
// A right-angle LED pointing left, in its black holder.
void PaintSideLed(QPainter& p, QRectF lens, QRectF holder);
// A small wire-to-board connector standing on the board, pins in a column.
void PaintSmallConnector(QPainter& p, QRectF housing, int pins);
void PaintQuadFlatPack(QPainter& p, QRectF body, int leadsPerSide, const QStringList& marking);
// A dual in-line package standing upright, pin 1 at the upper left.
void PaintDualInline(QPainter& p, QRectF body, int pinsPerSide, const QStringList& marking);
// An axial resistor between two pads, body along the line joining them.
void PaintAxialResistor(QPainter& p, QPointF padA, QPointF padB, const std::vector<QColor>& bands);
void PaintCrystal(QPainter& p, QRectF can);
void PaintElectrolytic(QPainter& p, QPointF centre, double radius);
void PaintAxialDiode(QPainter& p, QPointF padA, QPointF padB);
// A rising-clamp screw-terminal block; the wire entries face down.
void PaintTerminalBlock(QPainter& p, QRectF body, int positions);
// A surface-mount voltage regulator: three leads below, the wide tab above.
void PaintRegulator(QPainter& p, QRectF body);
// A small surface-mount part (resistor or capacitor) with its tinned ends.
void PaintChip(QPainter& p, QRectF body, QColor colour, bool vertical);
// A round plated pad, with or without a hole.
void PaintPad(QPainter& p, QPointF centre, double radius, bool drilled);
