#include "platform/waylandgeometry.h"

#include <QEvent>

#include "platform/drawnframe.h"
#include "platform/form.h"
#include "platform/windowgeometry.h"

TWaylandGeometry::TWaylandGeometry(TForm* form, Qt::WindowFlags asked)
    : TFormGeometry(form),
      popup_(form->parentWidget() && (asked & Qt::WindowType_Mask) == Qt::Tool) {
    if (popup_) {
        new TDrawnFrame(form);
        SetDrawnFrame(DrawnFrame::Margins());
    } else {
        frame_ = new TWindowFrame(form);
        connect(frame_, &TWindowFrame::Changed, this, &TWaylandGeometry::FollowFrame);
    }
}

QMargins TWaylandGeometry::Frame() const {
    return popup_ ? DrawnFrame::Margins() : frame_->Margins();
}

QSize TWaylandGeometry::OuterSize() const {
    return popup_ ? form_->size() : TFormGeometry::OuterSize();
}

QWidget* TWaylandGeometry::OwnerWindow() const {
    return form_->parentWidget()->window();
}

QPoint TWaylandGeometry::OwnerOrigin() const {
    const QWidget* owner = OwnerWindow();
    const QMargins frame = FrameMargins(owner);
    return owner->geometry().topLeft() - QPoint(frame.left(), frame.top());
}

QPoint TWaylandGeometry::OuterTopLeft() const {
    if (!popup_) return TFormGeometry::OuterTopLeft();
    return form_->geometry().topLeft() - OwnerOrigin();
}

QRect TWaylandGeometry::OuterRectOnScreen() const {
    if (!popup_) return TFormGeometry::OuterRectOnScreen();
    return form_->geometry();
}

void TWaylandGeometry::PlaceBy(std::function<QPoint(const QSize&)> rule) {
    if (!popup_) return;
    placement_ = std::move(rule);
    ApplyPlace();
}

void TWaylandGeometry::ApplyPlace() {
    if (!placement_) return;
    // Qt counts a popup's place from its parent window's client area and adds the decoration it
    // draws around the parent: counted from the decoration's corner, the place is asked as is.
    const QPoint place = OwnerOrigin() + placement_(OuterSize());
    form_->setGeometry(QRect(place, form_->size()));
}

void TWaylandGeometry::FollowFrame() {
    if (form_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    if (Frame() == SizedWith()) return;
    ApplySize();
    LayOutControls();
}

void TWaylandGeometry::FormEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
            // The popup surface takes its place as it is made, from where the owner is now.
            if (popup_) ApplyPlace();
            break;
        case QEvent::WindowStateChange:
            if (frame_) FollowFrame();
            break;
        default:
            break;
    }
}
