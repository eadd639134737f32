#pragma once

#include <QMargins>
#include <optional>

class QWidget;

// What the window manager will put around a top-level window that is not yet shown. An X11
// window manager tells it on request (_NET_REQUEST_FRAME_EXTENTS) for a window it has not mapped;
// other platforms know their frame as soon as the native window exists. Creates the native
// window. Nothing when the window manager does not answer in time.
std::optional<QMargins> AskFrameExtents(QWidget* window);
