// What the board image paints: its picture stretched over the control, centred on it, or at its
// top-left corner, and the button face where the picture does not reach.
#include <gtest/gtest.h>

#include <QImage>
#include <optional>

#include "platform/colors.h"
#include "tests/setupctrls/boardfixture.h"

namespace {

// A board image on its own, so painting it never moves it.
QImage Rendered(TBoardImage& board) {
    QImage image(board.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    board.render(&image);
    return image;
}

// A pixel of the position-coded picture, or the button face where the picture is absent. Where
// the picture is scaled, a smoothing painter may blend neighbours: each coordinate may be that
// far off.
void ExpectPixel(const QImage& image, QPoint at, std::optional<QPoint> source, int blend = 0) {
    const QRgb pixel = image.pixel(at);
    if (!source) {
        EXPECT_EQ(pixel, ToQColor(clBtnFace).rgb()) << "button face at " << at.x() << "," << at.y();
        return;
    }
    EXPECT_NEAR(qRed(pixel), source->x(), blend) << "at " << at.x() << "," << at.y();
    EXPECT_NEAR(qGreen(pixel), source->y(), blend) << "at " << at.x() << "," << at.y();
    EXPECT_EQ(qBlue(pixel), 77) << "at " << at.x() << "," << at.y();
}

TEST(BoardImagePaint, DrawsThePictureIntoItsRectangleInEachCase) {
    const QSize picture(100, 50);
    struct Probe {
        QPoint at;
        std::optional<QPoint> source;  // none: button face
    };
    struct Case {
        const char* name;
        bool stretch, center;
        QSize board;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"stretched to twice its size",
         true,
         false,
         {200, 100},
         {{{0, 0}, QPoint(0, 0)},
          {{199, 99}, QPoint(99, 49)},
          {{101, 61}, QPoint(50, 30)},
          {{198, 2}, QPoint(99, 1)}}},
        {"stretched, with Center set too",
         true,
         true,
         {200, 100},
         {{{0, 0}, QPoint(0, 0)}, {{199, 99}, QPoint(99, 49)}}},
        {"centred, 5 pixels to spare",
         false,
         true,
         {105, 55},
         {{{1, 1}, std::nullopt},
          {{2, 2}, QPoint(0, 0)},
          {{101, 51}, QPoint(99, 49)},
          {{102, 52}, std::nullopt},
          {{104, 54}, std::nullopt}}},
        {"centred on a smaller control, offset truncated toward zero",
         false,
         true,
         {95, 45},
         {{{0, 0}, QPoint(2, 2)}, {{94, 44}, QPoint(96, 46)}}},
        {"at the top-left corner",
         false,
         false,
         {130, 70},
         {{{0, 0}, QPoint(0, 0)},
          {{99, 49}, QPoint(99, 49)},
          {{100, 20}, std::nullopt},
          {{20, 50}, std::nullopt},
          {{129, 69}, std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardImage board;
        board.SetAutoSize(false);
        board.resize(c.board);
        board.SetStretch(c.stretch);
        board.SetCenter(c.center);
        board.SetPicture(BitmapData(PositionPicture(picture.width(), picture.height())));
        const QImage image = Rendered(board);
        for (const Probe& probe : c.probes)
            ExpectPixel(image, probe.at, probe.source, c.stretch ? 1 : 0);
    }
}

TEST(BoardImagePaint, AnEmptyPictureLeavesTheButtonFace) {
    TBoardImage board;
    board.SetStretch(true);
    const QImage image = Rendered(board);
    ExpectPixel(image, QPoint(0, 0), std::nullopt);
    ExpectPixel(image, QPoint(104, 104), std::nullopt);
}

}  // namespace
