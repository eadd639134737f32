#pragma once

#include <QString>

class QWidget;

// Paints a widget now, as the window system would when it is exposed, and processes the events
// that follow (moves, resizes, further paints).
void PaintNow(QWidget* widget);

// The project's source folder, for fixtures.
QString SourceDir();
