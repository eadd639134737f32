#pragma once

#include <QPoint>
#include <functional>

class QObject;
class QWidget;

// The pointer's position in screen coordinates. Components read it through here so that tests
// can say where the pointer is without moving a real one.
QPoint PointerScreenPos();

using PointerSource = std::function<QPoint()>;
// Replaces where the position comes from; an empty source restores the real pointer.
void SetPointerSource(PointerSource source);

// Whether the pointer is on this window, its frame included: on X11 by the pointer's position; on
// Wayland, which tells no position outside the program's windows, by the window's having the
// pointer.
bool PointerOnWindow(const QWidget* window);

// Calls decide, with the context alive, once the window system has told where the pointer went
// after leaving a window: at once on X11, whose pointer position is current; on Wayland after the
// events already received, the entering of the window the pointer went to among them.
void AfterPointerLeft(QObject* context, std::function<void()> decide);
