/*
 * Turns the reference's corner into the popup's by subtracting a shift, then limits each axis to
 * the screen if one is given. A reference now at (10, 20), designed at (0, 0), with its panel at
 * (100, 50), gives (110, 70).
 */
#include "setupctrls/popupplacement.h"

namespace {

// Gap between the board image's bottom edge and a popup without a panel.
constexpr int kGapBelowBoard = 38;

// A popup 194 wide at 700 on a screen 800 wide moves to 606.
int KeptOnScreen(int position, int size, int screenSize) {
    if (position < 0) return 0;
    if (position + size > screenSize) return screenSize - size;
    return position;
}

}  // namespace

QPoint PopupPlace(const QRect& reference, const std::optional<QPoint>& designPlace,
                  const std::optional<QPoint>& panelPlace, const QSize& outer,
                  const std::optional<QSize>& screen) {
    QPoint shift;
    if (designPlace) shift = *designPlace - panelPlace.value_or(QPoint());
    if (!panelPlace) shift = QPoint(0, -(reference.height() + kGapBelowBoard));
    const QPoint place = reference.topLeft() - shift;
    if (!screen) return place;
    return QPoint(KeptOnScreen(place.x(), outer.width(), screen->width()),
                  KeptOnScreen(place.y(), outer.height(), screen->height()));
}
