#pragma once

#include "platform/formgeometry.h"

class TWindowFrame;

// A form's geometry where a window manager frames the window and the program places it: X11
// (the frame told in _NET_FRAME_EXTENTS), and the offscreen platform (the frame Qt reports).
// The place asked for holds against the manager's own placement, and what was derived from a
// frame is derived again each time the manager tells another.
class TX11Geometry : public TFormGeometry {
    Q_OBJECT
public:
    explicit TX11Geometry(TForm* form);

    void PlaceBy(std::function<QPoint(const QSize& outer)> rule) override;
    QMargins Frame() const override;
    QRect OuterRectOnScreen() const override;
    void FormEvent(QEvent* event) override;

private:
    void ApplyPlace();
    // The frame changed, or the window left the maximised state: what was derived from another
    // frame is derived again.
    void FollowFrame();
    // Moves a window that the window manager placed elsewhere back to the place asked for.
    void KeepPlace();
    // The program hid the window: it is shown again where it was.
    void HoldPlaceWhileHidden();
    // Asks again for the size derived for a frame told once the window was on the screen when
    // the window manager then tells the size the window had before.
    void KeepSize();
    // Whether the window manager has the shown window maximised now, whatever state Qt has
    // delivered so far: a window that Qt already reads as maximised and the program then moves
    // or resizes is one that Qt asks the manager to restore.
    bool MaximisedByManager() const;

    TWindowFrame* frame_;
    std::function<QPoint(const QSize&)> placement_;
    int placeCorrections_ = 0;
    // The size the window had on the screen before a frame told later sized it again, while the
    // window manager may still tell it; invalid once it tells another.
    QSize sizeBeforeFrame_;
    int sizeCorrections_ = 0;
    // The window manager has put the window at its place as counted with a frame told while
    // the window was maximised; the next frame told places it again.
    bool placeHeld_ = false;
    // Hidden by the program, the window goes back to its place as it is shown again: a window
    // manager may move a window it lets go by its frame.
    bool placeHeldWhileHidden_ = false;
};
