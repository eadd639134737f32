/*
 * Lists the parts of the board photograph as data: BoardParts pairs each outline and shadow offset
 * with a closure that paints the part later. Box, Disc and Capsule turn positions into outlines,
 * and the closures hand the same positions to the painters of boardparts.h, so outline and drawing
 * stay together. A closure runs after BoardParts has returned and therefore holds copies of the
 * local values it uses; the layout constants need no capture.
 */
#include "tools/boardpictures/boardpartlist.h"

#include "settings/assets/highlightareas.h"
#include "tools/boardpictures/boardlayout.h"
#include "tools/boardpictures/boardparts.h"
#include "tools/boardpictures/photoeffects.h"

namespace {

QPainterPath Box(const QRectF& r) {
    QPainterPath path;
    path.addRect(r);
    return path;
}

QPainterPath Disc(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// The outline of a thick line from a to b; the round caps add half the thickness beyond both
// points.
QPainterPath Capsule(QPointF a, QPointF b, double thickness) {
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath line(a);
    line.lineTo(b);
    return stroker.createStroke(line);
}

// Colour bands of the input resistors: 4k7, 1 %.
const std::vector<QColor> kInputResistorBands = {QColor(210, 180, 20), QColor(120, 40, 140),
                                                 QColor(130, 30, 20), QColor(140, 75, 30)};

}  // namespace

// A part the settings program circles names its highlight area next to its drawing: a new circle
// over a new part is its area in highlightareas.h and its entry here.
std::vector<Part> BoardParts() {
    using namespace board;
    std::vector<Part> parts;
    // Adding two paths unites them: lens and holder overlap between x 30 and 32, and the union
    // gives one outline.
    parts.push_back({Box(kLedHolder) + Box(kLedLens), 4,
                     [](QPainter& p) { PaintSideLed(p, kLedLens, kLedHolder); }, kLedArea});
    parts.push_back(
        {Box(kSmallConnector), 5, [](QPainter& p) { PaintSmallConnector(p, kSmallConnector, 4); }});
    parts.push_back({Box(kUsbShell), 7,
                     [](QPainter& p) {
                         for (int i = 0; i < 4; ++i)
                             PaintPad(p, QPointF(96, 230 + i * 7), 2.6, false);
                         PaintUsbSocket(p, kUsbShell);
                     },
                     kUsbSocketArea});
    // Pin 1 is the centre of the leftmost cell, so the strip starts half a pitch before it: pins
    // at x 45, 59 and 73 give a strip from 38 to 80.
    const QRectF jumperStrip(kPowerJumperPin1.x() - kPitch / 2, kPowerJumperPin1.y() - kPitch / 2,
                             3 * kPitch, kPitch);
    parts.push_back({Box(jumperStrip), 4,
                     [jumperStrip](QPainter& p) {
                         // The strip goes first, as the cap covers its pins: the cap spans x 51 to
                         // 81 and hides those at 59 and 73.
                         PaintPinStrip(p, kPowerJumperPin1, 3, 1, kPitch);
                         // Set to VUSB: the cap bridges the right pair.
                         PaintJumperCap(
                             p, QRectF(jumperStrip.left() + kPitch - 1, jumperStrip.top() - 2,
                                       2 * kPitch + 2, kPitch + 4));
                     },
                     kPowerJumperArea});
    parts.push_back(
        {Box(kPowerJack), 7, [](QPainter& p) { PaintBarrelJack(p, kPowerJack); }, kPowerJackArea});

    // Without a fourth value the highlight area stays null.
    parts.push_back({Box(kMicrocontroller), 2, [](QPainter& p) {
                         PaintQuadFlatPack(p, kMicrocontroller, 16,
                                           {QStringLiteral("BX32F"), QStringLiteral("2106-U"),
                                            QStringLiteral("1447 QK")});
                     }});
    parts.push_back(
        {Box(kCrystal), 4, [](QPainter& p) {
             PaintPad(p, QPointF(kCrystal.left() + 7, kCrystal.center().y()), 3.5, false);
             PaintPad(p, QPointF(kCrystal.right() - 7, kCrystal.center().y()), 3.5, false);
             PaintCrystal(p, kCrystal);
         }});
    parts.push_back({Disc(kElectrolytic, kElectrolyticRadius), 8, [](QPainter& p) {
                         PaintElectrolytic(p, kElectrolytic, kElectrolyticRadius);
                     }});
    parts.push_back({Capsule(kDiodePads[0], kDiodePads[1], 10), 3,
                     [](QPainter& p) { PaintAxialDiode(p, kDiodePads[0], kDiodePads[1]); }});

    parts.push_back({Box(kBoxHeader), 6,
                     [](QPainter& p) { PaintBoxHeader(p, kBoxHeader, kHeaderColumns, kPitch); },
                     kPinHeaderArea});
    for (int i = 0; i < kInputs; ++i) {
        // Hand-placed: each resistor leans a little.
        const double lean = (HashUnit(i, 0, kGrainSeed) - 0.5) * 3;
        // Only the lower end moves: a hash of 0.5 leaves the resistor upright, 0.9 shifts its foot
        // 1.2 pixels to the right.
        const QPointF a(ResistorX(i), kResistorTop), b(ResistorX(i) + lean, kResistorBottom);
        // The outline takes in the body and not the whole leads: pulled in by 9 and rounded by 4,
        // it runs from y 57 to 93 between pads at 52 and 98.
        parts.push_back({Capsule(a + QPointF(0, 9), b - QPointF(0, 9), 8), 3, [a, b](QPainter& p) {
                             PaintAxialResistor(p, a, b, kInputResistorBands);
                         }});
    }
    for (int i = 0; i < 4; ++i) {
        const QRectF body = IsolatorBody(i);
        // The remainder is taken before the sum, so the second line alternates between 1438 and
        // 1439 along the row.
        parts.push_back({Box(body), 3, [body, i](QPainter& p) {
                             PaintDualInline(p, body, 8,
                                             {QStringLiteral("BX2501-4"),
                                              QStringLiteral("%1 2K").arg(1438 + i % 2)});
                         }});
    }
    for (int i = 0; i < kInputs; ++i) {
        const QPointF pin(FilterX(i), kFilterPinTop);
        // One jumper position is a column of two pins: the box starts half a pitch above the first
        // pin and spans y 231 to 259. All sixteen columns lie under one shared highlight area.
        parts.push_back(
            {Box(QRectF(pin.x() - kPitch / 2, pin.y() - kPitch / 2, kPitch, 2 * kPitch)), 3,
             [pin](QPainter& p) { PaintPinStrip(p, pin, 1, 2, kPitch); }, kFilterJumpersArea});
    }
    parts.push_back({Box(kUpperTerminals), 7,
                     [](QPainter& p) { PaintTerminalBlock(p, kUpperTerminals, kInputs); },
                     kUpperTerminalsArea});
    parts.push_back({Box(kLowerTerminals), 7,
                     [](QPainter& p) { PaintTerminalBlock(p, kLowerTerminals, kInputs); },
                     kLowerTerminalsArea});

    const QRectF regulator(62, 486, 34, 18);
    parts.push_back(
        {Box(regulator), 2, [regulator](QPainter& p) { PaintRegulator(p, regulator); }});
    // Decoupling parts around the controller and beside the isolators.
    const QRectF chips[] = {{126, 96, 8, 5},  {238, 214, 8, 5}, {246, 120, 5, 8}, {246, 170, 5, 8},
                            {126, 222, 8, 5}, {566, 120, 5, 8}, {566, 160, 5, 8}, {200, 60, 8, 5},
                            {106, 484, 5, 8}, {50, 486, 5, 8},  {106, 506, 8, 5}};
    for (const QRectF& chip : chips) {
        // The longer side tells where the end caps go: 5 by 8 stands upright, 8 by 5 lies flat.
        const bool vertical = chip.height() > chip.width();
        // The two at x 566 come out dark, the others tan.
        const QColor colour = chip.left() > 500 ? QColor(25, 25, 27) : QColor(178, 140, 92);
        parts.push_back({Box(chip), 1, [chip, vertical, colour](QPainter& p) {
                             PaintChip(p, chip, colour, vertical);
                         }});
    }
    return parts;
}
