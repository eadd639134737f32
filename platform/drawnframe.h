#pragma once

#include <QMargins>
#include <QWidget>

#include "platform/colors.h"

// The frame a tool window draws itself where no window system frames it: a caption strip with
// the window's title across the top and a thin border, both filled with one solid colour, so
// that the frame's colour marks the window's outer rectangle.
namespace DrawnFrame {
constexpr int kBorder = 2;
constexpr int kCaptionHeight = 18;
constexpr TColor kColor = clActiveCaption;
constexpr TColor kCaptionTextColor = clCaptionText;
// Between the caption strip's left edge and the title.
constexpr int kCaptionIndent = 4;

constexpr QMargins Margins() {
    return QMargins(kBorder, kBorder + kCaptionHeight, kBorder, kBorder);
}
}  // namespace DrawnFrame

// Paints the drawn frame behind the window's other children, over the whole window, and the
// window's title in the caption strip. Lives as a child of the window.
class TDrawnFrame : public QWidget {
    Q_OBJECT
public:
    explicit TDrawnFrame(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
