/*
 * Checks how a control follows its parent's size according to the edges it is anchored to. An edge
 * that is anchored keeps its distance, two opposite ones stretch the control, and an axis with
 * neither keeps the control's centre in proportion. Most tests share a fixture that shows a
 * parent, resizes it and compares the control's geometry; the last two build their own window, to
 * cover sizes set while it is hidden.
 */
#include "platform/anchors.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

using namespace Controls;

namespace {

// A shown parent 200 x 100 holding one control at (20, 10, 60, 30).
class AnchorsTest : public ::testing::Test {
protected:
    // The control is placed before the parent is shown, and the events are handled here so that
    // none left over from showing can move it during a test.
    void SetUp() override {
        parent.resize(200, 100);
        control = new QWidget(&parent);
        control->setGeometry(20, 10, 60, 30);
        parent.show();
        QCoreApplication::processEvents();
    }

    // Handles pending events before returning, so that a test can compare geometry straight after
    // the call.
    void ResizeParent(int width, int height) {
        parent.resize(width, height);
        QCoreApplication::processEvents();
    }

    QWidget parent;
    QWidget* control = nullptr;
};

TEST_F(AnchorsTest, NoAnchorsSetMeansLeftAndTop) {
    EXPECT_EQ(Anchors(control), akLeft | akTop);
}

struct ResizeCase {
    const char* name;
    TAnchors anchors;
    QRect after;  // the control's geometry once the parent is 300 x 160
};

// Stable test names: the case name, not the bytes.
void PrintTo(const ResizeCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the fixture to the table of cases, so every row starts from a fresh parent and control.
class AnchorsResizeTest : public AnchorsTest, public ::testing::WithParamInterface<ResizeCase> {};

// Going back to the first size shows that the distances survive a round trip. With all four
// anchors the right distance is 200 - 20 - 60 = 120, so at 300 the width is 300 - 20 - 120 = 160,
// and at 200 it is 60 again.
TEST_P(AnchorsResizeTest, ParentGrowsBy100x60) {
    SetAnchors(control, GetParam().anchors);
    EXPECT_EQ(Anchors(control), GetParam().anchors);
    ResizeParent(300, 160);
    EXPECT_EQ(control->geometry(), GetParam().after);
    ResizeParent(200, 100);
    EXPECT_EQ(control->geometry(), QRect(20, 10, 60, 30)) << "back to the first size";
}

// Centre at x 50 of 200 goes to 75 of 300; centre at y 25 of 100 goes to 40 of 160.
INSTANTIATE_TEST_SUITE_P(
    Rules, AnchorsResizeTest,
    ::testing::Values(ResizeCase{"LeftTop", akLeft | akTop, QRect(20, 10, 60, 30)},
                      ResizeCase{"StretchWide", akLeft | akTop | akRight, QRect(20, 10, 160, 30)},
                      ResizeCase{"RightTop", akRight | akTop, QRect(120, 10, 60, 30)},
                      ResizeCase{"AllFour", akLeft | akTop | akRight | akBottom,
                                 QRect(20, 10, 160, 90)},
                      ResizeCase{"LeftBottom", akLeft | akBottom, QRect(20, 70, 60, 30)},
                      ResizeCase{"RightBottom", akRight | akBottom, QRect(120, 70, 60, 30)},
                      ResizeCase{"TopOnlyCentresHorizontally", akTop, QRect(45, 10, 60, 30)},
                      ResizeCase{"NoneCentresBoth", TAnchors(), QRect(45, 25, 60, 30)}),
    [](const auto& info) { return std::string(info.param.name); });

// The centre at 100 of 200 goes to 250 of 500, so x is 220. Below the control there are 100 - 60 -
// 25 = 15 pixels, so y becomes 140 - 15 - 25 = 100.
TEST_F(AnchorsTest, CentredButtonStaysCentredWhenParentWidens) {
    control->setGeometry(70, 60, 60, 25);
    SetAnchors(control, akBottom);
    ResizeParent(500, 140);
    EXPECT_EQ(control->x(), (500 - 60) / 2);
    EXPECT_EQ(control->y(), 100) << "keeps its distance to the bottom";
}

// The distance is taken anew when the control is moved directly: 400 - 240 - 50 = 110. The old
// distance of 120 would give 230.
TEST_F(AnchorsTest, MoveByCodeIsTheNewDistance) {
    SetAnchors(control, akRight | akTop);
    ResizeParent(300, 100);
    ASSERT_EQ(control->x(), 120);
    control->setGeometry(10, 10, 50, 30);  // 240 from the right edge now
    ResizeParent(400, 100);
    EXPECT_EQ(control->geometry(), QRect(110, 10, 50, 30));
}

// Setting the default anchors must also undo the stretching set just before, or the control would
// grow to 160 x 90.
TEST_F(AnchorsTest, BackToLeftTopStopsFollowing) {
    SetAnchors(control, akLeft | akTop | akRight | akBottom);
    SetAnchors(control, akLeft | akTop);
    EXPECT_EQ(Anchors(control), akLeft | akTop);
    ResizeParent(300, 160);
    EXPECT_EQ(control->geometry(), QRect(20, 10, 60, 30));
}

TEST_F(AnchorsTest, FollowsTheNewParentAfterReparenting) {
    SetAnchors(control, akRight | akBottom);
    QWidget other;
    other.resize(100, 50);
    other.show();
    // From here the new parent owns the control and deletes it at the end of the test body, so the
    // fixture's pointer must not be used after that.
    control->setParent(&other);
    control->setGeometry(10, 5, 60, 30);  // 30 from the right, 15 from the bottom
    control->show();
    QCoreApplication::processEvents();
    ResizeParent(400, 300);
    EXPECT_EQ(control->geometry(), QRect(10, 5, 60, 30)) << "the old parent no longer moves it";
    other.resize(150, 70);
    QCoreApplication::processEvents();
    // The distances to the new parent hold: 150 - 30 - 60 = 60 and 70 - 15 - 30 = 25.
    EXPECT_EQ(control->geometry(), QRect(60, 25, 60, 30));
}

// A window built hidden, sized, filled and then shown: Qt holds its resize events back until
// it is shown, and the controls must not move at that moment.
TEST(AnchorsHiddenParentTest, SizedBeforeControlsAreAnchoredThenShown) {
    // The distances are 10 on the right and 10 at the bottom. If the held-back resize to 300 x 200
    // were taken as growth from an earlier size, the control would shift as the window is shown.
    QWidget window;
    window.resize(300, 200);
    auto* control = new QWidget(&window);
    control->setGeometry(10, 150, 280, 40);
    SetAnchors(control, akLeft | akRight | akBottom);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(control->geometry(), QRect(10, 150, 280, 40));
    window.resize(400, 250);
    QCoreApplication::processEvents();
    EXPECT_EQ(control->geometry(), QRect(10, 200, 380, 40));
}

// The window is shown once first, so the distances belong to 300 x 200. The change made while
// hidden must then count in full: the width grows by 100 to 380, and y by 50 to 200.
TEST(AnchorsHiddenParentTest, ResizedWhileHiddenIsAppliedWhenShown) {
    QWidget window;
    window.resize(300, 200);
    auto* control = new QWidget(&window);
    control->setGeometry(10, 150, 280, 40);
    SetAnchors(control, akLeft | akRight | akBottom);
    window.show();
    QCoreApplication::processEvents();
    window.hide();
    window.resize(400, 250);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(control->geometry(), QRect(10, 200, 380, 40));
}

}  // namespace
