#include "platform/x11geometry.h"

#include <QEvent>
#include <QWindow>

#include "platform/form.h"
#include "platform/frameextents.h"
#include "platform/windowgeometry.h"

TX11Geometry::TX11Geometry(TForm* form) : TFormGeometry(form), frame_(new TWindowFrame(form)) {
    connect(frame_, &TWindowFrame::Changed, this, &TX11Geometry::FollowFrame);
}

QMargins TX11Geometry::Frame() const {
    return frame_->Margins();
}

QRect TX11Geometry::OuterRectOnScreen() const {
    QPoint place = form_->geometry().topLeft();
    if (const QWindow* native = form_->windowHandle())
        if (const std::optional<QPoint> read = ReadScreenPosition(native)) place = *read;
    const QMargins frame = Frame();
    return QRect(place - QPoint(frame.left(), frame.top()), OuterSize());
}

void TX11Geometry::PlaceBy(std::function<QPoint(const QSize&)> rule) {
    placement_ = std::move(rule);
    placeCorrections_ = 0;
    placeHeld_ = false;
    placeHeldWhileHidden_ = false;
    ApplyPlace();
}

void TX11Geometry::HoldPlaceWhileHidden() {
    if (form_->windowState() != Qt::WindowNoState) return;
    // A place still being reached is the one the window keeps; otherwise, once the window
    // manager has put the window on the screen, where it is. A window hidden before that is
    // placed by the manager again.
    QPoint place;
    if (placement_)
        place = placement_(OuterSize());
    else if (frame_->Settled())
        place = OuterTopLeft();
    else
        return;
    placement_ = [place](const QSize&) { return place; };
    placeCorrections_ = 0;
    placeHeld_ = false;
    placeHeldWhileHidden_ = true;
}

void TX11Geometry::ApplyPlace() {
    if (!placement_) return;
    const QPoint place = placement_(OuterSize());
    // The client area is placed inside the frame, as this window's frame is known: Qt's own
    // count of the frame lags behind the window manager's.
    const QMargins frame = Frame();
    form_->setGeometry(QRect(place + QPoint(frame.left(), frame.top()), form_->size()));
}

void TX11Geometry::KeepPlace() {
    // A window manager that keeps overruling the place wins after a few tries.
    constexpr int kMaxCorrections = 3;
    if (!placement_ || placeHeld_ || !form_->isVisible()) return;
    // A window shown maximised leaves its place to the window manager, which restores it there.
    if (form_->windowState() != Qt::WindowNoState) return;
    // Until the window manager has framed the window, its position is only what was asked.
    if (!frame_->Settled()) return;
    const QPoint place = placement_(OuterSize());
    if (OuterTopLeft() == place) {
        // Counted with the frame of the normal state, the place is reached for good; counted
        // with one told while maximised, it is reached again once the frame is told anew.
        if (frame_->KnownForNormalState())
            placement_ = nullptr;
        else
            placeHeld_ = true;
        return;
    }
    if (placeCorrections_ == kMaxCorrections) {
        placement_ = nullptr;
        return;
    }
    if (MaximisedByManager()) return;
    ++placeCorrections_;
    ApplyPlace();
}

void TX11Geometry::KeepSize() {
    // A window manager that keeps telling that size wins after a few tries; any other size it
    // tells, or the user gives, is the window's from then on.
    constexpr int kMaxCorrections = 3;
    if (!sizeBeforeFrame_.isValid()) return;
    if (form_->size() != sizeBeforeFrame_ || form_->windowState() != Qt::WindowNoState ||
        sizeCorrections_ == kMaxCorrections || MaximisedByManager()) {
        sizeBeforeFrame_ = QSize();
        return;
    }
    ++sizeCorrections_;
    // Qt's idea of the place may be the one the window manager told last, not the one asked.
    if (!RequestSize(form_->windowHandle(), WantedSize())) ResizeForm(WantedSize());
}

bool TX11Geometry::MaximisedByManager() const {
    return form_->isVisible() && ReadMaximised(form_->windowHandle());
}

void TX11Geometry::FollowFrame() {
    // A state left behind by the time it is delivered is no restore: the window manager's
    // transient states while it takes a window on, or a restore followed at once by a maximise.
    if (form_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) || MaximisedByManager())
        return;
    // Shown maximised and now restored for the first time, the window takes its own size and
    // place, whatever the window manager kept for it.
    const bool firstRestore = placement_ && !placeHeld_ && form_->isVisible();
    const bool frameChanged = Frame() != SizedWith();
    if (frameChanged || firstRestore) {
        const QSize before = form_->size();
        ApplySize();
        // A window manager that framed the window on the screen may still tell the size it
        // gave it before, after it has had the new one asked.
        if (frameChanged && form_->isVisible() && form_->size() != before) {
            sizeBeforeFrame_ = before;
            sizeCorrections_ = 0;
        }
        LayOutControls();
    }
    if (!placement_) return;
    placeHeld_ = false;
    placeCorrections_ = 0;
    ApplyPlace();
}

void TX11Geometry::FormEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowStateChange:
            FollowFrame();
            break;
        case QEvent::Resize:
            if (event->spontaneous()) KeepSize();
            KeepPlace();
            break;
        case QEvent::Show:
            // Back at its place before the window manager maps it, wherever it moved the window
            // while it was hidden.
            if (placeHeldWhileHidden_ && form_->windowState() == Qt::WindowNoState) ApplyPlace();
            placeHeldWhileHidden_ = false;
            KeepPlace();
            break;
        case QEvent::Hide:
            if (!event->spontaneous()) HoldPlaceWhileHidden();
            break;
        case QEvent::Move:
            // Moved by the program while hidden, the window is shown where the program put it;
            // the window manager's moves of a hidden window come as its own events.
            if (placeHeldWhileHidden_ && !form_->isVisible() && !event->spontaneous()) {
                placeHeldWhileHidden_ = false;
                placement_ = nullptr;
            }
            KeepPlace();
            break;
        default:
            break;
    }
}
