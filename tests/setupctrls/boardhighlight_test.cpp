// Highlights: their snapshot and images, the image each state paints, and how a group lights
// and activates together.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "platform/snapshot.h"
#include "setupctrls/ringrenderer.h"
#include "tests/setupctrls/boardfixture.h"
#include "tests/support/paintcounter.h"

namespace {

using SetupCtrls::htCalibration;
using SetupCtrls::htOptions;
using SetupCtrls::htSettings;

// Compares highlights with the board picture beneath them, pixel by pixel, and follows how
// lighting and activation spread from one member to its group. Since the generated picture encodes
// each pixel's position in its colour, a wrong offset or a stale snapshot shows up as a wrong
// colour. Most tests add highlights to a board window, show it so that the images get built, then
// drive the highlights directly and read their flags, images or a grab. This subclass has a
// meta-object of its own, which sets it apart from a plain board image; being declared in a source
// file, it needs the moc include at the end.
class TDerivedBoardImage : public TBoardImage {
    Q_OBJECT
};

TEST(BoardHighlight, DefaultsAndKindLooks) {
    TBoardHighlight highlight;
    EXPECT_EQ(highlight.size(), QSize(65, 65));
    EXPECT_TRUE(highlight.CreatePopup());
    EXPECT_EQ(highlight.HighlightType(), htSettings);
    EXPECT_EQ(highlight.RingColor(), clYellow);
    EXPECT_FLOAT_EQ(highlight.NormalIntensity(), 0.5f);
    EXPECT_FLOAT_EQ(highlight.LitIntensity(), 0.75f);
    // Changing the kind replaces the colour and the intensities together: normal falls from 0.5 to
    // 0.25 and lit from 0.75 to 0.5.
    highlight.SetHighlightType(htOptions);
    EXPECT_EQ(highlight.RingColor(), clBlue);
    EXPECT_FLOAT_EQ(highlight.NormalIntensity(), 0.25f);
    EXPECT_FLOAT_EQ(highlight.LitIntensity(), 0.5f);
    EXPECT_FLOAT_EQ(highlight.ActiveIntensity(), 1.0f);
    highlight.SetHighlightType(htCalibration);
    EXPECT_EQ(highlight.RingColor(), clRed);
}

TEST(BoardHighlight, ImagesAreMadeOnceFromThePictureUnderIt) {
    BoardWindow window;
    auto* highlight = window.Add("LED", htOptions, QRect(50, 20, 41, 21));
    window.Show();
    ASSERT_TRUE(highlight->ImagesBuilt());
    // The corner lies outside the ring: it keeps the picture under the control.
    EXPECT_EQ(highlight->NormalImage().pixel(0, 0), qRgb(50, 20, 77));
    // The control starts at (50, 20) on the board, so its pixel (40, 20) lies over picture pixel
    // (90, 40).
    EXPECT_EQ(highlight->LitImage().pixel(40, 20), qRgb(90, 40, 77));
    // The centre carries the blue tint.
    EXPECT_GT(qBlue(highlight->NormalImage().pixel(20, 10)), 77);
    EXPECT_EQ(highlight->grab().toImage().pixel(20, 10), highlight->NormalImage().pixel(20, 10));

    const QImage before = highlight->NormalImage();
    // A picture of another size would change the snapshot if one were taken again; the image must
    // stay as it was.
    window.board->SetPicture(BitmapData(PositionPicture(200, 100)));
    PaintNow(&window.form);
    EXPECT_EQ(highlight->NormalImage(), before) << "made once, at the first paint";
}

TEST(BoardHighlight, PaintsTheImageOfItsState) {
    BoardWindow window;
    auto* highlight = window.Add("LED", htOptions, QRect(50, 20, 41, 21));
    window.Show();
    // A point near the left edge at half height, where the ring's tint tells the three images
    // apart.
    const QPoint ring(3, 10);
    auto shown = [&] { return highlight->grab().toImage().pixel(ring); };
    EXPECT_EQ(shown(), highlight->NormalImage().pixel(ring));
    highlight->MouseEnter(0);
    EXPECT_EQ(shown(), highlight->LitImage().pixel(ring));
    // The highlight is still lit from the pointer's entry, and the active image needs both flags.
    // With neither flag the normal image shows, and with just one of them the lit image does.
    highlight->SetGroupActive(true, true);
    EXPECT_EQ(shown(), highlight->ActiveImage().pixel(ring));
    highlight->Unlight();
    EXPECT_EQ(shown(), highlight->LitImage().pixel(ring)) << "active but not lit: lit image";
}

// The first paint (BuildImages) blends only the normal ring; the lit and active images follow
// from the snapshot it took, when the loop next runs or when a pointer comes first: the same
// pixels as blending all three at once, even if the picture has changed since.
TEST(BoardHighlight, LitAndActiveImagesComeFromTheFirstPaintsSnapshot) {
    BoardWindow window;
    auto* highlight = window.Add("LED", htOptions, QRect(50, 20, 41, 21));
    // Without a popup, entering the highlight lights it and does nothing to the focus that could
    // make the group active and change the image painted.
    highlight->SetCreatePopup(false);
    window.Show();
    const QImage snapshot = SnapshotUnder(window.board, highlight->geometry(), 1.0);
    QImage normal = snapshot, lit = snapshot, active = snapshot;
    // The expected images are blended here from one snapshot with the intensities of htOptions.
    // The arguments 40 and 20 are one less than the control's width and height of 41 and 21, and
    // the last argument is true for the active image alone.
    RenderRing(normal, 40, 20, clBlue, 0.25f, false);
    RenderRing(lit, 40, 20, clBlue, 0.5f, false);
    RenderRing(active, 40, 20, clBlue, 1.0f, true);
    // Mirrored both ways, the picture has at (50, 20) what was at (249, 179), so an image made
    // from a later snapshot cannot match the expected ones.
    const QImage other = PositionPicture(300, 200).mirrored(true, true);
    const QPoint ring(3, 10);

    // One pass lets the event loop finish the images, the other lets the pointer arrive first.
    // Each pass starts by restoring the original picture, because the previous one left the
    // mirrored picture in place.
    for (const bool pointerFirst : {false, true}) {
        window.board->SetPicture(BitmapData(PositionPicture(300, 200)));
        PaintNow(&window.form);
        // Entering a lit highlight stops at once, so the pointer pass has to begin unlit.
        highlight->Unlight();
        highlight->BuildImages();
        EXPECT_EQ(highlight->NormalImage(), normal);
        // The picture changes after the normal image is made but before the other two are, which
        // is the gap this test is about.
        window.board->SetPicture(BitmapData(other));
        if (pointerFirst) {
            highlight->MouseEnter(0);
            // Read before any events are processed: the lit image must be ready as soon as the
            // pointer has entered.
            EXPECT_EQ(highlight->grab().toImage().pixel(ring), lit.pixel(ring));
        } else {
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(highlight->LitImage(), lit) << pointerFirst;
        EXPECT_EQ(highlight->ActiveImage(), active) << pointerFirst;
    }
}

// A shown window waits for the window system to expose it; meanwhile a highlight on a board
// image makes its normal image. Its first paint keeps that image only if it was made from what
// that paint would snapshot: the same picture, board size, place and resolution.
TEST(BoardHighlight, AnImageMadeAheadIsTheFirstPaintsOwn) {
    const QImage mirrored = PositionPicture(300, 200).mirrored(true, true);
    // Each row alters one thing the early image depends on. The first row alters nothing, so there
    // the early image must already equal what the first paint would make.
    const std::vector<std::pair<const char*, std::function<void(BoardWindow&, TBoardHighlight*)>>>
        changes = {
            {"nothing", [](BoardWindow&, TBoardHighlight*) {}},
            {"picture",
             [&](BoardWindow& w, TBoardHighlight*) { w.board->SetPicture(BitmapData(mirrored)); }},
            {"board size", [](BoardWindow& w, TBoardHighlight*) { w.board->resize(330, 210); }},
            {"place", [](BoardWindow&, TBoardHighlight* h) { h->move(61, 27); }},
        };
    for (const auto& [change, apply] : changes) {
        BoardWindow window;
        auto* highlight = window.Add("LED", htOptions, QRect(50, 20, 41, 21));
        highlight->SetCreatePopup(false);
        // Shown and exposed, but not yet painted.
        window.form.setUpdatesEnabled(false);
        window.form.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(highlight->ImagesBuilt()) << change << ": made as the window was exposed";
        EXPECT_FALSE(highlight->NormalImage().isNull()) << change;

        apply(window, highlight);
        // Computed after the change, from the board as it now stands, so an early image kept by
        // mistake fails in the rows where something changed.
        QImage expected = SnapshotUnder(window.board, highlight->geometry(), 1.0);
        RenderRing(expected, 40, 20, clBlue, 0.25f, false);
        window.form.setUpdatesEnabled(true);
        // The grab makes the highlight paint, which is the moment the early image is either kept
        // or replaced.
        const QImage painted = highlight->grab().toImage();
        EXPECT_TRUE(highlight->ImagesBuilt()) << change;
        EXPECT_EQ(highlight->NormalImage(), expected) << change;
        EXPECT_EQ(painted.pixel(20, 10), expected.pixel(20, 10)) << change;
    }
}

TEST(BoardHighlight, ControlsBelowTwoPixelsShowThePlainPicture) {
    BoardWindow window;
    // One pixel wide, so no ring is blended, not even into the active image. Its pixel (0, 15)
    // lies over picture pixel (5, 20) and keeps that colour.
    auto* thin = window.Add("Thin", htSettings, QRect(5, 5, 1, 30));
    window.Show();
    EXPECT_EQ(thin->NormalImage().size(), QSize(1, 30));
    EXPECT_EQ(thin->ActiveImage().pixel(0, 15), qRgb(5, 20, 77));
}

TEST(BoardHighlight, EnteringOneMemberLightsItsWholeGroupOnly) {
    BoardWindow window;
    // The groups are interleaved on purpose, so that being neighbours cannot pass for belonging
    // together. The last two differ from the header group in kind alone and in letter case alone.
    auto* jack = window.Add("External Power", htSettings, QRect(0, 0, 30, 20));
    auto* header0 = window.Add("Input Header", htOptions, QRect(40, 0, 30, 20));
    auto* sel = window.Add("External Power", htSettings, QRect(80, 0, 30, 20));
    auto* header1 = window.Add("Input Header", htOptions, QRect(120, 0, 30, 20));
    auto* header2 = window.Add("Input Header", htOptions, QRect(160, 0, 30, 20));
    auto* otherKind = window.Add("Input Header", htSettings, QRect(200, 0, 30, 20));
    auto* otherCase = window.Add("input header", htOptions, QRect(240, 0, 30, 20));
    window.Show();

    header1->MouseEnter(0);
    EXPECT_TRUE(header0->Lit() && header1->Lit() && header2->Lit());
    EXPECT_FALSE(jack->Lit() || sel->Lit() || otherKind->Lit() || otherCase->Lit());

    sel->MouseEnter(0);
    EXPECT_TRUE(jack->Lit() && sel->Lit());

    // Entering a lit member stops at once: it spreads nothing.
    header2->Unlight();
    header0->MouseEnter(0);
    EXPECT_FALSE(header2->Lit());
}

TEST(BoardHighlight, RealPointerEntryLightsTheGroup) {
    BoardWindow window;
    auto* a = window.Add("Input Header", htOptions, QRect(20, 20, 60, 40));
    auto* b = window.Add("Input Header", htOptions, QRect(150, 100, 60, 40));
    window.Show();
    // Puts the pointer on bare board first, so that the next move is a real entry into the
    // highlight.
    QTest::mouseMove(window.board, QPoint(5, 5));
    QTest::mouseMove(a, QPoint(30, 20));
    QCoreApplication::processEvents();
    EXPECT_TRUE(a->Lit());
    EXPECT_TRUE(b->Lit());
    // Lit, and active too once the group's popup has taken the focus.
    const QImage& look = b->GroupActive() ? b->ActiveImage() : b->LitImage();
    EXPECT_EQ(b->grab().toImage().pixel(3, 20), look.pixel(3, 20));
}

TEST(BoardHighlight, WithoutAnExactBoardImageParentThereIsNoGroup) {
    TForm form;
    // The two highlights share title, kind and parent, so the parent's class is the one thing that
    // keeps them from forming a group.
    auto* derived = new TDerivedBoardImage;
    derived->setParent(form.Client());
    auto* a = new TBoardHighlight(derived);
    auto* b = new TBoardHighlight(derived);
    a->SetTitle("LED");
    b->SetTitle("LED");
    a->MouseEnter(0);
    EXPECT_TRUE(a->Lit());
    EXPECT_FALSE(b->Lit());
    // Activation follows the same rule as lighting: it stays with the member it was called on.
    a->SetGroupActive(true, true);
    EXPECT_FALSE(b->GroupActive());
}

TEST(BoardHighlight, GroupActivationVisitsEveryMemberOnceAndPaintsThemLast) {
    BoardWindow window;
    auto* a1 = window.Add("Input Header", htOptions, QRect(0, 0, 30, 20));
    auto* x = window.Add("LED", htOptions, QRect(40, 0, 30, 20));
    auto* a2 = window.Add("Input Header", htOptions, QRect(80, 0, 30, 20));
    auto* y = window.Add("External Power", htSettings, QRect(120, 0, 30, 20));
    auto* a3 = window.Add("Input Header", htOptions, QRect(160, 0, 30, 20));
    window.Show();

    a2->SetGroupActive(true, true);
    // Children later in the list paint on top. The member called on moves to the end first, then
    // the others in their old order: from a1, x, a2, y, a3 the list becomes x, y, a2, a1, a3.
    // Walking the live list while it is being reordered could skip a member or visit one twice.
    const QObjectList expected{x, y, a2, a1, a3};
    EXPECT_EQ(window.board->children(), expected);
    EXPECT_TRUE(a1->GroupActive() && a2->GroupActive() && a3->GroupActive());
    EXPECT_FALSE(x->GroupActive() || y->GroupActive());

    // Called on a different member than the one that activated the group, and still clears all
    // three.
    a1->SetGroupActive(false, true);
    EXPECT_FALSE(a1->GroupActive() || a2->GroupActive() || a3->GroupActive());
}

TEST(BoardHighlight, AssigningTheCurrentKindDoesNotRepaint) {
    BoardWindow window;
    auto* highlight = window.Add("LED", htOptions, QRect(0, 0, 30, 20));
    window.Show();
    // Attached after the window has been shown, so the first paint is not counted.
    PaintCounter counter(highlight);
    highlight->SetHighlightType(htOptions);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    highlight->SetHighlightType(htSettings);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}

}  // namespace

#include "boardhighlight_test.moc"
