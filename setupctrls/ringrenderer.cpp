#include "setupctrls/ringrenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// The ring's shape in radii of the inscribed ellipse (1 on its edge). Inside radius 0.77 the
// picture takes a constant tint; from there the weight rises to 1 on the band's centre line and
// falls to 0 at the edge.
constexpr float kInteriorRadiusSquared = 0.5929f;  // 0.77 squared: the interior needs no root
constexpr float kBandCentre = 0.875f;
constexpr float kBandSlope = 8.0f;        // weight lost per unit of radius off the centre line
constexpr float kInteriorWeight = 0.16f;  // also the band's weight at radius 0.77

// Rounded to the nearest integer, halves to even (the processor's default conversion), and kept
// to a byte.
std::uint8_t Blend(std::uint8_t base, float color, float weight) {
    const long value = std::lrint(base * (1.0f - weight) + color * weight);
    return static_cast<std::uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

// The first column of [from, to) where the test holds, for a test that fails and then holds
// over that range.
template <class Test>
int FirstWhere(int from, int to, Test test) {
    while (from < to) {
        const int middle = from + (to - from) / 2;
        if (test(middle))
            to = middle;
        else
            from = middle + 1;
    }
    return from;
}

// The columns of one row whose squared radius lies below a bound. Along a row the squared
// radius falls until the middle column and rises after it, also in float arithmetic, so these
// columns are one run, found by bisection with the very expression every pixel uses.
struct Run {
    int begin, end;
};

class RowGeometry {
public:
    RowGeometry(int width, float sx, float yy) : width_(width), sx_(sx), yy_(yy) {
        middle_ = FirstWhere(0, width, [this](int c) { return X(c) >= 0.0f; });
    }
    float X(int c) const { return static_cast<float>(c) * sx_ - 1.0f; }
    float SquaredRadius(int c) const {
        const float x = X(c);
        return x * x + yy_;
    }
    Run Below(float bound) const {
        const auto below = [this, bound](int c) { return SquaredRadius(c) < bound; };
        return {FirstWhere(0, middle_, below),
                FirstWhere(middle_, width_, [&below](int c) { return !below(c); })};
    }

private:
    int width_;
    float sx_, yy_;
    int middle_;
};

// One colour channel of the interior: every pixel there has the same weight, so the result
// depends on the base value alone.
using ChannelTable = std::array<std::uint8_t, 256>;
ChannelTable InteriorTable(float color, float weight) {
    ChannelTable table;
    for (int base = 0; base < 256; ++base)
        table[base] = Blend(static_cast<std::uint8_t>(base), color, weight);
    return table;
}

struct Ring {
    float blue, green, red;
    float intensity;
    bool whiteCore;

    // The band between the interior and the edge: the weight follows the radius. The weights
    // of a stretch of columns come first, in a loop of fixed length without branches that the
    // compiler turns into vector instructions; the blending follows pixel by pixel.
    void Band(std::uint8_t* row, const RowGeometry& geometry, Run run) const {
        constexpr int kStretch = 32;
        float weights[kStretch];
        for (int first = run.begin; first < run.end; first += kStretch) {
            for (int i = 0; i < kStretch; ++i)
                weights[i] =
                    1.0f - kBandSlope * std::fabs(std::sqrt(geometry.SquaredRadius(first + i)) -
                                                  kBandCentre);
            const int count = std::min(kStretch, run.end - first);
            std::uint8_t* pixel = row + 4 * first;
            for (int i = 0; i < count; ++i, pixel += 4) {
                float w = weights[i];
                if (whiteCore) {
                    w = 2.0f * w;
                    if (w > 1.0f) {
                        pixel[0] = pixel[1] = pixel[2] = 255;
                        pixel[3] = 0;
                        w = 2.0f - w;
                    }
                }
                w = w * intensity;
                pixel[0] = Blend(pixel[0], blue, w);
                pixel[1] = Blend(pixel[1], green, w);
                pixel[2] = Blend(pixel[2], red, w);
            }
        }
    }
};

}  // namespace

void RenderRing(QImage& image, int maxX, int maxY, TColor color, float intensity, bool whiteCore) {
    if (maxX < 1 || maxY < 1) return;
    const float sx = 2.0f / static_cast<float>(maxX);
    const float sy = 2.0f / static_cast<float>(maxY);
    const Ring ring{static_cast<float>((color >> 16) & 0xFF),
                    static_cast<float>((color >> 8) & 0xFF), static_cast<float>(color & 0xFF),
                    intensity, whiteCore};
    const float interiorWeight = kInteriorWeight * intensity;
    const ChannelTable blue = InteriorTable(ring.blue, interiorWeight);
    const ChannelTable green = InteriorTable(ring.green, interiorWeight);
    const ChannelTable red = InteriorTable(ring.red, interiorWeight);

    for (int r = 0; r <= maxY; ++r) {
        const float y = static_cast<float>(r) * sy - 1.0f;
        const RowGeometry geometry(maxX + 1, sx, y * y);
        const Run inside = geometry.Below(1.0f);
        Run interior = geometry.Below(kInteriorRadiusSquared);
        if (interior.begin == interior.end) interior = {inside.end, inside.end};
        std::uint8_t* row = image.scanLine(r);
        ring.Band(row, geometry, {inside.begin, interior.begin});
        for (std::uint8_t* pixel = row + 4 * interior.begin; pixel != row + 4 * interior.end;
             pixel += 4) {
            pixel[0] = blue[pixel[0]];
            pixel[1] = green[pixel[1]];
            pixel[2] = red[pixel[2]];
        }
        ring.Band(row, geometry, {interior.end, inside.end});
    }
}
