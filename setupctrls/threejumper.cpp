#include "setupctrls/threejumper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/exactclass.h"
#include "platform/guarded.h"
#include "setupctrls/accessibility.h"
#include "setupctrls/radiopanel.h"

using namespace SetupCtrls;

namespace {

// Halves go to the even neighbour.
int Nearest(double value) {
    return static_cast<int>(std::nearbyint(value));
}

bool IsUpright(TOrientationType orientation) {
    return orientation == otUp || orientation == otDown;
}

// One pixel of the control wide, whatever the screen's pixel density.
QPen OutlinePen(const QColor& color, qreal ratio) {
    QPen pen(color, ratio);
    pen.setCosmetic(true);
    return pen;
}

// The device pixels a paint through this painter covers with a control of this size. The
// surface rounds each edge of the control to the nearest device pixel, so at a fractional ratio
// their count depends on where the control lies.
QSize CoveredPixels(const QPainter& painter, QSize size) {
    const QTransform& place = painter.deviceTransform();
    const qreal ratio = painter.device()->devicePixelRatio();
    const auto span = [](qreal from, qreal length) { return qRound(from + length) - qRound(from); };
    return QSize(span(place.dx(), size.width() * ratio), span(place.dy(), size.height() * ratio));
}

// Shapes take left, top, right, bottom with the right and bottom edges outside the shape: an
// outlined shape from l to r covers the pixels l .. r - 1. An aliased one-pixel outline on
// QPainter covers one pixel more than the rectangle it is given, hence the - 1; curves are
// traced through pixel centres so that both ends come out alike. On a denser screen the outline
// is traced through the centres of the control's pixels too, so that it covers them exactly.
void Rectangle(QPainter& painter, int l, int t, int r, int b) {
    if (r - l < 1 || b - t < 1) return;
    if (painter.device()->devicePixelRatio() > 1)
        painter.drawRect(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1));
    else
        painter.drawRect(l, t, r - l - 1, b - t - 1);
}

void RoundRect(QPainter& painter, int l, int t, int r, int b, int cornerWidth, int cornerHeight) {
    if (r - l < 1 || b - t < 1) return;
    painter.drawRoundedRect(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1), cornerWidth / 2.0,
                            cornerHeight / 2.0);
}

// Without an outline: the pixels whose centres lie inside the ellipse of (l, t, r, b).
void FilledEllipse(QPainter& painter, int l, int t, int r, int b, const QColor& color) {
    QPainterPath path;
    path.addEllipse(QRectF(l, t, r - l, b - t));
    painter.fillPath(path, color);
}

}  // namespace

TThreeJumper::TThreeJumper(QWidget* parent) : QWidget(parent) {
    InstallSetupCtrlsAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(43, 18);
}

void TThreeJumper::SetJumperState(TJumperState state) {
    if (state == jumperState_ || (state == jsOpen && !allowOpen_)) return;
    jumperState_ = state;
    update();
}

void TThreeJumper::SetBaseColor(TColor color) {
    if (color == baseColor_) return;
    baseColor_ = color;
    update();
}

void TThreeJumper::SetPinColor(TColor color) {
    if (color == pinColor_) return;
    pinColor_ = color;
    update();
}

void TThreeJumper::SetJumperColor(TColor color) {
    if (color == jumperColor_) return;
    jumperColor_ = color;
    update();
}

void TThreeJumper::SetOrientation(TOrientationType orientation) {
    if (orientation == orientation_) return;
    // A turn back before the next paint cancels the exchange.
    if (IsUpright(orientation) != IsUpright(orientation_)) swapPending_ = !swapPending_;
    orientation_ = orientation;
    update();
}

void TThreeJumper::SetBorderStyle(Controls::TBorderStyle style) {
    if (style == borderStyle_) return;
    borderStyle_ = style;
    update();
}

void TThreeJumper::SetAllowOpen(bool allow) {
    if (allow == allowOpen_) return;
    allowOpen_ = allow;
    if (!allowOpen_ && jumperState_ == jsOpen) SetJumperState(jsLeft);
    update();
}

void TThreeJumper::Click() {
    switch (jumperState_) {
        case jsOpen:
            SetJumperState(jsLeft);
            break;
        case jsLeft:
            SetJumperState(jsRight);
            break;
        case jsRight:
            SetJumperState(allowOpen_ ? jsOpen : jsLeft);
            break;
    }
    if (onClick_) onClick_(this);
}

void TThreeJumper::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

void TThreeJumper::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !leftPressed_) return;
    leftPressed_ = false;
    if (rect().contains(event->position().toPoint())) RunGuarded([this] { Click(); });
}

QColor TThreeJumper::BackgroundColor() const {
    if (IsExactClass<TRadioPanel>(parentWidget()))
        return ToQColor(qobject_cast<const TRadioPanel*>(parentWidget())->Color());
    return ToQColor(clBtnFace);
}

void TThreeJumper::paintEvent(QPaintEvent*) {
    // Drawn at the screen's resolution: the shapes keep the control's coordinates and the
    // bitmaps hold the device pixels the control covers where it is painted, every one of them.
    QPainter screen(this);
    const qreal ratio = devicePixelRatioF();
    const bool upright = IsUpright(orientation_);
    const QSize size = upright ? this->size() : this->size().transposed();
    const QSize covered = CoveredPixels(screen, this->size());
    const QSize drawSize = upright ? covered : covered.transposed();
    if (drawBitmap_.size() != drawSize || drawBitmap_.devicePixelRatio() != ratio) {
        drawBitmap_ = QImage(drawSize, QImage::Format_RGB32);
        drawBitmap_.setDevicePixelRatio(ratio);
    }
    DrawJumper(size);
    TurnDrawing();
    if (swapPending_) {
        swapPending_ = false;
        // Qt paints again at the new size.
        if (paintedOnce_) resize(height(), width());
    }
    screen.drawImage(0, 0, viewBitmap_);
    paintedOnce_ = true;
}

void TThreeJumper::DrawJumper(QSize size) {
    if (drawBitmap_.isNull()) return;
    const int W = size.width();
    const int H = size.height();
    const qreal ratio = drawBitmap_.devicePixelRatio();
    // Every device pixel, also the one the control's edge covers only in part.
    drawBitmap_.fill(BackgroundColor());
    QPainter painter(&drawBitmap_);

    const int P = Nearest((W - 2) / 4.5) + 1;  // centre of the first pin
    const int Wc = W / 2;                      // centre of the middle pin
    const int Hc = H / 2;
    const int R = std::min(Nearest((H - 2) / 4.0), (P - 1) / 3);
    const int G = Wc - P + 2;  // the shunt reaches G / 2 beyond the middle pin

    const QColor base = ToQColor(baseColor_);
    painter.setPen(
        OutlinePen(borderStyle_ == Controls::bsSingle ? QColor(Qt::black) : base, ratio));
    painter.setBrush(base);
    RoundRect(painter, 1, 1, W - 1, H - 1, H / 2, H / 2);

    painter.setPen(OutlinePen(Qt::black, ratio));
    painter.setBrush(ToQColor(jumperColor_));
    if (jumperState_ == jsLeft) Rectangle(painter, 0, 0, Wc + G / 2, H);
    if (jumperState_ == jsRight) Rectangle(painter, Wc - G / 2, 0, W, H);

    const QColor pin = ToQColor(pinColor_);
    for (const int c : {P, Wc, W - P}) FilledEllipse(painter, c - R, Hc - R, c + R, Hc + R, pin);
}

void TThreeJumper::TurnDrawing() {
    const int W = drawBitmap_.width();
    const int H = drawBitmap_.height();
    const QSize viewSize = IsUpright(orientation_) ? QSize(W, H) : QSize(H, W);
    if (viewBitmap_.size() != viewSize ||
        viewBitmap_.devicePixelRatio() != drawBitmap_.devicePixelRatio()) {
        viewBitmap_ = QImage(viewSize, QImage::Format_RGB32);
        viewBitmap_.setDevicePixelRatio(drawBitmap_.devicePixelRatio());
    }
    if (drawBitmap_.isNull()) return;
    if (orientation_ == otUp) {
        std::memcpy(viewBitmap_.bits(), drawBitmap_.constBits(), drawBitmap_.sizeInBytes());
        return;
    }
    for (int y = 0; y < H; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(drawBitmap_.constScanLine(y));
        for (int x = 0; x < W; ++x) {
            switch (orientation_) {
                case otDown:
                    reinterpret_cast<QRgb*>(viewBitmap_.scanLine(H - 1 - y))[W - 1 - x] = row[x];
                    break;
                case otLeft:
                    reinterpret_cast<QRgb*>(viewBitmap_.scanLine(W - 1 - x))[y] = row[x];
                    break;
                case otRight:
                    reinterpret_cast<QRgb*>(viewBitmap_.scanLine(x))[H - 1 - y] = row[x];
                    break;
                case otUp:
                    break;
            }
        }
    }
}
