// The board image: where it draws its picture, how it centres itself on its window, its
// design position, its refresh rules and the request to open the first highlight's popup.
#include <gtest/gtest.h>

#include "platform/windowgeometry.h"
#include "platform/windowmessage.h"
#include "tests/setupctrls/boardfixture.h"
#include "tests/support/paintcounter.h"

namespace {

// Checks the board image's geometry by arithmetic and its painting by counting paints and reading
// pixels back. Tests of the picture rectangle, automatic sizing and loading use a board image
// alone, while centring, repainting and the popup request need the fixture's window. There the
// board starts at (40, 30) and is moved to the centre once the window is shown, so tests that
// count repaints show it first and attach the counter afterwards, unless the first paint is itself
// what they count.
TEST(BoardImage, PictureRectInItsThreeCases) {
    TBoardImage board;
    board.SetAutoSize(false);
    board.resize(105, 55);
    board.SetPicture(BitmapData(PositionPicture(100, 50)));
    EXPECT_EQ(board.PictureRect(), QRect(0, 0, 100, 50)) << "top-left, own size";
    board.SetCenter(true);
    EXPECT_EQ(board.PictureRect(), QRect(2, 2, 100, 50)) << "2 pixels free left, 3 right";
    board.SetStretch(true);
    EXPECT_EQ(board.PictureRect(), QRect(0, 0, 105, 55)) << "Stretch takes precedence";
    board.resize(95, 45);
    board.SetStretch(false);
    // The free space is 95 - 100 = -5, and half of it truncates to -2, where rounding down would
    // give -3.
    EXPECT_EQ(board.PictureRect(), QRect(-2, -2, 100, 50)) << "truncated toward zero";
}

TEST(BoardImage, UncoveredAreaShowsButtonFace) {
    BoardWindow window;
    // Twenty columns and ten rows more than the picture, which without stretching leaves a strip
    // at the right and the bottom.
    window.board->resize(320, 210);
    window.board->SetStretch(false);
    window.board->SetCenterOnForm(false);
    window.Show();
    const QImage shot = window.board->grab().toImage();
    EXPECT_EQ(shot.pixel(5, 6), qRgb(5, 6, 77)) << "the picture at the top-left corner";
    EXPECT_EQ(shot.pixel(310, 205), ToQColor(clBtnFace).rgb());
}

TEST(BoardImage, StretchedPictureOfItsOwnSizeIsDrawnPixelForPixel) {
    BoardWindow window(QSize(600, 536));
    window.Show();
    const QImage shot = window.board->grab().toImage();
    // The picture is larger than 256 both ways, so the colours wrap: (599, 535) must read red 87
    // and green 23. Exact equality rules out any smoothing when the stretch factor is one.
    for (const QPoint p : {QPoint(0, 0), QPoint(599, 535), QPoint(301, 17), QPoint(17, 400)})
        EXPECT_EQ(shot.pixel(p), qRgb(p.x() % 256, p.y() % 256, 77)) << p.x() << "," << p.y();
}

TEST(BoardImage, RecordsTheDesignPositionThenCentresOnTheWindowsOuterSize) {
    BoardWindow window;
    window.Show();
    EXPECT_TRUE(window.board->DesignPositionRecorded());
    EXPECT_EQ(window.board->DesignLeft(), 40);
    EXPECT_EQ(window.board->DesignTop(), 30);
    const QSize outer = OuterSize(&window.form);
    // If the outer and client sizes were equal, centring on the wrong one would go unnoticed.
    ASSERT_NE(outer, window.form.Client()->size()) << "the frame must make a difference here";
    EXPECT_EQ(window.board->x(), (outer.width() - 300) / 2);
    EXPECT_EQ(window.board->y(), (outer.height() - 200) / 2);

    // Only the width grows, so the board must move sideways again while the recorded design
    // position keeps its first value.
    window.form.resize(window.form.width() + 100, window.form.height());
    PaintNow(&window.form);
    EXPECT_EQ(window.board->x(), (OuterSize(&window.form).width() - 300) / 2);
    EXPECT_EQ(window.board->DesignLeft(), 40) << "written once";
}

TEST(BoardImage, TheFirstPaintFindsItInItsPlace) {
    BoardWindow window;
    // Attached before the window is shown, so that the very first paint is counted.
    PaintCounter counter(window.board);
    window.form.show();
    // A move made during a paint would bring a second paint in a later round, so one round of
    // events would not be enough to see it.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();  // the paints that follow too
    EXPECT_EQ(counter.paints, 1) << "painted once, where it is centred, not also where it was";
    EXPECT_EQ(window.board->DesignLeft(), 40);
    EXPECT_EQ(window.board->DesignTop(), 30);
    EXPECT_EQ(window.board->x(), (OuterSize(&window.form).width() - 300) / 2);
    EXPECT_EQ(window.board->y(), (OuterSize(&window.form).height() - 200) / 2);
}

TEST(BoardImage, AResizedWindowPaintsItOnceInItsNewPlace) {
    BoardWindow window;
    window.Show();
    PaintCounter counter(window.board);
    // As the window system resizes a window: a tiling compositor gives a shown one its tile.
    window.form.resize(window.form.width() + 100, window.form.height() + 60);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1) << "centred before the paint, not moved by it and painted again";
    EXPECT_EQ(window.board->x(), (OuterSize(&window.form).width() - 300) / 2);
    EXPECT_EQ(window.board->y(), (OuterSize(&window.form).height() - 200) / 2);
}

TEST(BoardImage, LargerThanItsWindowGetsANegativePositionRoundedTowardZero) {
    BoardWindow window;
    window.Show();
    const int outerWidth = OuterSize(&window.form).width();
    // Seven pixels wider than the window, whatever the frame measures: -7 / 2 truncates to -3,
    // where rounding down would give -4.
    window.board->resize(outerWidth + 7, 200);
    PaintNow(&window.form);
    EXPECT_EQ(window.board->x(), -3);
}

TEST(BoardImage, AssigningTheCurrentValueDoesNotRepaint) {
    BoardWindow window;
    window.Show();
    PaintCounter counter(window.board);
    // The fixture has already turned Stretch on; the three values after it are the control's
    // defaults.
    window.board->SetStretch(true);
    window.board->SetCenter(false);
    window.board->SetScale(true);
    window.board->SetTransparent(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    // Stretch is on and takes precedence, so the picture's rectangle stays the same, yet a changed
    // value still asks for a repaint.
    window.board->SetCenter(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1) << "a new value refreshes";
}

TEST(BoardImage, AutoSizeTakesThePictureSizeButNotFromAnEmptyPicture) {
    TBoardImage board;
    EXPECT_EQ(board.size(), QSize(105, 105));
    EXPECT_TRUE(board.AutoSize());
    int width = 50, height = 60;
    // The two arguments are both input and output. With no picture the proposed size is 0 by 0;
    // aligned left, the height passed in is kept, and aligned to the top, the width is.
    EXPECT_TRUE(board.CanAutoSize(width, height));
    EXPECT_EQ(QSize(width, height), QSize(0, 0));
    board.SetAlign(Controls::alLeft);
    width = 50, height = 60;
    board.CanAutoSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(0, 60));
    board.SetAlign(Controls::alTop);
    width = 50, height = 60;
    board.CanAutoSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(50, 0));

    board.SetAlign(Controls::alNone);
    // The zero size proposed for an empty picture is not applied to the control, which would
    // otherwise vanish.
    board.Picture().Clear();
    EXPECT_EQ(board.size(), QSize(105, 105)) << "an empty picture leaves the size alone";
    // AutoSize is still on, so the control takes the new picture's size at once.
    board.SetPicture(BitmapData(PositionPicture(30, 20)));
    EXPECT_EQ(board.size(), QSize(30, 20));
}

TEST(BoardImage, DamagedPictureLeavesItEmpty) {
    TBoardImage board;
    EXPECT_THROW(board.SetPicture(PictureData{"TJPEGImage", QByteArray("\xFF\xD8\xFF junk", 9)}),
                 EInvalidGraphic);
    // The failed load leaves no half-read graphic behind, and the control keeps its default size.
    EXPECT_EQ(board.Picture().Graphic(), nullptr);
    EXPECT_EQ(board.size(), QSize(105, 105));
}

TEST(BoardImage, OpenFirstPopupMessage) {
    BoardWindow window;
    auto* first = window.Add("Filter Jumpers", SetupCtrls::htSettings, QRect(10, 10, 40, 30));
    auto* other = window.Add("Filter Jumpers", SetupCtrls::htSettings, QRect(100, 10, 40, 30));
    window.Show();
    // The answer is 0 with or without a first highlight, so only the highlight's state tells
    // whether the request did something.
    EXPECT_EQ(SendWindowMessage(window.board, WM_OPENFIRSTPOPUP), 0);
    EXPECT_FALSE(first->Lit()) << "no First: nothing happens";
    window.board->SetFirst(first);
    EXPECT_EQ(SendWindowMessage(window.board, WM_OPENFIRSTPOPUP), 0);
    EXPECT_TRUE(first->Lit());
    EXPECT_TRUE(other->Lit()) << "the pointer's own notifications reach the group";
}

}  // namespace
