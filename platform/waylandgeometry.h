#pragma once

#include "platform/formgeometry.h"

class TWindowFrame;

// A form's geometry on Wayland. The compositor places top-level windows: a place asked for one is
// left to it, and its frame is what Qt draws around it (client-side decorations) or none (the
// compositor draws its own, outside the window). A tool window with an owner is a popup of the
// owner's window, framed by the program (a drawn frame, counted in its outer size) and placed
// relative to the owner window's outer top-left corner as the program draws it; the compositor
// keeps it on the output.
class TWaylandGeometry : public TFormGeometry {
    Q_OBJECT
public:
    TWaylandGeometry(TForm* form, Qt::WindowFlags asked);

    void PlaceBy(std::function<QPoint(const QSize& outer)> rule) override;
    QMargins Frame() const override;
    QSize OuterSize() const override;
    QPoint OuterTopLeft() const override;
    QRect OuterRectOnScreen() const override;
    bool PlacesOnScreen() const override { return !popup_; }
    void FormEvent(QEvent* event) override;

private:
    // The owner's window: a place is relative to its outer top-left corner.
    QWidget* OwnerWindow() const;
    // Where the owner window's outer top-left corner is in Qt's coordinates.
    QPoint OwnerOrigin() const;
    void ApplyPlace();
    void FollowFrame();

    const bool popup_;
    // The decoration Qt draws around a top-level window, once it is known.
    TWindowFrame* frame_ = nullptr;
    std::function<QPoint(const QSize&)> placement_;
};
