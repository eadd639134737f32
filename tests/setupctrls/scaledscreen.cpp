// The board picture, the highlights and the jumper on a screen of more than one device pixel a
// pixel. Built once, run for each ratio (1, 1.25, 1.5, 2) with QT_SCALE_FACTOR set to it and the
// ratio named on the command line, --expect-ratio=1.25: a run whose screen has another ratio, or
// that names none, fails its first case.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cmath>
#include <cstring>

#include "platform/colors.h"
#include "platform/jpegdecoder.h"
#include "platform/stdctrls.h"
#include "settings/assets/boardassets.h"
#include "setupctrls/ringrenderer.h"
#include "setupctrls/threejumper.h"
#include "tests/setupctrls/boardfixture.h"
#include "tests/support/testarguments.h"

namespace {

using namespace SetupCtrls;

qreal Ratio() {
    return qGuiApp->devicePixelRatio();
}

int Device(int pixels) {
    return int(std::nearbyint(pixels * Ratio()));
}

QSize Device(QSize size) {
    return QSize(Device(size.width()), Device(size.height()));
}

// The device pixels a control covers in its window: the screen rounds each of its edges to the
// nearest device pixel, halves up, so at a fractional ratio their count depends on where the
// control lies.
QRect Covered(const QWidget* control) {
    const QRect place(control->mapTo(control->window(), QPoint()), control->size());
    const auto edge = [](int at) { return qRound(at * Ratio()); };
    return QRect(QPoint(edge(place.x()), edge(place.y())),
                 QPoint(edge(place.x() + place.width()) - 1, edge(place.y() + place.height()) - 1));
}

// What the screen shows of a control: its covered pixels of its window's picture.
QImage OnScreen(QWidget* control) {
    return control->window()
        ->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(Covered(control));
}

bool SameBytes(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), 4 * size_t(a.width())) != 0)
            return false;
    return true;
}

// The photograph as the screen needs it: the 1x file at ratio 1, else the 2x file, shrunk
// smoothly to the screen's resolution below ratio 2.
QImage PhotographForTheScreen() {
    if (Ratio() == 1) return DecodeJpeg(BoardPhotographJpeg()).image;
    return DecodeJpeg(BoardPhotographJpeg2x())
        .image.scaled(Device(QSize(600, 536)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct Board : BoardWindow {
    Board() {
        form.resize(800, 700);
        board->setGeometry(100, 50, 600, 536);
        board->SetCenterOnForm(false);
        board->SetPicture(
            PictureData{"TJPEGImage", BoardPhotographJpeg(), BoardPhotographJpeg2x()});
    }
};

QString ExpectedRatio() {
    return TestArgument(QStringLiteral("expect-ratio"));
}

TEST(ScaledScreen, TheScreenHasTheRatioOfTheRun) {
    ASSERT_FALSE(ExpectedRatio().isEmpty()) << "the run names its ratio: --expect-ratio=";
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    EXPECT_EQ(Ratio(), ExpectedRatio().toDouble());
}

TEST(ScaledScreen, PhotographIsDecodedAtTheScreensResolution) {
    const TGraphic photo(PictureData{"TJPEGImage", BoardPhotographJpeg(), BoardPhotographJpeg2x()},
                         Ratio());
    EXPECT_EQ(photo.Width(), 600);
    EXPECT_EQ(photo.Height(), 536);
    const QImage shown = photo.ImageFor(Ratio());
    EXPECT_EQ(shown.size(), Device(QSize(600, 536)));
    EXPECT_EQ(shown.devicePixelRatio(), Ratio());
    EXPECT_EQ(photo.ImageFor(1.1).size(), QSize(660, 590));
    EXPECT_EQ(photo.ImageFor(3).size(), QSize(1200, 1072)) << "never more than the file holds";
}

// Pixels given with the files are shown instead of decoding them, at every ratio; pixels of
// another size are not used.
TEST(ScaledScreen, GivenPixelsStandInForDecoding) {
    QImage plain(600, 536, QImage::Format_RGB32), plain2x(1200, 1072, QImage::Format_RGB32);
    plain.fill(qRgb(1, 2, 3));
    plain2x.fill(qRgb(4, 5, 6));
    const TGraphic given(
        PictureData{"TJPEGImage", BoardPhotographJpeg(), BoardPhotographJpeg2x(), plain, plain2x},
        Ratio());
    const QImage shown = given.ImageFor(Ratio());
    EXPECT_EQ(shown.size(), Device(QSize(600, 536)));
    EXPECT_EQ(shown.pixel(7, 9), Ratio() == 1 ? qRgb(1, 2, 3) : qRgb(4, 5, 6));

    const TGraphic wrongSize(
        PictureData{"TJPEGImage", BoardPhotographJpeg(), BoardPhotographJpeg2x(),
                    plain.copy(0, 0, 10, 10), plain2x.copy(0, 0, 10, 10)},
        Ratio());
    EXPECT_TRUE(SameBytes(wrongSize.ImageFor(Ratio()), PhotographForTheScreen()));
}

TEST(ScaledScreen, PixelsDecodedWhileBuildingDrawAsDecodingWould) {
    Board window;
    window.board->SetPicture(PictureData{"TJPEGImage", BoardPhotographJpeg(),
                                         BoardPhotographJpeg2x(), BoardPhotographPixels(),
                                         BoardPhotographPixels2x()});
    window.Show();
    const QImage shot = window.board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(SameBytes(shot, PhotographForTheScreen()));
}

TEST(ScaledScreen, BoardImageDrawsThePhotographPixelForPixel) {
    Board window;
    window.Show();
    const QImage shot = window.board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.size(), Device(QSize(600, 536)));
    EXPECT_TRUE(SameBytes(shot, PhotographForTheScreen()));
}

// Each image is the ring over the photograph's device pixels under the control, and the
// screen shows it as it is. At a fractional ratio those pixels depend on the control's place.
TEST(ScaledScreen, HighlightImagesHoldTheRingOverTheDevicePixels) {
    Board window;
    const QRect places[] = {{31, 288, 56, 39},   {0, 192, 105, 89},  {0, 384, 105, 81},
                            {0, 96, 105, 41},    {280, 0, 265, 41},  {309, 229, 269, 47},
                            {184, 312, 361, 73}, {184, 456, 361, 73}};
    QList<TBoardHighlight*> highlights;
    for (const QRect& place : places)
        highlights.append(
            window.Add(QString::number(place.x() * 1000 + place.y()), htSettings, place));
    window.Show();
    const QImage photo = PhotographForTheScreen();
    for (TBoardHighlight* highlight : highlights) {
        const QRect place = highlight->geometry();
        SCOPED_TRACE(QString("%1,%2").arg(place.x()).arg(place.y()).toStdString());
        ASSERT_TRUE(highlight->ImagesBuilt());
        const QImage& normal = highlight->NormalImage();
        const QRect under = Covered(highlight).translated(-Covered(window.board).topLeft());
        EXPECT_EQ(normal.size(), under.size());
        EXPECT_EQ(normal.devicePixelRatio(), Ratio());
        QImage expected = photo.copy(under);
        RenderRing(expected, expected.width() - 1, expected.height() - 1, clYellow, 0.5f, false);
        EXPECT_TRUE(SameBytes(normal, expected));
        EXPECT_TRUE(SameBytes(OnScreen(highlight), normal));
    }
}

// Pixels of the form's picture that differ, outside the ellipses of the highlights (each grown by
// a pixel): where the snapshot under a control and the board around it would not meet.
int SeamPixels(const QImage& with, const QImage& without, const QList<TBoardHighlight*>& rings,
               QWidget* form) {
    int seams = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            const QPointF at((x + 0.5) / Ratio(), (y + 0.5) / Ratio());
            bool inside = false;
            for (const TBoardHighlight* ring : rings) {
                const QRectF r =
                    QRectF(ring->mapTo(form, QPoint(0, 0)), ring->size()).adjusted(-1, -1, 1, 1);
                const double dx = (at.x() - r.center().x()) / (r.width() / 2);
                const double dy = (at.y() - r.center().y()) / (r.height() / 2);
                inside = inside || dx * dx + dy * dy < 1;
            }
            if (!inside) ++seams;
        }
    }
    return seams;
}

// Also where the board moves after the rings were made ahead, while the window waited to be
// exposed, as centring it on the window does: at a fractional ratio that can change the device
// pixels under each ring.
TEST(ScaledScreen, TheRingsMeetThePhotographWithoutASeam) {
    for (const bool movedAfterMadeAhead : {false, true}) {
        for (const int shift : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << shift << (movedAfterMadeAhead ? " moved" : ""));
            Board window;
            if (!movedAfterMadeAhead) window.board->move(100 + shift, 50 + shift);
            const QRect places[] = {{31, 288, 56, 39}, {309, 229, 269, 47}, {184, 312, 361, 73}};
            QList<TBoardHighlight*> rings;
            for (const QRect& place : places)
                rings.append(window.Add(QString::number(place.x()), htSettings, place));
            if (movedAfterMadeAhead) {
                window.form.setUpdatesEnabled(false);
                window.form.show();
                QCoreApplication::processEvents();
                for (TBoardHighlight* ring : rings) ASSERT_FALSE(ring->NormalImage().isNull());
                window.board->move(100 + shift, 50 + shift);
                window.form.setUpdatesEnabled(true);
            }
            window.Show();
            const QImage with = window.form.grab().toImage();
            for (TBoardHighlight* ring : rings) ring->hide();
            const QImage without = window.form.grab().toImage();
            EXPECT_EQ(SeamPixels(with, without, rings, &window.form), 0);
        }
    }
}

// Whether every pixel along the image's four edges has this colour.
bool EdgesAre(const QImage& image, QRgb colour) {
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (int x = 0; x <= right; ++x)
        if (image.pixel(x, 0) != colour || image.pixel(x, bottom) != colour) return false;
    for (int y = 0; y <= bottom; ++y)
        if (image.pixel(0, y) != colour || image.pixel(right, y) != colour) return false;
    return true;
}

// At a fractional ratio a jumper covers more or fewer device pixels by its place, some of them
// only in part: it draws every one, whatever the place and size.
TEST(ScaledScreen, JumperIsDrawnAtTheScreensResolution) {
    for (const int place : {20, 21, 22, 23}) {
        SCOPED_TRACE(place);
        QWidget window;
        window.resize(200, 100);
        auto* jumper = new TThreeJumper(&window);
        jumper->move(place, place);
        jumper->SetJumperState(jsRight);
        // Without a shunt only the background reaches the edges.
        auto* open = new TThreeJumper(&window);
        open->setGeometry(place, place + 30, 45, 17);
        window.show();
        for (TThreeJumper* each : {jumper, open}) {
            const QImage screen = OnScreen(each);
            EXPECT_EQ(each->ViewBitmap().size(), Covered(each).size());
            EXPECT_EQ(each->ViewBitmap().devicePixelRatio(), Ratio());
            EXPECT_TRUE(SameBytes(screen, each->ViewBitmap())) << "one block copy";
        }
        EXPECT_TRUE(EdgesAre(open->ViewBitmap(), ToQColor(clBtnFace).rgb()));
        const QImage& view = jumper->ViewBitmap();
        ASSERT_EQ(view.size(), Covered(jumper).size());
        // Colours at the middle of the control's pixels, in device pixels.
        const auto at = [&](double x, double y) {
            return view.pixel(int((x + 0.5) * Ratio()), int((y + 0.5) * Ratio()));
        };
        for (const int centre : {10, 21, 33}) EXPECT_EQ(at(centre, 9), qRgb(255, 255, 0)) << centre;
        EXPECT_EQ(at(40, 9), qRgb(128, 0, 0)) << "the shunt over the last pair";
        EXPECT_EQ(at(5, 9), qRgb(128, 128, 128)) << "the bare base under the first pin";
        EXPECT_EQ(at(1, 9), qRgb(0, 0, 0)) << "the base's outline, one pixel of the control wide";
        EXPECT_EQ(at(2, 9), qRgb(128, 128, 128));
        EXPECT_EQ(at(15, 9), qRgb(0, 0, 0)) << "the shunt's outline";
        EXPECT_EQ(at(16, 9), qRgb(128, 0, 0));
    }
}

TEST(ScaledScreen, PolarityPictureComesFromItsDoubleSizeFile) {
    TImage image;
    image.SetAutoSize(true);
    image.SetPicture(PictureData{"TBitmap", JackPolarityBitmap(), JackPolarityBitmap2x()});
    EXPECT_EQ(image.size(), QSize(112, 48));
    EXPECT_EQ(image.pixmap().size(), Device(QSize(112, 48)));
    EXPECT_EQ(image.pixmap().devicePixelRatio(), Ratio());
}

}  // namespace
