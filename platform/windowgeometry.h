#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

// Outer size (frame, caption bar and menu bar included) against client size, in one place.

// The window frame's margins: as the window system reports them once the window manager has
// framed the window; before that, the frame it will give a window of this kind.
QMargins FrameMargins(const QWidget* window);
QSize OuterSize(const QWidget* window);
// The size of the client area that gives the window this outer size.
QSize ClientSizeForOuter(const QWidget* window, const QSize& outer);

// The size a control is centred against: for a control on a form's client area, the form's
// outer size; for a control on any other control, that control's size.
QSize ParentOuterSize(const QWidget* control);
