#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <functional>
#include <utility>
#include <vector>

// A part standing on the board: its outline seen from above, how far its shadow falls, how it is
// painted, and for a part that the settings program circles, the highlight area over it
// (settings/assets/highlightareas.h), which the part must lie inside.
struct Part {
    Part(QPainterPath footprint, double height, std::function<void(QPainter&)> paint,
         QRect highlightArea = QRect())
        : footprint(std::move(footprint)),
          height(height),
          paint(std::move(paint)),
          highlightArea(highlightArea) {}

    QPainterPath footprint;
    double height;  // shadow offset in pixels
    std::function<void(QPainter&)> paint;
    QRect highlightArea;  // null for a part no highlight circles
};

// The parts of the board, in the order they are drawn.
std::vector<Part> BoardParts();
