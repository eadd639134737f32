// Where a popup opens: over its panel's place, moved with the board image, or below the board;
// kept on the screen one axis at a time, unless the window system keeps it there.
#include <gtest/gtest.h>

#include "setupctrls/popupplacement.h"
#include "tests/support/qtprinters.h"

namespace {

TEST(PopupPlace, FollowsThePanelTheBoardAndTheScreenEdges) {
    const QRect board(240, 60, 600, 536);  // a board image that moved from 200, 32
    const QPoint design(200, 32);
    const QSize outer(203, 143), screen(1280, 1024);
    struct Case {
        const char* what;
        QRect reference;
        std::optional<QPoint> designPlace, panelPlace;
        QPoint expected;
    };
    const Case cases[] = {
        {"panel, board moved", board, design, QPoint(552, 120), QPoint(592, 148)},
        {"panel, board never moved", QRect(200, 32, 600, 536), design, QPoint(552, 120),
         QPoint(552, 120)},
        {"panel, parent not a board image", board, std::nullopt, QPoint(552, 120), QPoint(240, 60)},
        {"no panel: 38 below the board", board, design, std::nullopt, QPoint(240, 60 + 536 + 38)},
        {"no parent", QRect(), std::nullopt, std::nullopt, QPoint(0, 38)},
        {"left of the screen", board, design, QPoint(-900, 120), QPoint(0, 148)},
        {"past the right edge", board, design, QPoint(5000, 120), QPoint(1280 - 203, 148)},
        {"above the screen", board, design, QPoint(552, -900), QPoint(592, 0)},
        {"below the screen", board, design, QPoint(552, 5000), QPoint(592, 1024 - 143)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupPlace(c.reference, c.designPlace, c.panelPlace, outer, screen), c.expected)
            << c.what;
}

TEST(PopupPlace, WithoutAScreenThePlaceIsNotClamped) {
    EXPECT_EQ(PopupPlace(QRect(240, 60, 600, 536), QPoint(200, 32), QPoint(-900, 5000),
                         QSize(203, 143), std::nullopt),
              QPoint(-860, 5028));
}

TEST(PopupPlace, KeepsEachAxisOnceEvenWhenThePopupIsLargerThanTheScreen) {
    // Left edge first: a popup wider than the screen ends flush with the right edge, off the
    // left one, as the rule says; it is not moved twice.
    EXPECT_EQ(PopupPlace(QRect(), QPoint(0, 0), QPoint(10, 10), QSize(900, 100), QSize(800, 600)),
              QPoint(-100, 10));
    EXPECT_EQ(PopupPlace(QRect(), QPoint(0, 0), QPoint(-10, 10), QSize(900, 100), QSize(800, 600)),
              QPoint(0, 10));
}

}  // namespace
