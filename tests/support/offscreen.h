#pragma once

#include <QString>
#include <functional>

class QWidget;

// Paints a widget now, as the window system would when it is exposed, and processes the events
// that follow (moves, resizes, further paints).
void PaintNow(QWidget* widget);

// Runs a real event loop, which waits for events and so has idle moments, until the condition
// holds or the time is up; answers the condition.
bool RunLoopUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// The project's source folder, for fixtures.
QString SourceDir();
