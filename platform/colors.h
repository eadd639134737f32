#pragma once

#include <QColor>
#include <cstdint>

// Colours as 32-bit values $00BBGGRR, or system-colour codes (high byte set).
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGray = 0x808080;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clActiveCaption = 0xFF000002;
constexpr TColor clCaptionText = 0xFF000009;

// The colour to draw with; system colours come from the application's palette.
QColor ToQColor(TColor color);
