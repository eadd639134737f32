// The popup is the whole window, frame included: the pointer on its title bar is on the popup.
// The offscreen platform frames every window (2 pixels a side), which is enough to stand on.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/pointer.h"
#include "platform/windowgeometry.h"
#include "setupctrls/popupform.h"
#include "tests/setupctrls/boardfixture.h"

namespace {

struct PointerBoard : BoardWindow {
    PointerBoard() { AddMenu({"&Help"}); }
    ~PointerBoard() { SetPointerSource(nullptr); }

    static void PointerAt(QPoint p) {
        SetPointerSource([p] { return p; });
    }
    static void Leave(QWidget* widget) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
};

// Points of the frame's top edge, where the title bar is: over the client area's middle, and
// at the window's outer corners.
QList<QPoint> TitleBarPoints(const TPopupForm* popup) {
    const QRect outer = OuterRectOnScreen(popup);
    const int y = popup->geometry().top() - 1;
    return {{popup->geometry().center().x(), y},
            {outer.left(), outer.top()},
            {outer.right(), outer.top()}};
}

TEST(PopupTitleBar, PointerFromInsideThePopupOntoItsTitleBarKeepsIt) {
    for (int point = 0; point < 3; ++point) {
        SCOPED_TRACE(point);
        PointerBoard window;
        auto* highlight = window.Add("LED", SetupCtrls::htOptions, QRect(0, 0, 30, 20));
        window.Show();
        highlight->MouseEnter(0);
        TPopupForm* popup = highlight->Popup();
        ASSERT_TRUE(popup && popup->isVisible());
        ASSERT_GT(FrameMargins(popup).top(), 0) << "the test platform frames its windows";

        window.PointerAt(popup->geometry().center());
        highlight->MouseLeave(0);
        ASSERT_TRUE(popup->CloseOnLeave);

        window.PointerAt(TitleBarPoints(popup).at(point));
        window.Leave(popup);
        EXPECT_TRUE(popup->isVisible()) << "on its own title bar";
        EXPECT_TRUE(popup->CloseOnLeave);

        // One pixel above the frame is off the window: it closes.
        window.PointerAt(
            QPoint(popup->geometry().center().x(), OuterRectOnScreen(popup).top() - 1));
        window.Leave(popup);
        EXPECT_FALSE(popup->isVisible());
    }
}

// Straight from the circle onto the title bar: the pointer is on the popup, which it keeps.
TEST(PopupTitleBar, PointerFromTheCircleOntoTheTitleBarKeepsThePopup) {
    PointerBoard window;
    auto* highlight = window.Add("LED", SetupCtrls::htOptions, QRect(0, 0, 30, 20));
    window.Show();
    highlight->MouseEnter(0);
    TPopupForm* popup = highlight->Popup();
    ASSERT_TRUE(popup && popup->isVisible());
    window.PointerAt(TitleBarPoints(popup).at(0));
    highlight->MouseLeave(0);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->CloseOnLeave) << "kept until the pointer leaves the popup";
}

}  // namespace
