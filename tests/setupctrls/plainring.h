/*
 * Blends a ring of one colour into an image of four bytes per pixel, in place. Columns 0 to maxX
 * and rows 0 to maxY are mapped to -1..1, so the ring becomes an ellipse when the two differ, and
 * pixels at radius 1 or beyond stay untouched. The radius alone sets each pixel's weight, which
 * intensity then scales before the colour is mixed in.
 */
#pragma once

#include <QImage>
#include <cmath>
#include <cstdint>

#include "platform/colors.h"

// The ring rules written out pixel by pixel, one square root each, as the yardstick for
// RenderRing: the same results are expected of it, pixel for pixel, in less time.
inline void RenderRingPlain(QImage& image, int maxX, int maxY, TColor color, float intensity,
                            bool whiteCore) {
    if (maxX < 1 || maxY < 1) return;
    const float sx = 2.0f / static_cast<float>(maxX);
    const float sy = 2.0f / static_cast<float>(maxY);
    const float rgb[3] = {static_cast<float>((color >> 16) & 0xFF),
                          static_cast<float>((color >> 8) & 0xFF),
                          static_cast<float>(color & 0xFF)};
    for (int r = 0; r <= maxY; ++r) {
        std::uint8_t* pixel = image.scanLine(r);
        for (int c = 0; c <= maxX; ++c, pixel += 4) {
            const float x = static_cast<float>(c) * sx - 1.0f;
            const float y = static_cast<float>(r) * sy - 1.0f;
            const float d = x * x + y * y;
            const float radius = std::sqrt(d);
            if (d >= 1.0f) continue;
            float w = 0.16f;
            // 0.5929 is 0.77 squared. At that radius the slope gives 1 - 8 * 0.105 = 0.16, so it
            // meets the flat inside without a step; it peaks at 1 at radius 0.875 and falls to 0
            // at the rim.
            if (d >= 0.5929f) {
                w = 1.0f - 8.0f * std::fabs(radius - 0.875f);
                if (whiteCore) {
                    // The doubled weight folds back over white: 0.75 becomes 1.5, the pixel turns
                    // white and takes colour at 0.5. At the peak, 2 folds to 0 and leaves pure
                    // white.
                    w = 2.0f * w;
                    if (w > 1.0f) {
                        pixel[0] = pixel[1] = pixel[2] = 255;
                        pixel[3] = 0;
                        w = 2.0f - w;
                    }
                }
            }
            w = w * intensity;
            for (int channel = 0; channel < 3; ++channel) {
                const float value = std::nearbyint(pixel[channel] * (1.0f - w) + rgb[channel] * w);
                pixel[channel] =
                    static_cast<std::uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
            }
        }
    }
}
