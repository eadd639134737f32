#pragma once

#include <QImage>
#include <cstdint>

// What turns a clean drawing into something that reads as a photograph. All randomness comes
// from a hash of the pixel position and a seed, so the output is the same on every run.

// A value in [0, 1) fixed by position and seed.
double HashUnit(int x, int y, uint32_t seed);

// Smooth noise in [0, 1) with features about `scale` pixels across, several octaves summed.
double FractalNoise(double x, double y, double scale, int octaves, uint32_t seed);

// Box blur applied three times, close to a Gaussian; works on any 32-bit or 8-bit image.
QImage Blur(const QImage& image, int radius);

// Darkens `photo` where `shadow` (Format_Alpha8 of the same size) is opaque.
void ApplyShadow(QImage& photo, const QImage& shadow, double strength);

// Light falling from the upper left, a slight fall-off towards the corners, a touch of
// lens softness (as wide as the photograph's pixel ratio) and sensor grain.
void ApplyCameraLook(QImage& photo, uint32_t seed);
