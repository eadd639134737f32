/*
 * Paints the single components of the board seen from above, as plain QPainter drawing with no
 * state of its own. Pads and leads of a part go first, then the body over their ends, then sheen
 * and marks, so the order of the calls decides what stays visible. TopLit and Cylinder supply the
 * shading; PaintPad, PaintPinPost, PaintLead and PaintMarking draw the shared details. These
 * helpers leave pen, brush or font changed, so a shape must set what it needs after calling one. A
 * moved or rotated coordinate system is put back before a painter returns.
 */
#include "tools/boardpictures/boardparts.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Plastic and metal lit from the upper left: lighter at the top edge, darker at the bottom.
QLinearGradient TopLit(const QRectF& r, QColor colour, int lighten, int darken) {
    // The axis slants a quarter of the width to the right, so at the same height the left end is
    // brighter than the right. The two factors are percentages as QColor takes them: lighter(150)
    // raises the brightness by half, darker(200) halves it.
    QLinearGradient g(r.topLeft(), QPointF(r.left() + r.width() * 0.25, r.bottom()));
    g.setColorAt(0, colour.lighter(lighten));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(darken));
    return g;
}

// A cylinder lying along the x axis of the painter, lit from above.
QLinearGradient Cylinder(double top, double bottom, QColor colour) {
    // The bright line sits at 0.28, above the middle, and the lower edge is darkest. The gradient
    // lies in the painter's own coordinates, so under a rotated painter it turns with the part.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, colour.darker(170));
    g.setColorAt(0.28, colour.lighter(150));
    g.setColorAt(0.38, colour.lighter(125));
    g.setColorAt(0.75, colour);
    g.setColorAt(1, colour.darker(210));
    return g;
}

const QColor kTin(196, 198, 196);
const QColor kGold(214, 172, 84);
const QColor kBlackPlastic(34, 34, 37);

void PaintLead(QPainter& p, QPointF from, QPointF to, double width) {
    p.setPen(QPen(QColor(150, 152, 150), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // A thinner, translucent stroke shifted 0.3 up and left makes the flat line look round.
    p.setPen(QPen(QColor(225, 227, 225, 170), width * 0.35, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + QPointF(-0.3, -0.3), to + QPointF(-0.3, -0.3));
}

void PaintMarking(QPainter& p, const QRectF& area, const QStringList& lines, double pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    // The size is cut to a whole number and must be at least 1, since QFont refuses a pixel size
    // of zero.
    font.setPixelSize(int(pixelSize));
    p.setFont(font);
    p.setPen(QColor(165, 165, 160, 190));
    p.drawText(area, Qt::AlignCenter, lines.join(QLatin1Char('\n')));
}

}  // namespace

void PaintPad(QPainter& p, QPointF centre, double radius, bool drilled) {
    // The light sits 0.35 radii left of and above the centre. From there the lower right rim is
    // about 1.49 radii away, beyond the gradient's 1.4, so it takes the darkest tone.
    QRadialGradient g(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    g.setColorAt(0, QColor(235, 236, 232));
    g.setColorAt(0.5, kTin);
    g.setColorAt(1, QColor(120, 122, 118));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    if (drilled) {
        p.setBrush(QColor(30, 34, 30));
        p.drawEllipse(centre, radius * 0.45, radius * 0.45);
    }
}

void PaintPinPost(QPainter& p, QPointF centre, double size) {
    const QRectF r(centre.x() - size / 2, centre.y() - size / 2, size, size);
    QRadialGradient g(r.topLeft() + QPointF(size * 0.3, size * 0.3), size);
    g.setColorAt(0, kGold.lighter(150));
    g.setColorAt(0.45, kGold);
    g.setColorAt(1, kGold.darker(190));
    p.setPen(QPen(kGold.darker(260), 0.6));
    p.setBrush(g);
    p.drawRect(r);
}

void PaintPinStrip(QPainter& p, QPointF firstPin, int columns, int rows, double pitch) {
    // firstPin is the centre of the top left pin, so the plastic reaches half a pitch beyond the
    // outer pins on all sides.
    const QRectF strip(firstPin.x() - pitch / 2, firstPin.y() - pitch / 2, columns * pitch,
                       rows * pitch);
    p.setPen(QPen(kBlackPlastic.darker(150), 0.8));
    p.setBrush(TopLit(strip, kBlackPlastic, 190, 140));
    p.drawRoundedRect(strip, 1.2, 1.2);
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    for (int c = 1; c < columns; ++c)
        p.drawLine(QPointF(strip.left() + c * pitch, strip.top() + 1),
                   QPointF(strip.left() + c * pitch, strip.bottom() - 1));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            PaintPinPost(p, firstPin + QPointF(c * pitch, r * pitch), pitch * 0.36);
}

void PaintBoxHeader(QPainter& p, QRectF shroud, int columns, double pitch) {
    const QColor plastic(46, 46, 50);
    p.setPen(QPen(plastic.darker(200), 1));
    p.setBrush(TopLit(shroud, plastic, 200, 150));
    p.drawRoundedRect(shroud, 2, 2);
    // The walls are 6 pixels at the sides and 5 above and below, so the shroud must be larger than
    // 12 by 10.
    const QRectF cavity = shroud.adjusted(6, 5, -6, -5);
    QLinearGradient inside(cavity.topLeft(), cavity.bottomLeft());
    inside.setColorAt(0, QColor(8, 8, 9));
    inside.setColorAt(1, QColor(28, 28, 31));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawRect(cavity);
    // The keying notch fills the lower wall and starts half a pixel inside the cavity, so that no
    // line shows between them. For a shroud from y 2 to 40 the cavity ends at 35 and the notch
    // runs from 34.5 to 40.
    const QRectF key(shroud.center().x() - 13, cavity.bottom() - 0.5, 26,
                     shroud.bottom() - cavity.bottom() + 0.5);
    p.setBrush(QColor(20, 20, 22));
    p.drawRect(key);
    // Pin 1 mark moulded into the shroud.
    QPainterPath arrow;
    arrow.moveTo(shroud.left() + 2, shroud.top() + 1.5);
    arrow.lineTo(shroud.left() + 5.5, shroud.top() + 1.5);
    arrow.lineTo(shroud.left() + 2, shroud.top() + 5);
    p.setBrush(QColor(95, 95, 100));
    p.drawPath(arrow);
    // The pins are centred on the shroud: 17 columns span 16 pitches, so with the centre at x 412
    // and a pitch of 14 the first stands at 300. The two rows lie half a pitch above and below the
    // middle.
    const double firstX = shroud.center().x() - (columns - 1) * pitch / 2;
    const double rowY = shroud.center().y() - pitch / 2;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < columns; ++c)
            PaintPinPost(p, QPointF(firstX + c * pitch, rowY + r * pitch), pitch * 0.36);
}

void PaintJumperCap(QPainter& p, QRectF cap) {
    p.setPen(QPen(QColor(5, 5, 6), 0.8));
    p.setBrush(TopLit(cap, QColor(28, 28, 31), 230, 150));
    p.drawRoundedRect(cap, 1.5, 1.5);
    const QRectF top = cap.adjusted(2.5, 2.5, -2.5, -2.5);
    QLinearGradient sheen(top.topLeft(), top.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 10));
    sheen.setColorAt(1, QColor(0, 0, 0, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRoundedRect(top, 1, 1);
}

void PaintUsbSocket(QPainter& p, QRectF shell) {
    // Solder tabs of the shell at the back.
    for (double y : {shell.top() + 6, shell.bottom() - 11})
        PaintPad(p, QPointF(shell.right() + 5, y + 2.5), 4.2, false);
    QLinearGradient metal(shell.topLeft(), shell.bottomLeft());
    metal.setColorAt(0, QColor(150, 154, 158));
    metal.setColorAt(0.08, QColor(222, 225, 228));
    metal.setColorAt(0.22, QColor(246, 247, 248));
    metal.setColorAt(0.35, QColor(200, 203, 207));
    metal.setColorAt(0.7, QColor(178, 181, 186));
    metal.setColorAt(0.93, QColor(140, 143, 148));
    metal.setColorAt(1, QColor(98, 100, 104));
    p.setPen(QPen(QColor(90, 92, 96), 1));
    p.setBrush(metal);
    p.drawRoundedRect(shell, 2, 2);
    // The flared mouth at the front and the folded seam at the back.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 72, 76, 140));
    p.drawRect(QRectF(shell.left(), shell.top() + 1, 3, shell.height() - 2));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRect(QRectF(shell.left() + 3, shell.top() + 1, 1.5, shell.height() - 2));
    p.setPen(QPen(QColor(110, 112, 116, 180), 1));
    p.drawLine(QPointF(shell.right() - 6, shell.top() + 3),
               QPointF(shell.right() - 6, shell.bottom() - 3));
    // Stamped latch springs and embossed ribs.
    p.setBrush(Qt::NoBrush);
    // The latches sit at 30 and 62 percent of the shell's height, 20 and 42 pixels down for a
    // height of 68, but their size and their distance from the mouth are fixed in pixels.
    for (double y : {shell.top() + shell.height() * 0.3, shell.top() + shell.height() * 0.62}) {
        const QRectF latch(shell.left() + 14, y, 22, 7);
        p.setPen(QPen(QColor(95, 98, 102, 200), 1));
        p.drawRoundedRect(latch, 1.5, 1.5);
        p.setPen(QPen(QColor(255, 255, 255, 120), 1));
        p.drawLine(latch.topLeft() + QPointF(1, 1.2), latch.topRight() + QPointF(-1, 1.2));
    }
    // Each rib is a light line with a dark one 1.6 pixels to its right. The second rib stands 62
    // pixels from the front and the seam 6 from the back, so the shell must be longer than 70 for
    // them not to meet.
    for (int i = 0; i < 2; ++i) {
        const double x = shell.left() + 48 + i * 14;
        p.setPen(QPen(QColor(255, 255, 255, 110), 1.4));
        p.drawLine(QPointF(x, shell.top() + 12), QPointF(x, shell.bottom() - 12));
        p.setPen(QPen(QColor(90, 92, 96, 150), 1.2));
        p.drawLine(QPointF(x + 1.6, shell.top() + 12), QPointF(x + 1.6, shell.bottom() - 12));
    }
}

void PaintBarrelJack(QPainter& p, QRectF body) {
    for (double y : {body.top() + 8, body.center().y(), body.bottom() - 8})
        PaintPad(p, QPointF(body.right() + 6, y), 4.5, false);
    // Set after the pads, since PaintPad leaves no pen; body and collar share this outline.
    p.setPen(QPen(QColor(8, 8, 9), 1));
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, QColor(22, 22, 24));
    shade.setColorAt(0.2, QColor(62, 62, 66));
    shade.setColorAt(0.32, QColor(88, 88, 93));
    shade.setColorAt(0.45, QColor(44, 44, 47));
    shade.setColorAt(1, QColor(16, 16, 18));
    p.setBrush(shade);
    p.drawRoundedRect(body, 3, 3);
    // The front collar around the plug opening.
    const QRectF collar(body.left(), body.top() + 3, 12, body.height() - 6);
    p.setBrush(QColor(30, 30, 33));
    p.drawRoundedRect(collar, 2, 2);
    p.setPen(QPen(QColor(120, 120, 125, 120), 1));
    p.drawLine(collar.topRight(), collar.bottomRight());
    // Moulded ribs on the back half.
    for (int i = 0; i < 3; ++i) {
        const double x = body.left() + body.width() * 0.55 + i * 7;
        p.setPen(QPen(QColor(0, 0, 0, 150), 1));
        p.drawLine(QPointF(x, body.top() + 6), QPointF(x, body.bottom() - 6));
        p.setPen(QPen(QColor(255, 255, 255, 35), 1));
        p.drawLine(QPointF(x - 1, body.top() + 6), QPointF(x - 1, body.bottom() - 6));
    }
}

void PaintSideLed(QPainter& p, QRectF lens, QRectF holder) {
    // Both leads start 2 pixels inside the holder, which is painted over them, so no gap shows at
    // its edge.
    PaintLead(p, QPointF(holder.right() - 2, lens.center().y() - 4),
              QPointF(holder.right() + 9, lens.center().y() - 4), 1.6);
    PaintLead(p, QPointF(holder.right() - 2, lens.center().y() + 4),
              QPointF(holder.right() + 9, lens.center().y() + 4), 1.6);
    p.setPen(QPen(QColor(5, 5, 6), 1));
    p.setBrush(TopLit(holder, kBlackPlastic, 200, 150));
    p.drawRoundedRect(holder, 1.5, 1.5);
    QPainterPath shape;
    const double r = lens.height() / 2;
    shape.moveTo(lens.right(), lens.top());
    shape.lineTo(lens.left() + r, lens.top());
    // Starting at 90 degrees and going 180 counter-clockwise runs from the top over the left side
    // to the bottom. The arc begins where the line before it ended, so no extra edge appears.
    shape.arcTo(QRectF(lens.left(), lens.top(), 2 * r, lens.height()), 90, 180);
    shape.lineTo(lens.right(), lens.bottom());
    shape.closeSubpath();
    p.setPen(QPen(QColor(110, 10, 10), 0.8));
    p.setBrush(Cylinder(lens.top(), lens.bottom(), QColor(205, 32, 28)));
    p.drawPath(shape);
    // The rim where the lens meets the holder, and the glint on the dome.
    p.setPen(QPen(QColor(120, 15, 12), 1.5));
    p.drawLine(QPointF(lens.right() - 5, lens.top() + 1),
               QPointF(lens.right() - 5, lens.bottom() - 1));
    QRadialGradient glint(lens.left() + r * 0.8, lens.top() + r * 0.6, r * 0.7);
    glint.setColorAt(0, QColor(255, 255, 255, 230));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(QPointF(lens.left() + r * 0.8, lens.top() + r * 0.6), r * 0.7, r * 0.5);
}

void PaintSmallConnector(QPainter& p, QRectF housing, int pins) {
    const QColor nylon(236, 232, 218);
    p.setPen(QPen(nylon.darker(150), 1));
    p.setBrush(TopLit(housing, nylon, 105, 125));
    p.drawRoundedRect(housing, 1.5, 1.5);
    const QRectF cavity = housing.adjusted(4, 3, -3, -3);
    p.setPen(QPen(nylon.darker(135), 1));
    p.setBrush(nylon.darker(118));
    p.drawRect(cavity);
    // Locking slots in the wall that faces the board edge.
    p.setPen(Qt::NoPen);
    p.setBrush(nylon.darker(150));
    const double pitch = cavity.height() / pins;
    for (int i = 0; i < pins; ++i) {
        // The half step centres each pin in its share: a cavity of 34 for 4 pins gives 8.5 each,
        // the first pin 4.25 below the top.
        const double y = cavity.top() + pitch * (i + 0.5);
        p.drawRect(QRectF(housing.left() + 1, y - 1.5, 2, 3));
        PaintPinPost(p, QPointF(cavity.center().x() + 1, y), 3.2);
    }
}

void PaintQuadFlatPack(QPainter& p, QRectF body, int leadsPerSide, const QStringList& marking) {
    // Five pixels at each corner stay free of leads. A width of 96 with 16 leads gives a pitch of
    // 5.375, the first lead 7.7 from the corner. The width serves the left and right sides too, so
    // the body must be square.
    const double pitch = (body.width() - 10) / leadsPerSide;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < leadsPerSide; ++i) {
        const double along = 5 + pitch * (i + 0.5);
        const QColor lead(190, 192, 190);
        p.setBrush(lead);
        p.drawRect(QRectF(body.left() + along - 1, body.top() - 7, 2, 7));
        p.drawRect(QRectF(body.left() + along - 1, body.bottom(), 2, 7));
        p.drawRect(QRectF(body.left() - 7, body.top() + along - 1, 7, 2));
        p.drawRect(QRectF(body.right(), body.top() + along - 1, 7, 2));
        // Only the upper and left leads get a glint, as these sides face the light.
        p.setBrush(QColor(245, 246, 245));
        p.drawRect(QRectF(body.left() + along - 1, body.top() - 5.5, 1, 3));
        p.drawRect(QRectF(body.left() - 5.5, body.top() + along - 1, 3, 1));
    }
    p.setPen(QPen(QColor(15, 15, 16), 1));
    p.setBrush(TopLit(body, QColor(44, 44, 47), 150, 130));
    p.drawRect(body);
    QLinearGradient sheen(body.topLeft(), body.bottomRight());
    // The sheen is a diagonal band: clear at the corner, strongest at 0.3 and clear again from
    // 0.45 on.
    sheen.setColorAt(0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.3, QColor(255, 255, 255, 34));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRect(body.adjusted(1, 1, -1, -1));
    p.setBrush(QColor(24, 24, 26));
    p.drawEllipse(body.topLeft() + QPointF(9, 9), 3.5, 3.5);
    // The 14 pixels at the top keep the text below the pin 1 dot, which ends at 12.5.
    PaintMarking(p, body.adjusted(6, 14, -6, -6), marking, 9);
}

void PaintDualInline(QPainter& p, QRectF body, int pinsPerSide, const QStringList& marking) {
    const double pitch = body.height() / pinsPerSide;
    for (int i = 0; i < pinsPerSide; ++i) {
        const double y = body.top() + pitch * (i + 0.5);
        for (double x : {body.left() - 5.5, body.right() + 5.5})
            PaintPad(p, QPointF(x, y), 3.6, false);
        // Set again in each round, because PaintPad has changed the brush; the leads then go over
        // the inner part of the pads.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(176, 178, 176));
        p.drawRect(QRectF(body.left() - 6, y - 2, 6, 4));
        p.drawRect(QRectF(body.right(), y - 2, 6, 4));
    }
    p.setPen(QPen(QColor(8, 8, 9), 1));
    p.setBrush(TopLit(body, QColor(36, 36, 39), 165, 135));
    p.drawRoundedRect(body, 1.5, 1.5);
    QLinearGradient sheen(body.topLeft(), body.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.35, QColor(255, 255, 255, 28));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRect(body.adjusted(1, 1, -1, -1));
    p.setBrush(QColor(16, 16, 18));
    // Angles count in sixteenths of a degree, counter-clockwise from three o'clock: from 180 over
    // another 180 is the lower half of the circle, which cuts into the body from its top edge.
    p.drawChord(QRectF(body.center().x() - 5, body.top() - 5, 10, 10), 180 * 16, 180 * 16);
    p.drawEllipse(body.topLeft() + QPointF(7, 9), 2.2, 2.2);
    // The text runs down the body: with the origin at the centre and a clockwise quarter turn, the
    // area has the body's height as its width. The restore also takes back the font and pen of the
    // marking.
    p.save();
    p.translate(body.center());
    p.rotate(90);
    PaintMarking(p, QRectF(-body.height() / 2, -body.width() / 2, body.height(), body.width()),
                 marking, 8);
    p.restore();
}

void PaintAxialResistor(QPainter& p, QPointF padA, QPointF padB, const std::vector<QColor>& bands) {
    PaintPad(p, padA, 4, false);
    PaintPad(p, padB, 4, false);
    const QLineF axis(padA, padB);
    const double length = axis.length();
    p.save();
    p.translate(padA);
    // QLineF counts angles counter-clockwise and QPainter turns clockwise, hence the minus. With
    // padB straight below padA the angle is 270, and turning by -270 points the x axis down at
    // padB; from here on the part is drawn lying flat from the origin.
    p.rotate(-axis.angle());
    PaintLead(p, QPointF(0, 0), QPointF(length, 0), 1.6);
    // Of a length of 46 the body takes 28.5 and leaves 8.7 of bare lead at either end.
    const double bodyLength = length * 0.62, thick = 8.5;
    const QRectF body((length - bodyLength) / 2, -thick / 2, bodyLength, thick);
    const QColor filmBlue(92, 142, 196);
    p.setPen(QPen(filmBlue.darker(220), 0.7));
    p.setBrush(Cylinder(body.top(), body.bottom(), filmBlue));
    p.drawRoundedRect(body, thick / 2.2, thick / 2.2);
    double x = body.left() + 4;
    // The 0.6 makes room for the gap before the last band: 28.5 less a margin of 4 at both ends is
    // 20.5, and four bands share it as 4.6 steps of about 4.5.
    const double step = (bodyLength - 8) / (bands.size() + 0.6);
    for (size_t i = 0; i < bands.size(); ++i) {
        if (i + 1 == bands.size()) x += step * 0.6;  // the tolerance band stands apart
        p.setPen(Qt::NoPen);
        p.setBrush(Cylinder(body.top() + 0.4, body.bottom() - 0.4, bands[i]));
        p.drawRect(QRectF(x, body.top() + 0.4, step * 0.55, thick - 0.8));
        x += step;
    }
    p.restore();
}

void PaintCrystal(QPainter& p, QRectF can) {
    // Half the height rounds the ends to full half circles; the inner line takes 2.5 off the
    // radius as well as off the edges, which keeps it parallel to the outline.
    const double r = can.height() / 2;
    QLinearGradient metal(can.topLeft(), can.bottomLeft());
    metal.setColorAt(0, QColor(120, 122, 126));
    metal.setColorAt(0.25, QColor(246, 247, 248));
    metal.setColorAt(0.55, QColor(190, 192, 196));
    metal.setColorAt(1, QColor(100, 102, 106));
    p.setPen(QPen(QColor(85, 87, 90), 1));
    p.setBrush(metal);
    p.drawRoundedRect(can, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawRoundedRect(can.adjusted(2.5, 2.5, -2.5, -2.5), r - 2.5, r - 2.5);
}

void PaintElectrolytic(QPainter& p, QPointF centre, double radius) {
    const QColor sleeve(28, 40, 92);
    QRadialGradient body(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    body.setColorAt(0, sleeve.lighter(170));
    body.setColorAt(0.7, sleeve);
    body.setColorAt(1, sleeve.darker(200));
    p.setPen(QPen(sleeve.darker(250), 1));
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
    // The printed minus stripe shows on the curled rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 196, 215));
    // The sector from 200 to 250 degrees, at the lower left, reaches to the centre. The metal top
    // painted over it afterwards leaves only the rim: for a radius of 19 a strip 3.8 wide.
    p.drawPie(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 200 * 16,
              50 * 16);
    const double top = radius * 0.8;
    QRadialGradient can(centre - QPointF(top * 0.35, top * 0.4), top * 1.5);
    can.setColorAt(0, QColor(250, 250, 252));
    can.setColorAt(0.45, QColor(196, 199, 204));
    can.setColorAt(1, QColor(128, 131, 136));
    p.setPen(QPen(QColor(70, 72, 78), 1));
    p.setBrush(can);
    p.drawEllipse(centre, top, top);
    p.setPen(QPen(QColor(95, 98, 104, 220), 1.3));
    p.drawLine(centre + QPointF(-top * 0.6, 0), centre + QPointF(top * 0.6, 0));
    p.drawLine(centre + QPointF(0, -top * 0.6), centre + QPointF(0, top * 0.6));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawLine(centre + QPointF(-top * 0.6, -1.2), centre + QPointF(top * 0.6, -1.2));
}

void PaintAxialDiode(QPainter& p, QPointF padA, QPointF padB) {
    PaintPad(p, padA, 4, false);
    PaintPad(p, padB, 4, false);
    const QLineF axis(padA, padB);
    p.save();
    p.translate(padA);
    // Turned as in PaintAxialResistor, so x runs from padA to padB.
    p.rotate(-axis.angle());
    PaintLead(p, QPointF(0, 0), QPointF(axis.length(), 0), 1.8);
    const double bodyLength = axis.length() * 0.5, thick = 11;
    const QRectF body((axis.length() - bodyLength) / 2, -thick / 2, bodyLength, thick);
    p.setPen(QPen(QColor(5, 5, 5), 0.7));
    p.setBrush(Cylinder(body.top(), body.bottom(), QColor(40, 40, 42)));
    p.drawRoundedRect(body, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Cylinder(body.top() + 0.5, body.bottom() - 0.5, QColor(170, 172, 176)));
    // The band sits near the padB end, 3.5 pixels short of the end of the body, so swapping the
    // two pads turns the diode round.
    p.drawRect(QRectF(body.right() - 7, body.top() + 0.5, 3.5, thick - 1));
    p.restore();
}

void PaintTerminalBlock(QPainter& p, QRectF body, int positions) {
    const QColor plastic(34, 98, 178);
    p.setPen(QPen(plastic.darker(230), 1));
    p.setBrush(TopLit(body, plastic, 135, 140));
    p.drawRect(body);
    const double pitch = body.width() / positions;
    for (int i = 0; i < positions; ++i) {
        const double left = body.left() + i * pitch;
        if (i > 0) {
            p.setPen(QPen(plastic.darker(200), 1.2));
            p.drawLine(QPointF(left, body.top() + 1), QPointF(left, body.bottom() - 1));
            p.setPen(QPen(plastic.lighter(135), 0.8));
            p.drawLine(QPointF(left + 1.1, body.top() + 1), QPointF(left + 1.1, body.bottom() - 1));
        }
        // The screw well and the screw head in it.
        const QPointF screw(left + pitch / 2, body.top() + body.height() * 0.4);
        // Half the side of the well, not its whole: 16 positions on 357 pixels give a pitch of
        // 22.3 and a well about 17.9 wide.
        const double well = pitch * 0.4;
        p.setPen(Qt::NoPen);
        p.setBrush(plastic.darker(190));
        p.drawRect(QRectF(screw.x() - well, screw.y() - well, 2 * well, 2 * well));
        p.setBrush(plastic.darker(135));
        p.drawRect(QRectF(screw.x() - well + 1.5, screw.y() + well - 2, 2 * well - 3, 2));
        const double head = well * 0.85;
        QRadialGradient nickel(screw - QPointF(head * 0.4, head * 0.45), head * 1.5);
        nickel.setColorAt(0, QColor(252, 252, 250));
        nickel.setColorAt(0.4, QColor(196, 198, 196));
        nickel.setColorAt(1, QColor(92, 94, 92));
        p.setPen(QPen(QColor(60, 62, 60), 0.7));
        p.setBrush(nickel);
        p.drawEllipse(screw, head, head);
        // Product and remainder are taken before the sum, so the angle stays between 20 and 69
        // degrees: 20, 57, 44 and 31 for the first four. It depends on i alone, so a repeated run
        // draws the same slots.
        const double turn = 20 + 37 * i % 50;  // each screw left where it stopped
        // fromPolar starts at the origin, so both halves are moved to the screw; joined at their
        // outer ends they make one slot through the centre, 1.6 head radii long.
        QLineF slot = QLineF::fromPolar(head * 0.8, turn);
        slot.translate(screw);
        const QLineF back = QLineF::fromPolar(head * 0.8, turn + 180).translated(screw);
        p.setPen(QPen(QColor(40, 40, 40), 1.8, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(back.p2(), slot.p2());
        // The wire entry on the front face, seen just over the edge.
        const QRectF entry(left + pitch * 0.2, body.bottom() - 8, pitch * 0.6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(12, 16, 26));
        p.drawRoundedRect(entry, 1, 1);
        p.setBrush(QColor(150, 152, 150, 160));
        p.drawRect(QRectF(entry.left() + 1, entry.top() + 1, entry.width() - 2, 1.2));
    }
}

void PaintChip(QPainter& p, QRectF body, QColor colour, bool vertical) {
    p.setPen(Qt::NoPen);
    p.setBrush(TopLit(body, colour, 130, 130));
    p.drawRect(body);
    // The end caps take 22 percent of the long side, 1.76 pixels of 8. The vertical flag must
    // match the shape of the body, or the caps would lie along the long edges.
    const double cap = (vertical ? body.height() : body.width()) * 0.22;
    QRectF ends[2] = {vertical ? QRectF(body.left(), body.top(), body.width(), cap)
                               : QRectF(body.left(), body.top(), cap, body.height()),
                      vertical ? QRectF(body.left(), body.bottom() - cap, body.width(), cap)
                               : QRectF(body.right() - cap, body.top(), cap, body.height())};
    for (const QRectF& end : ends) {
        p.setBrush(TopLit(end, kTin, 125, 140));
        p.drawRect(end);
    }
}

void PaintRegulator(QPainter& p, QRectF body) {
    p.setPen(Qt::NoPen);
    // The tab reaches 2 pixels under the body, which is drawn after it and covers the joint.
    const QRectF tab(body.left() + body.width() * 0.2, body.top() - 7, body.width() * 0.6, 9);
    p.setBrush(TopLit(tab, kTin, 130, 150));
    p.drawRect(tab);
    for (int i = 0; i < 3; ++i) {
        // The leads are centred at 0.2, 0.5 and 0.8 of the width, the outer two in line with the
        // edges of the tab, and begin a pixel under the body.
        const QRectF lead(body.left() + body.width() * (0.2 + 0.3 * i) - 2, body.bottom() - 1, 4,
                          8);
        p.setBrush(TopLit(lead, kTin, 130, 150));
        p.drawRect(lead);
    }
    p.setPen(QPen(QColor(8, 8, 9), 1));
    p.setBrush(TopLit(body, QColor(38, 38, 41), 160, 135));
    p.drawRect(body);
    PaintMarking(p, body, {QStringLiteral("1117")}, 7);
}
