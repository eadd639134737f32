/*
 * Turns a TColor into a QColor: system codes are looked up in the application's palette at each
 * call, other values are split into bytes.
 */
#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>

QColor ToQColor(TColor color) {
    switch (color) {
        case clBtnFace:
            return QGuiApplication::palette().color(QPalette::Button);
        case clWindowText:
            return QGuiApplication::palette().color(QPalette::WindowText);
        case clActiveCaption:
            return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
        case clCaptionText:
            return QGuiApplication::palette().color(QPalette::Active, QPalette::HighlightedText);
        default:
            // Red is the lowest byte: 0x00FFFF gives red 255, green 255, blue 0.
            return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    }
}
