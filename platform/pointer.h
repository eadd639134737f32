#pragma once

#include <QPoint>
#include <functional>

// The pointer's position in screen coordinates. Components read it through here so that tests
// can say where the pointer is without moving a real one.
QPoint PointerScreenPos();

using PointerSource = std::function<QPoint()>;
// Replaces where the position comes from; an empty source restores the real pointer.
void SetPointerSource(PointerSource source);
