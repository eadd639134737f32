#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// Where a highlight's popup puts its outer top-left corner.
//
// reference: the highlight's parent, in its own parent's client coordinates (empty without one).
// designPlace: where the description placed that parent, when it is a board image.
// panelPlace: where the hosted panel stood on the main window, for a popup with a panel.
//
// With a panel the popup lands on the panel's place, moved as far as the board image has moved
// since its first paint; without one, at the reference's left edge, 38 pixels below its bottom.
// These client coordinates serve as screen coordinates; then the popup of this outer size is
// kept on the screen, each axis once. Without a screen (a popup placed relative to its owner's
// window, which the window system keeps on the screen) the place stays as it is.
QPoint PopupPlace(const QRect& reference, const std::optional<QPoint>& designPlace,
                  const std::optional<QPoint>& panelPlace, const QSize& outer,
                  const std::optional<QSize>& screen);
