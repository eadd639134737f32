#pragma once

#include <QEvent>
#include <QMargins>
#include <optional>

class QPoint;
class QSize;
class QWindow;

// What an X11 window manager says of the frame it puts around a top-level window. Everything
// here returns at once: answers arrive later, as events.

// True on an X11 display; the offscreen platform answers to the X11 interface without one.
bool HasX11Display();

// Asks the window manager for the frame it will give this window, created and not yet mapped
// (_NET_REQUEST_FRAME_EXTENTS). The answer comes as a FrameExtentsEvent; a window manager that
// does not take the request tells the frame when it frames the window, the same way.
void RequestFrameExtents(QWindow* window);

// Asks the window manager for this size of a mapped window (device-independent pixels), and
// nothing of its place: a place asked anew is read against the frame, which it may not have
// counted yet. False where there is no X11 display.
bool RequestSize(QWindow* window, const QSize& size);

// The frame the window manager has set on the window (_NET_FRAME_EXTENTS), if it has.
std::optional<QMargins> ReadFrameExtents(QWindow* window);

// Whether the window manager has the window maximised or full screen now (_NET_WM_STATE, both
// directions maximised as Qt counts it). Qt reports the states it reads one after another, so the
// state a window has in Qt may already have been overtaken. False where there is no X11 display.
bool ReadMaximised(const QWindow* window);

// Where the window's top-left corner is on the screen as the X server has it (device-independent
// pixels), if there is an X11 display. Qt keeps the place the window manager last told, which
// some tell wrongly for a window in their frame (icewm: 19 pixels low).
std::optional<QPoint> ReadScreenPosition(const QWindow* window);

// Sent to a window whenever its window manager sets or changes its _NET_FRAME_EXTENTS; sent from
// the event loop as the property notification is read, before the events that follow it.
QEvent::Type FrameExtentsEvent();

// Starts watching the X server's property notifications for FrameExtentsEvent. Once is enough.
void WatchFrameExtents();
