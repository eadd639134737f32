// The ring blended into the highlight images, checked at the radii where its weight is known.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "platform/colors.h"
#include "setupctrls/ringrenderer.h"
#include "tests/setupctrls/plainring.h"

namespace {

// A control of grey (98, 98, 98) with the fourth byte 0xFF, as a snapshot of the board gives.
QImage Grey(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(98, 98, 98));
    return image;
}

struct Bgrx {
    int b, g, r, x;
    bool operator==(const Bgrx& o) const { return b == o.b && g == o.g && r == o.r && x == o.x; }
    bool operator!=(const Bgrx& o) const { return !(*this == o); }
};
std::ostream& operator<<(std::ostream& os, const Bgrx& p) {
    return os << "(b " << p.b << ", g " << p.g << ", r " << p.r << ", x " << p.x << ")";
}

// QImage's own comparison ignores the fourth byte of 32-bit pixels; the ring writes it.
bool SameBytes(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), 4 * size_t(a.width())) != 0)
            return false;
    return true;
}

Bgrx At(const QImage& image, int x, int y) {
    const uchar* p = image.constScanLine(y) + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

// On a 33 x 33 control the middle row reaches radius 1, 0.9375, 0.875 and 0.8125 exactly at
// columns 0, 1, 2 and 3; the ring weight there is 0 (untouched), 0.5, 1 and 0.5.
TEST(RenderRing, WeightsAtTheNamedRadiiForEachKindAndImage) {
    struct Case {
        const char* what;
        TColor color;
        float intensity;
        bool whiteCore;
        Bgrx at9375, at875, at8125;
    };
    const Case cases[] = {
        // yellow settings ring: normal 0.5, lit 0.75, active 1.0 with the white core
        {"settings normal",
         clYellow,
         0.5f,
         false,
         {74, 137, 137, 255},
         {49, 176, 176, 255},
         {74, 137, 137, 255}},
        {"settings lit",
         clYellow,
         0.75f,
         false,
         {61, 157, 157, 255},
         {24, 216, 216, 255},
         {61, 157, 157, 255}},
        {"settings active",
         clYellow,
         1.0f,
         true,
         {0, 255, 255, 255},
         {255, 255, 255, 0},
         {0, 255, 255, 255}},
        // blue option ring: normal 0.25, lit 0.5, active 1.0
        {"options normal",
         clBlue,
         0.25f,
         false,
         {118, 86, 86, 255},
         {137, 74, 74, 255},
         {118, 86, 86, 255}},
        {"options lit",
         clBlue,
         0.5f,
         false,
         {137, 74, 74, 255},
         {176, 49, 49, 255},
         {137, 74, 74, 255}},
        {"options active",
         clBlue,
         1.0f,
         true,
         {255, 0, 0, 255},
         {255, 255, 255, 0},
         {255, 0, 0, 255}},
        // red calibration ring
        {"calibration active",
         clRed,
         1.0f,
         true,
         {0, 0, 255, 255},
         {255, 255, 255, 0},
         {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        QImage image = Grey(33, 33);
        RenderRing(image, 32, 32, c.color, c.intensity, c.whiteCore);
        EXPECT_EQ(At(image, 0, 16), (Bgrx{98, 98, 98, 255})) << c.what << ": d = 1 is untouched";
        EXPECT_EQ(At(image, 1, 16), c.at9375) << c.what << " at radius 0.9375";
        EXPECT_EQ(At(image, 2, 16), c.at875) << c.what << " at radius 0.875";
        EXPECT_EQ(At(image, 3, 16), c.at8125) << c.what << " at radius 0.8125";
        EXPECT_EQ(At(image, 31, 16), c.at9375) << c.what << ": symmetric on the right";
        EXPECT_EQ(At(image, 16, 2), c.at875) << c.what << ": and at the top";
    }
}

// 98 * 0.5 + 255 * 0.5 = 176.5 and 98 * 0.25 = 24.5 are exact ties: they go to the even side.
TEST(RenderRing, RoundsHalvesToEven) {
    QImage image = Grey(33, 33);
    RenderRing(image, 32, 32, clYellow, 0.5f, false);
    EXPECT_EQ(At(image, 2, 16).r, 176);
    image = Grey(33, 33);
    RenderRing(image, 32, 32, clYellow, 0.75f, false);
    EXPECT_EQ(At(image, 2, 16).b, 24);
}

// At radius 0.77 the interior weight and the ring formula meet at 0.16: no step without the
// white core; with it the ring starts at 0.32 against the interior's 0.16.
TEST(RenderRing, InteriorJoinsTheRingAtRadius077) {
    // One row at y = 0 with a step of 0.001 in x: columns 231 and 229 lie at radii 0.769 and
    // 0.771, just inside and just outside 0.77.
    QImage plain = Grey(2001, 3);
    RenderRing(plain, 2000, 2, clBlue, 1.0f, false);
    EXPECT_EQ(At(plain, 1000, 1), (Bgrx{123, 82, 82, 255})) << "weight 0.16 in the middle";
    EXPECT_EQ(At(plain, 231, 1), At(plain, 1000, 1));
    EXPECT_LE(At(plain, 229, 1).b - At(plain, 231, 1).b, 2) << "no step without the core";

    QImage core = Grey(2001, 3);
    RenderRing(core, 2000, 2, clBlue, 1.0f, true);
    EXPECT_EQ(At(core, 231, 1), At(plain, 231, 1)) << "the interior ignores the white core";
    EXPECT_GE(At(core, 229, 1).b - At(core, 231, 1).b, 20) << "a visible step with it";
}

TEST(RenderRing, WideControlKeepsItsCornersAndTouchesEverySide) {
    QImage image = Grey(65, 17);
    RenderRing(image, 64, 16, clYellow, 1.0f, true);
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(64, 0), QPoint(0, 16), QPoint(64, 16), QPoint(4, 2), QPoint(60, 14)})
        EXPECT_EQ(At(image, corner.x(), corner.y()), (Bgrx{98, 98, 98, 255}))
            << corner.x() << "," << corner.y();
    for (const QPoint side : {QPoint(1, 8), QPoint(63, 8), QPoint(32, 1), QPoint(32, 15)})
        EXPECT_NE(At(image, side.x(), side.y()), (Bgrx{98, 98, 98, 255}))
            << side.x() << "," << side.y();
}

TEST(RenderRing, OptionNormalImageWeights) {
    // interior 0.16 * 0.25 = 0.04; strongest ring weight 0.25
    QImage image = Grey(33, 33);
    RenderRing(image, 32, 32, clBlue, 0.25f, false);
    EXPECT_EQ(At(image, 16, 16), (Bgrx{104, 94, 94, 255}));
    EXPECT_EQ(At(image, 2, 16), (Bgrx{137, 74, 74, 255}));
}

// The fast ring against the rules written out pixel by pixel: every highlight of the board at
// every display scale, and random sizes, each over random pixels (fourth bytes included), in
// the three images of each kind.
TEST(RenderRing, MatchesThePlainLoopPixelForPixel) {
    struct Look {
        TColor color;
        float intensity;
        bool whiteCore;
    };
    const Look looks[] = {
        {clBlue, 0.25f, false},  {clBlue, 1.0f, true},   {clBlue, 0.5f, false},
        {clYellow, 0.5f, false}, {clYellow, 1.0f, true}, {clYellow, 0.75f, false},
        {clRed, 0.5f, false},    {clRed, 1.0f, true},    {clRed, 0.75f, false},
    };
    std::vector<QSize> sizes;
    const QSize board[] = {{56, 39},  {105, 89}, {105, 81}, {105, 41},
                           {265, 41}, {269, 47}, {361, 73}};
    for (const double ratio : {1.0, 1.25, 1.5, 2.0})
        for (const QSize size : board)
            sizes.emplace_back(int(std::nearbyint(size.width() * ratio)),
                               int(std::nearbyint(size.height() * ratio)));
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> side(1, 400);
    for (int i = 0; i < 80; ++i) sizes.emplace_back(side(random), side(random));
    sizes.emplace_back(1, 1);
    sizes.emplace_back(2, 2);

    std::uniform_int_distribution<unsigned> byte(0, 0xFFFFFFFFu);
    for (const QSize size : sizes) {
        QImage base(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(base.scanLine(y));
            for (int x = 0; x < size.width(); ++x) line[x] = byte(random);
        }
        for (const Look& look : looks) {
            QImage fast = base.copy(), plain = base.copy();
            RenderRing(fast, size.width() - 1, size.height() - 1, look.color, look.intensity,
                       look.whiteCore);
            RenderRingPlain(plain, size.width() - 1, size.height() - 1, look.color, look.intensity,
                            look.whiteCore);
            ASSERT_TRUE(SameBytes(fast, plain))
                << size.width() << " x " << size.height() << ", intensity " << look.intensity
                << (look.whiteCore ? " with core" : "");
        }
    }
}

}  // namespace
