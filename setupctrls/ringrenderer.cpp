#include "ringrenderer.h"

#include <cmath>
#include <cstdint>

namespace {
// Rounded to the nearest integer, halves to even (the default rounding mode).
std::uint8_t Blend(std::uint8_t base, float color, float weight) {
    const float value = std::nearbyint(base * (1.0f - weight) + color * weight);
    return static_cast<std::uint8_t>(value < 0.0f ? 0.0f : (value > 255.0f ? 255.0f : value));
}
}  // namespace

void RenderRing(QImage& image, int maxX, int maxY, TColor color, float intensity, bool whiteCore) {
    const float sx = 2.0f / static_cast<float>(maxX);
    const float sy = 2.0f / static_cast<float>(maxY);
    const float red = static_cast<float>(color & 0xFF);
    const float green = static_cast<float>((color >> 8) & 0xFF);
    const float blue = static_cast<float>((color >> 16) & 0xFF);

    for (int r = 0; r <= maxY; ++r) {
        std::uint8_t* pixel = image.scanLine(r);
        const float y = static_cast<float>(r) * sy - 1.0f;
        for (int c = 0; c <= maxX; ++c, pixel += 4) {
            const float x = static_cast<float>(c) * sx - 1.0f;
            const float d = x * x + y * y;
            if (d >= 1.0f) continue;
            float w;
            if (d < 0.5929f) {
                w = 0.16f;
            } else {
                w = 1.0f - 8.0f * std::fabs(std::sqrt(d) - 0.875f);
                if (whiteCore) {
                    w = 2.0f * w;
                    if (w > 1.0f) {
                        pixel[0] = pixel[1] = pixel[2] = 255;
                        pixel[3] = 0;
                        w = 2.0f - w;
                    }
                }
            }
            w = w * intensity;
            pixel[0] = Blend(pixel[0], blue, w);
            pixel[1] = Blend(pixel[1], green, w);
            pixel[2] = Blend(pixel[2], red, w);
        }
    }
}
