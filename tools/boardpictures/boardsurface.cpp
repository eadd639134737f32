/*
 * Builds the background from the desk upwards, each layer covering the one before: desk, board
 * shadow, then mask, tracks and glare clipped to the board's shape, and finally edges, plating,
 * lettering and dust. Positions come from the board layout or are written here in the same units;
 * the loops over single pixels divide by the scale to reach those units. The desk and the shadow
 * on it are finished before the painter for the rest is opened on the image.
 */
#include "tools/boardpictures/boardsurface.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "tools/boardpictures/boardlayout.h"
#include "tools/boardpictures/boardparts.h"
#include "tools/boardpictures/photoeffects.h"

namespace {

// Shared by the desk, the mask and the dust. The mask adds 3 and 5 to it so that its two noise
// terms are seeded apart from the desk's.
constexpr uint32_t kSeed = 1601;
const QColor kSilk(232, 238, 228);

// The path keeps Qt's default odd-even fill, so an ellipse inside the outline cuts a hole. The
// shadow and the clip both use this shape, which keeps the holes in the same places in each.
QPainterPath BoardShape() {
    QPainterPath path;
    path.addRoundedRect(board::kOutline, 9, 9);
    for (QPointF hole : board::kMountingHoles) path.addEllipse(hole, 5.5, 5.5);
    return path;
}

// A grey desk mat with a little mottling.
void PaintDesk(QImage& photo) {
    const double scale = photo.devicePixelRatio();
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            // Sampling in layout units puts the same mottling at the same place at either scale;
            // raw pixel positions would shrink it at scale 2.
            const double n = FractalNoise(x / scale, y / scale, 40, 4, kSeed) - 0.5;
            // The desk darkens slowly towards the bottom: with n at 0, row 0 gives 206 and layout
            // row 500 gives 196. Blue is kept 4 lower for a slightly warm grey.
            const int v = int(206 + 18 * n - 0.02 * (y / scale));
            line[x] = qRgb(v, v, v - 4);
        }
    }
}

void PaintBoardShadowOnDesk(QImage& photo) {
    const int scale = int(photo.devicePixelRatio());
    QImage mask(photo.size(), QImage::Format_Alpha8);
    mask.fill(0);
    mask.setDevicePixelRatio(scale);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The shadow falls to the right and down, the same way as those of the parts.
        p.drawPath(BoardShape().translated(4, 5));
    }
    ApplyShadow(photo, Blur(mask, 3 * scale), 0.45);
}

// Solder mask: green with slow variation in thickness and the faint weave of the glass cloth.
QImage SolderMask(int scale) {
    QImage mask(board::kWidth * scale, board::kHeight * scale, QImage::Format_RGB32);
    for (int y = 0; y < mask.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
        const double by = y / double(scale);
        for (int x = 0; x < mask.width(); ++x) {
            const double bx = x / double(scale);
            const double slow = FractalNoise(bx, by, 90, 4, kSeed + 3) - 0.5;
            // This term takes the image's own pixel position, not the layout's, so the grain stays
            // one pixel wide at scale 2 as well.
            const double fine = HashUnit(x, y, kSeed + 5) - 0.5;
            const double weave = 0.5 * std::sin(bx * 1.7) * std::sin(by * 1.7);
            // The factor scales all three channels alike, so brightness varies and the hue stays.
            // With both noise terms at 0 and the weave at its peak of 0.5, f is 1.0125 and green
            // goes from 98 to 99.
            const double f = 1 + 0.14 * slow + 0.05 * fine + 0.025 * weave;
            line[x] = qRgb(int(24 * f), int(98 * f), int(58 * f));
        }
    }
    // With the photograph's own ratio the mask covers it pixel for pixel when drawn at the origin.
    mask.setDevicePixelRatio(scale);
    return mask;
}

// The copper under the mask: the inputs' tracks from screw terminals up through the filter
// jumpers and isolators to the header, the USB pair and the power tracks.
std::vector<QPolygonF> SignalTracks() {
    std::vector<QPolygonF> tracks;
    for (int i = 0; i < board::kInputs; ++i) {
        // Column 8 lies on the header's centre line and column 0 lies 8 pitches to its left.
        const double headerX = board::kBoxHeader.center().x() + (i - 8) * board::kPitch;
        const double rx = board::ResistorX(i), fx = board::FilterX(i), tx = board::TerminalX(i);
        const QRectF ic = board::IsolatorBody(i / 4);
        // Each isolator serves four inputs, and its height is divided into eighths. Input 5
        // belongs to isolator 1 and enters 2.5 eighths below its top; the other side is left one
        // eighth lower, at 3.5.
        const double pinY = ic.top() + ic.height() / 8 * (2 * (i % 4) + 0.5);
        // Each input's way down the board is cut into five polylines, with gaps where a part or
        // its pins will be drawn over the surface.
        tracks.push_back({QPointF(headerX, 28), QPointF(headerX, 40), QPointF(rx, 44),
                          QPointF(rx, board::kResistorTop)});
        tracks.push_back({QPointF(rx, board::kResistorBottom), QPointF(rx, 103),
                          QPointF(ic.left() - 12, pinY - 4), QPointF(ic.left() - 5.5, pinY)});
        tracks.push_back({QPointF(ic.right() + 5.5, pinY + ic.height() / 8),
                          QPointF(ic.right() + 9, pinY + ic.height() / 8 + 4),
                          QPointF(ic.right() + 9, 218), QPointF(fx, 226),
                          QPointF(fx, board::kFilterPinTop)});
        // This piece starts one pitch below the end of the last, leaving the space between the two
        // filter pins without copper.
        tracks.push_back({QPointF(fx, board::kFilterPinTop + board::kPitch), QPointF(fx, 280),
                          QPointF(tx, 296), QPointF(tx, 330)});
        tracks.push_back({QPointF(tx + 5, 370), QPointF(tx + 5, 476)});
    }
    // USB data pair to the controller.
    tracks.push_back({QPointF(96, 230), QPointF(112, 214), QPointF(112, 170), QPointF(131, 151)});
    tracks.push_back({QPointF(96, 237), QPointF(116, 217), QPointF(116, 172), QPointF(131, 158)});
    // Controller to the top of the header: the handshake lines.
    for (int k = 0; k < 4; ++k) {
        // Each line starts 9 lower, turns 3 further right and ends 4 higher than the one before.
        // The last, k = 3, leaves at y 157, turns up at x 271, and runs from (271, 46) to (297,
        // 33).
        const double y = 130 + k * 9;
        tracks.push_back({QPointF(241, y), QPointF(262 + k * 3, y),
                          QPointF(262 + k * 3, 58 - k * 4), QPointF(288 + k * 3, 45 - k * 4)});
    }
    for (int k = 0; k < 3; ++k) {
        const double x = 160 + k * 10;
        tracks.push_back({QPointF(x, 106), QPointF(x, 92), QPointF(x + 10, 82)});
    }
    return tracks;
}

// Some polylines meet at a shared point: (146, 352) ends one and starts the next. Moving such a
// point in one place only would leave a visible break.
std::vector<QPolygonF> PowerTracks() {
    return {
        {QPointF(90, 425), QPointF(104, 411), QPointF(104, 330), QPointF(73, 305)},
        {QPointF(96, 244), QPointF(100, 248), QPointF(100, 292), QPointF(73, 305)},
        {QPointF(59, 305), QPointF(59, 334), QPointF(118, 334), QPointF(146, 352)},
        {QPointF(146, 352), QPointF(176, 332), QPointF(176, 226), QPointF(186, 216)},
        {QPointF(172, 440), QPointF(180, 432), QPointF(180, 390)},
        {QPointF(52, 116), QPointF(100, 116), QPointF(125, 141), QPointF(131, 141)},
    };
}

void PaintTracks(QPainter& p) {
    // The copper is partly transparent so that the mask's texture shows through. Tracks are
    // stroked one at a time, so the colour is denser where two of them overlap.
    const QColor copper(60, 150, 66, 120);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(copper, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& track : SignalTracks()) p.drawPolyline(track);
    p.setPen(QPen(copper, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF& track : PowerTracks()) p.drawPolyline(track);
}

void PaintViasAndHoles(QPainter& p) {
    const QPointF vias[] = {{112, 192}, {116, 196}, {262, 60},  {104, 372},      {176, 270},
                            {200, 90},  {250, 230}, {280, 250}, {590 - 20, 300}, {120, 500},
                            {566, 200}, {566, 440}, {260, 300}, {150, 500}};
    for (QPointF via : vias) PaintPad(p, via, 2.6, true);
    // Plated rings around the mounting holes; the desk shows through the holes.
    for (QPointF hole : board::kMountingHoles) {
        // Two ellipses in one odd-even path leave a ring from 5.5 to 10. The inner radius has to
        // match the holes in BoardShape, or the ring would cover the desk or leave a strip of mask
        // inside it.
        QPainterPath ring;
        ring.addEllipse(hole, 10, 10);
        ring.addEllipse(hole, 5.5, 5.5);
        // The gradient's centre is moved up and left so that the plating is brightest on the side
        // of the lamp.
        QRadialGradient tin(hole - QPointF(4, 4), 16);
        tin.setColorAt(0, QColor(238, 238, 234));
        tin.setColorAt(1, QColor(130, 132, 128));
        p.setPen(QPen(QColor(90, 92, 88), 0.8));
        p.setBrush(tin);
        p.drawPath(ring);
    }
}

QFont SilkFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Hinting would fit the letters to the pixel grid differently at each size; without it the
    // lettering keeps its proportions at both scales.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Leaves its own font and pen set on the painter. The pen set here has the default width, so the
// outlines in PaintSilkscreen, which need 1.2, are drawn before the first label.
void Label(QPainter& p, const QRectF& area, int flags, const QString& text, int pixelSize = 7,
           bool bold = true) {
    p.setFont(SilkFont(pixelSize, bold));
    p.setPen(kSilk);
    p.drawText(area, flags, text);
}

void PaintSilkscreen(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kSilk, 1.2));
    // Outlines of the parts.
    for (int i = 0; i < 4; ++i) p.drawRect(board::IsolatorBody(i).adjusted(-2, -3, 2, 3));
    p.drawRect(board::kMicrocontroller.adjusted(-11, -11, 11, 11));
    p.drawRect(board::kUpperTerminals.adjusted(-2, -3, 2, 3));
    p.drawRect(board::kLowerTerminals.adjusted(-2, -3, 2, 3));
    p.drawRect(QRectF(310, 229, 267, 31));
    p.drawEllipse(board::kElectrolytic, board::kElectrolyticRadius + 3,
                  board::kElectrolyticRadius + 3);

    const int left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    const int centre = Qt::AlignCenter;
    Label(p, QRectF(30, 316, 28, 10), right, QStringLiteral("VEXT"));
    Label(p, QRectF(60, 316, 28, 10), left, QStringLiteral("VUSB"));
    Label(p, QRectF(90, 298, 20, 10), left, QStringLiteral("JP1"));
    Label(p, QRectF(311, 262, 60, 10), left, QStringLiteral("FILTER 15"));
    Label(p, QRectF(516, 262, 60, 10), right, QStringLiteral("FILTER 0"));
    for (int i = 0; i < board::kInputs; ++i) {
        // The numbers run against the loop and are padded to two digits: i = 0 gives IN15 and i =
        // 6 gives IN09.
        const QString name = QStringLiteral("IN%1").arg(15 - i, 2, 10, QLatin1Char('0'));
        const double x = board::TerminalX(i);
        Label(p, QRectF(x - 11, 384, 22, 9), centre, name, 6);
        Label(p, QRectF(x - 11, 450, 22, 9), centre, name, 6);
    }
    Label(p, QRectF(164, 384, 20, 9), centre, QStringLiteral("+"), 9);
    Label(p, QRectF(164, 450, 20, 9), centre, QStringLiteral("\u2212"), 9);
    Label(p, QRectF(186, 405, 357, 36), centre, QStringLiteral("ISOLATED INPUTS"), 15);
    Label(p, QRectF(116, 228, 180, 24), left, QStringLiteral("BREXO"), 22);
    Label(p, QRectF(118, 253, 180, 14), left, QStringLiteral("USB-TR16-LX"), 12);
    Label(p, QRectF(118, 268, 180, 10), left, QStringLiteral("REV C   \u00a9 BREXO"), 7, false);

    // Reference designators.
    Label(p, QRectF(214, 92, 20, 9), left, QStringLiteral("U1"));
    Label(p, QRectF(196, 72, 20, 9), left, QStringLiteral("Y1"));
    Label(p, QRectF(60, 128, 20, 9), left, QStringLiteral("D1"));
    Label(p, QRectF(44, 160, 20, 9), left, QStringLiteral("J4"));
    Label(p, QRectF(106, 250, 14, 9), left, QStringLiteral("J1"), 7);
    Label(p, QRectF(108, 412, 20, 9), left, QStringLiteral("J2"));
    Label(p, QRectF(250, 12, 28, 9), right, QStringLiteral("J3"));
    Label(p, QRectF(160, 322, 20, 9), left, QStringLiteral("C1"));
    Label(p, QRectF(136, 452, 20, 9), left, QStringLiteral("D2"));
    Label(p, QRectF(104, 494, 20, 9), left, QStringLiteral("U6"));
    // U1 is already used above, so isolators 0 to 3 become U2 to U5.
    for (int i = 0; i < 4; ++i)
        Label(p, QRectF(board::IsolatorBody(i).center().x() - 10, 214, 20, 9), centre,
              QStringLiteral("U%1").arg(i + 2), 6);
    Label(p, QRectF(544, 46, 30, 9), left, QStringLiteral("R1-16"), 6);
    Label(p, QRectF(120, 120, 10, 9), centre, QStringLiteral("\u25cf"), 6);
}

// Specks of dust and fibre that no board on a desk is free of.
void PaintDust(QPainter& p) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        // The second argument, 1 to 5, gives a speck separate values for x, y, size, opacity and
        // flattening, so changing how one is used leaves the others as they were.
        const QPointF at(board::kOutline.left() + HashUnit(i, 1, kSeed) * board::kOutline.width(),
                         board::kOutline.top() + HashUnit(i, 2, kSeed) * board::kOutline.height());
        const double size = 0.5 + HashUnit(i, 3, kSeed) * 1.1;
        p.setBrush(QColor(225, 228, 215, 60 + int(HashUnit(i, 4, kSeed) * 90)));
        p.drawEllipse(at, size, size * (0.6 + HashUnit(i, 5, kSeed) * 0.6));
    }
}

}  // namespace

void PaintBoardSurface(QImage& photo) {
    PaintDesk(photo);
    PaintBoardShadowOnDesk(photo);
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPainterPath shape = BoardShape();
    // The clip keeps the mask, the tracks and the glare off the desk, both around the rounded
    // corners and inside the mounting holes.
    p.setClipPath(shape);
    p.drawImage(0, 0, SolderMask(int(photo.devicePixelRatio())));
    PaintTracks(p);
    // The glossy mask mirrors the lamp as a broad soft glow.
    QRadialGradient glare(QPointF(410, 170), 330, QPointF(380, 140));
    glare.setColorAt(0, QColor(255, 255, 240, 38));
    glare.setColorAt(0.5, QColor(255, 255, 240, 14));
    // The outer stop is black, not clear, so the parts of the board far from the glow are darkened
    // a little.
    glare.setColorAt(1, QColor(0, 0, 0, 30));
    p.fillRect(board::kOutline, glare);
    // The edge lines, the rings and the lettering bring their own shapes and are drawn without the
    // clip.
    p.setClipping(false);
    // The board's cut edge catches the light on the upper and left sides.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(170, 200, 150, 150), 1.2));
    // An inset of 0.6, half the pen's width, keeps the whole stroke inside the outline. It runs
    // round all four sides; the dark lines that follow then cover the lower and right ones,
    // stopping 9 short of each end where the corners curve.
    p.drawRoundedRect(board::kOutline.adjusted(0.6, 0.6, -0.6, -0.6), 9, 9);
    p.setPen(QPen(QColor(0, 30, 10, 110), 1.2));
    p.drawLine(board::kOutline.bottomLeft() + QPointF(9, -0.6),
               board::kOutline.bottomRight() + QPointF(-9, -0.6));
    p.drawLine(board::kOutline.topRight() + QPointF(-0.6, 9),
               board::kOutline.bottomRight() + QPointF(-0.6, -9));
    PaintViasAndHoles(p);
    PaintSilkscreen(p);
    // Dust comes last so that it also lies on the plating and the lettering.
    PaintDust(p);
}
