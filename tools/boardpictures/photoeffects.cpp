/*
 * Darkens and roughens the pixels of a QImage in place, and supplies the seeded noise for it.
 * HashUnit is the one source of randomness: ValueNoise interpolates it between whole-number
 * points, FractalNoise sums that at several scales, and ApplyCameraLook takes it directly as
 * grain, after mixing in a copy from Blur. Both Apply functions treat lines as QRgb, so the photo
 * must have a 32-bit format.
 */
#include "tools/boardpictures/photoeffects.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace {

uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

double ValueNoise(double x, double y, uint32_t seed) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    // The weights run from 0 to 1 with zero slope at both ends, so neighbouring cells meet without
    // a crease; fx = 0.25 gives 0.15625.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = HashUnit(x0, y0, seed), b = HashUnit(x0 + 1, y0, seed);
    const double c = HashUnit(x0, y0 + 1, seed), d = HashUnit(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

int Clamp8(double value) {
    return std::clamp(int(std::lround(value)), 0, 255);
}

// One horizontal box pass over every byte channel, written transposed so that two calls blur
// both directions.
QImage BoxPassTransposed(const QImage& in, int radius) {
    const int channels = in.depth() / 8;
    QImage out(in.height(), in.width(), in.format());
    const int width = in.width(), window = 2 * radius + 1;
    for (int y = 0; y < in.height(); ++y) {
        const uchar* src = in.constScanLine(y);
        for (int c = 0; c < channels; ++c) {
            auto at = [&](int x) { return int(src[std::clamp(x, 0, width - 1) * channels + c]); };
            // The sum slides along the row, one value in and one out per step, so the cost per
            // pixel does not grow with the radius. Edge pixels repeat beyond the border: 0, 0, 90
            // with radius 1 gives 0, 30, 60.
            int sum = 0;
            for (int x = -radius; x <= radius; ++x) sum += at(x);
            for (int x = 0; x < width; ++x) {
                out.scanLine(x)[y * channels + c] = uchar((sum + window / 2) / window);
                sum += at(x + radius + 1) - at(x - radius);
            }
        }
    }
    return out;
}

}  // namespace

double HashUnit(int x, int y, uint32_t seed) {
    const uint32_t h = Mix(uint32_t(x) * 0x9E3779B1U ^ Mix(uint32_t(y) + seed * 0x85EBCA77U));
    // The upper 24 bits over 2^24 fit a double exactly, and the largest result stays below 1.
    return (h >> 8) / double(1 << 24);
}

double FractalNoise(double x, double y, double scale, int octaves, uint32_t seed) {
    double sum = 0, weight = 1, total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * ValueNoise(x / scale, y / scale, seed + uint32_t(octave) * 101U);
        total += weight;
        weight *= 0.5;
        scale *= 0.5;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the range of a single octave;
    // octaves must be at least 1.
    return sum / total;
}

QImage Blur(const QImage& image, int radius) {
    QImage result = image;
    for (int pass = 0; pass < 3; ++pass)
        result = BoxPassTransposed(BoxPassTransposed(result, radius), radius);
    return result;
}

void ApplyShadow(QImage& photo, const QImage& shadow, double strength) {
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        const uchar* mask = shadow.constScanLine(y);
        for (int x = 0; x < photo.width(); ++x) {
            // Mask 51 at strength 0.5 keeps 0.9, so a channel of 200 becomes 180.
            const double keep = 1 - strength * mask[x] / 255.0;
            const QRgb c = line[x];
            line[x] =
                qRgb(Clamp8(qRed(c) * keep), Clamp8(qGreen(c) * keep), Clamp8(qBlue(c) * keep));
        }
    }
}

void ApplyCameraLook(QImage& photo, uint32_t seed) {
    // The blurred copy is made before the loop starts overwriting the photo.
    const QImage soft = Blur(photo, int(photo.devicePixelRatio()));
    const double w = photo.width(), h = photo.height();
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        const auto* blurred = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const double u = x / w, v = y / h;
            const double light = 1.07 - 0.13 * (0.55 * u + 0.45 * v);
            const double dx = u - 0.45, dy = v - 0.45;
            const double vignette = 1 - 0.16 * (dx * dx + dy * dy);
            const double gain = light * vignette;
            // Adding two hashes makes small deviations commoner than large ones, within 7 levels
            // either way.
            const double grain = (HashUnit(x, y, seed) + HashUnit(x, y, seed + 7) - 1) * 7;
            const double tint = (HashUnit(x, y, seed + 13) - 0.5) * 3;
            const QRgb sharp = line[x], blur = blurred[x];
            auto mix = [](int a, int b) { return 0.6 * a + 0.4 * b; };
            // A little warmth in the highlights, as under a desk lamp.
            line[x] = qRgb(Clamp8(mix(qRed(sharp), qRed(blur)) * gain * 1.02 + grain + tint),
                           Clamp8(mix(qGreen(sharp), qGreen(blur)) * gain + grain),
                           Clamp8(mix(qBlue(sharp), qBlue(blur)) * gain * 0.97 + grain - tint));
        }
    }
}
