/*
 * Holds the panel's settings and paints its face, border and bevels by hand. Setters that affect
 * the look store the value and ask for a repaint only when it changes. The popup that takes the
 * panel in reads its lines, memo height, anchors and handlers, then marks it hosted.
 */
#include "setupctrls/radiopanel.h"

#include <QPainter>
#include <QPlainTextEdit>

#include "platform/anchors.h"

namespace {

// One ring per pixel of width, lit from the top left, shrinking the rectangle inwards.
void DrawFrame(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
               int width) {
    // The bottom and right edges are drawn last, so they own the top right and bottom left
    // corners. Shrinking the caller's rectangle lets the next frame start inside this one, and an
    // empty rectangle ends the loop early.
    for (int i = 0; i < width && !rect.isEmpty(); ++i) {
        painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
        painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

void DrawBevel(QPainter& painter, QRect& rect, Controls::TBevelCut bevel, const QPalette& palette,
               const QColor& face, int width) {
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    switch (bevel) {
        case Controls::bvNone:
            break;
        case Controls::bvLowered:
            DrawFrame(painter, rect, shadow, light, width);
            break;
        case Controls::bvRaised:
            DrawFrame(painter, rect, light, shadow, width);
            break;
        case Controls::bvSpace:
            // Drawn in the face colour, the ring can't be seen but still takes up its width,
            // unlike bvNone.
            DrawFrame(painter, rect, face, face, width);
            break;
    }
}

// A panel's size unless the description gives one.
constexpr QSize kDefaultSize(194, 100);

}  // namespace

TRadioPanel::TRadioPanel(QWidget* parent) : QWidget(parent) {
    resize(kDefaultSize);
    // An explicit hide keeps the panel from appearing along with its parent; it stays hidden until
    // something shows it.
    hide();
}

void TRadioPanel::SetFinalAnchors(Controls::TAnchors anchors) {
    // Before hosting, the anchors are only stored, and the popup applies them when it takes the
    // panel in.
    if (hosted_) SetAnchors(this, anchors);
    finalAnchors_ = anchors;
}

bool TRadioPanel::Visible() const {
    // isVisible() would be false whenever the window is hidden, so the question is put relative to
    // the parent.
    return parentWidget() ? isVisibleTo(parentWidget()) : !isHidden();
}

void TRadioPanel::SetBevelOuter(Controls::TBevelCut bevel) {
    if (bevel == bevelOuter_) return;
    bevelOuter_ = bevel;
    update();
}

void TRadioPanel::SetBevelInner(Controls::TBevelCut bevel) {
    if (bevel == bevelInner_) return;
    bevelInner_ = bevel;
    update();
}

void TRadioPanel::SetBevelWidth(int width) {
    if (width == bevelWidth_) return;
    bevelWidth_ = width;
    update();
}

void TRadioPanel::SetBorderWidth(int width) {
    if (width == borderWidth_) return;
    borderWidth_ = width;
    update();
}

void TRadioPanel::SetBorderStyle(Controls::TBorderStyle style) {
    if (style == borderStyle_) return;
    borderStyle_ = style;
    update();
}

void TRadioPanel::SetColor(TColor color) {
    if (color == color_) return;
    color_ = color;
    update();
}

QPlainTextEdit* TRadioPanel::PopupMemo() const {
    return popupMemo_;
}

void TRadioPanel::SetPopupMemo(QPlainTextEdit* memo) {
    popupMemo_ = memo;
}

void TRadioPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor face = ToQColor(color_);
    painter.fillRect(rect(), face);
    // Each step draws inside what the last one left. With a single border, an outer bevel, a bevel
    // width of 1 and a border width of 2, the inner bevel starts 1 + 1 + 2 = 4 pixels in.
    QRect frame = rect();
    if (borderStyle_ == Controls::bsSingle) DrawFrame(painter, frame, Qt::black, Qt::black, 1);
    DrawBevel(painter, frame, bevelOuter_, palette(), face, bevelWidth_);
    frame.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    DrawBevel(painter, frame, bevelInner_, palette(), face, bevelWidth_);
}
