// Each kind of display has its form geometry: on Wayland, an owned tool window is a popup with a
// drawn frame counted in its outer size, placed relative to its owner window's outer corner.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/drawnframe.h"
#include "platform/form.h"
#include "platform/windowgeometry.h"
#include "tests/support/offscreen.h"
#include "tests/support/qtprinters.h"

namespace {

// The name wayland-egl counts as Wayland just as plain wayland does, while offscreen counts as
// X11. That is why the tests below pass DisplayKind::Wayland to their forms instead of relying on
// the application's kind.
TEST(FormGeometry, TheDisplayKindAndWindowFlagsFollowThePlatform) {
    EXPECT_EQ(DisplayKindOf(QStringLiteral("xcb")), DisplayKind::X11);
    EXPECT_EQ(DisplayKindOf(QStringLiteral("offscreen")), DisplayKind::X11);
    EXPECT_EQ(DisplayKindOf(QStringLiteral("wayland")), DisplayKind::Wayland);
    EXPECT_EQ(DisplayKindOf(QStringLiteral("wayland-egl")), DisplayKind::Wayland);
    EXPECT_EQ(ApplicationDisplayKind(), DisplayKind::X11) << "the tests' offscreen platform";

    const Qt::WindowFlags tool = Qt::Tool | Qt::WindowStaysOnTopHint;
    struct Case {
        DisplayKind display;
        Qt::WindowFlags asked;
        bool owned;
        Qt::WindowFlags made;
    };
    // Only the owned tool window on Wayland changes: Qt::Tool becomes Qt::ToolTip and the
    // stay-on-top hint is kept. Without an owner, or for a plain window, the flags come back as
    // asked.
    const Case cases[] = {
        {DisplayKind::X11, tool, true, tool},
        {DisplayKind::Wayland, tool, true, Qt::ToolTip | Qt::WindowStaysOnTopHint},
        {DisplayKind::Wayland, tool, false, tool},
        {DisplayKind::Wayland, Qt::Window, true, Qt::Window},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowFlagsOn(c.display, c.asked, c.owned), c.made)
            << int(c.display) << " " << int(c.asked) << " owned " << c.owned;
}

// An owner window on Wayland, shown, with a popup made as the highlights make theirs.
struct WaylandPopup {
    TForm owner{nullptr, Qt::Window, DisplayKind::Wayland};
    // Made with the owner's client area as its parent, yet its places count from the outer corner
    // of the whole owner window, which OwnerOrigin() works out.
    TForm* popup;

    WaylandPopup() {
        // The owner is sized, shown and painted before the popup is made, so its position and
        // frame margins are settled by the time OwnerOrigin() reads them.
        owner.SetClientSize(QSize(640, 480));
        owner.show();
        PaintNow(&owner);
        popup =
            new TForm(owner.Client(), Qt::Tool | Qt::WindowStaysOnTopHint, DisplayKind::Wayland);
    }
    // The owner window's outer top-left corner in Qt's coordinates.
    QPoint OwnerOrigin() const {
        // Qt's geometry() leaves the window frame out, so the left and top margins are taken off:
        // with margins of 2 and a geometry corner at (10, 10), the outer corner is (8, 8).
        const QMargins frame = FrameMargins(&owner);
        return owner.geometry().topLeft() - QPoint(frame.left(), frame.top());
    }
};

TEST(FormGeometry, AWaylandPopupCountsItsDrawnFrameInItsOuterSize) {
    WaylandPopup w;
    EXPECT_EQ(w.popup->windowType(), Qt::ToolTip);
    const QMargins frame = DrawnFrame::Margins();
    EXPECT_EQ(FrameMargins(w.popup), frame);

    w.popup->SetClientSize(QSize(150, 90));
    // Asking for at least 100 by 100 must change nothing here: the width of 150 is already past
    // it, and the drawn frame brings the height of 90 up to it. The client size expected below is
    // therefore still 150 by 90.
    w.popup->GrowToOuterSize(QSize(100, 100));
    // Comes after the sizing, so the minimum it fixes is the final outer size with the drawn frame
    // included.
    w.popup->KeepSizeAsMinimum();
    w.popup->show();
    PaintNow(w.popup);
    const QSize outer = QSize(150, 90).grownBy(frame);
    EXPECT_EQ(w.popup->ClientSize(), QSize(150, 90));
    // The drawn frame lies inside the window, so the client area is a child moved in by the
    // frame's left and top margins.
    EXPECT_EQ(w.popup->Client()->pos(), QPoint(frame.left(), frame.top()));
    EXPECT_EQ(w.popup->size(), outer) << "the window is the outer rectangle";
    EXPECT_EQ(OuterSize(w.popup), outer);
    EXPECT_EQ(QSize(w.popup->Width(), w.popup->Height()), outer);
    EXPECT_EQ(w.popup->minimumSize(), outer);

    // The opposite direction: the outer size is given and the client area gets what the frame
    // leaves. ClientSizeForOuter() has to agree with what the form really did.
    w.popup->SetOuterSize(QSize(194, 122));
    EXPECT_EQ(w.popup->size(), QSize(194, 122));
    EXPECT_EQ(w.popup->ClientSize(), QSize(194, 122).shrunkBy(frame));
    EXPECT_EQ(ClientSizeForOuter(w.popup, QSize(194, 122)), w.popup->ClientSize());
}

TEST(FormGeometry, AWaylandPopupIsPlacedFromItsOwnersOuterCornerUnclamped) {
    WaylandPopup w;
    // The frame must not be empty here, or a popup placed from the owner's client corner would
    // pass as one placed from its outer corner.
    ASSERT_EQ(FrameMargins(&w.owner), QMargins(2, 2, 2, 2)) << "the test platform frames windows";
    EXPECT_TRUE(w.owner.PlacesOnScreen());
    EXPECT_FALSE(w.popup->PlacesOnScreen());
    w.popup->SetOuterSize(QSize(203, 143));
    QSize ruledFor;
    // The test platform's screen is 800 by 600: the second place is off it.
    const QPoint places[] = {QPoint(30, 211), QPoint(5000, 3000)};
    for (const QPoint& place : places) {
        // The rule is given the popup's outer size and returns the place. Keeping that size shows
        // that the rule was asked with the frame included.
        w.popup->PlaceBy([&](const QSize& outer) {
            ruledFor = outer;
            return place;
        });
        w.popup->show();
        PaintNow(w.popup);
        EXPECT_EQ(ruledFor, QSize(203, 143));
        // Qt's coordinates are the owner's corner plus the place, while Left() and Top() give back
        // the place itself. For (5000, 3000) this holds only if nothing pulls the popup back onto
        // the screen.
        EXPECT_EQ(w.popup->geometry().topLeft(), w.OwnerOrigin() + place);
        EXPECT_EQ(QPoint(w.popup->Left(), w.popup->Top()), place);
        EXPECT_EQ(OuterRectOnScreen(w.popup), QRect(w.OwnerOrigin() + place, QSize(203, 143)));
        // Hidden again so that the second place also goes through a fresh showing.
        w.popup->hide();
    }
}

// The owner moved while the popup was hidden: shown again, the popup is placed from its corner.
TEST(FormGeometry, AWaylandPopupFollowsItsOwnerWhenShown) {
    WaylandPopup w;
    w.popup->MoveTo(QPoint(30, 40));
    // No second MoveTo() follows: the place (30, 40) is relative, so the owner's shift of (100,
    // 50) has to reach the popup through its showing alone.
    w.owner.move(w.owner.pos() + QPoint(100, 50));
    PaintNow(&w.owner);
    w.popup->show();
    PaintNow(w.popup);
    EXPECT_EQ(w.popup->geometry().topLeft(), w.OwnerOrigin() + QPoint(30, 40));
}

TEST(FormGeometry, AWaylandPopupDrawsItsCaptionStripAndBorder) {
    WaylandPopup w;
    w.popup->SetOuterSize(QSize(194, 122));
    // A white client area against a frame colour asserted not to be white lets single pixels tell
    // one from the other.
    w.popup->SetColor(clWhite);
    w.popup->show();
    const QColor frameColour = ToQColor(DrawnFrame::kColor);
    ASSERT_NE(frameColour, QColor(Qt::white));
    const QMargins frame = DrawnFrame::Margins();
    // The strip starts below the top border and ends at the side margins, so border pixels are not
    // counted as part of it.
    const QRect caption(frame.left(), DrawnFrame::kBorder, 194 - frame.left() - frame.right(),
                        DrawnFrame::kCaptionHeight);
    // Counts the strip's pixels that differ from the plain frame colour. Each call grabs the popup
    // anew, so a caption set in between is seen.
    const auto captionInk = [&] {
        const QImage image = w.popup->grab().toImage();
        int ink = 0;
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = caption.left(); x <= caption.right(); ++x)
                ink += QColor(image.pixel(x, y)) != frameColour;
        return ink;
    };
    EXPECT_EQ(captionInk(), 0) << "no title, a plain strip";
    w.popup->SetCaption(QStringLiteral("USB Connector"));
    // A lower bound, not an exact count, since the shapes of the letters depend on the font and
    // its smoothing.
    EXPECT_GT(captionInk(), 20) << "the title is written in the strip";

    const QImage image = w.popup->grab().toImage();
    // The border all round in the frame's colour; the client area inside it the form's.
    for (const QPoint& p : {QPoint(0, 0), QPoint(193, 0), QPoint(0, 121), QPoint(193, 121),
                            QPoint(1, 60), QPoint(192, 60), QPoint(97, 120)})
        EXPECT_EQ(QColor(image.pixel(p)), frameColour) << p.x() << "," << p.y();
    // The first and last pixels of the client area. The window is 194 by 122, so its last pixel is
    // (193, 121), and taking off the right and bottom margins gives the client area's last one.
    EXPECT_EQ(QColor(image.pixel(frame.left(), frame.top())), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(193 - frame.right(), 121 - frame.bottom())), QColor(Qt::white));
}

// The compositor places top-level windows; their sizes asked for hold whatever decoration Qt
// draws round them, known only once they are shown.
TEST(FormGeometry, AWaylandTopLevelKeepsItsSizesAndLeavesItsPlace) {
    TForm outer(nullptr, Qt::Window, DisplayKind::Wayland);
    outer.SetOuterSize(QSize(300, 200));
    TForm client(nullptr, Qt::Window, DisplayKind::Wayland);
    client.SetClientSize(QSize(300, 200));
    // Only this window asks for a place. It must still end at the same corner as the other one,
    // which shows that the request had no effect.
    client.MoveTo(QPoint(140, 150));
    for (TForm* form : {&outer, &client}) {
        form->show();
        PaintNow(form);
    }
    ASSERT_EQ(FrameMargins(&outer), QMargins(2, 2, 2, 2));
    EXPECT_EQ(QSize(outer.Width(), outer.Height()), QSize(300, 200));
    // The frame takes 2 from each side: 300 - 4 = 296 and 200 - 4 = 196.
    EXPECT_EQ(outer.ClientSize(), QSize(296, 196));
    EXPECT_EQ(client.ClientSize(), QSize(300, 200));
    EXPECT_EQ(client.geometry().topLeft(), outer.geometry().topLeft())
        << "no place asked of the compositor";
}

}  // namespace
