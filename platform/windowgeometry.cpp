#include "platform/windowgeometry.h"

#include <QEvent>
#include <QHash>
#include <QWidget>
#include <QWindow>

#include "platform/formgeometry.h"
#include "platform/frameextents.h"

namespace {

// Windows of one kind get one frame from the window manager: what it told for one stands in for
// the next until that one's own frame is told.
QHash<int, QMargins>& FramesByKind() {
    static QHash<int, QMargins> frames;
    return frames;
}

int KindOf(const QWidget* window) {
    return int(window->windowType()) | int(window->windowFlags() & Qt::FramelessWindowHint);
}

}  // namespace

TWindowFrame::TWindowFrame(QWidget* window) : QObject(window), window_(window) {
    WatchFrameExtents();
    window->installEventFilter(this);
    if (window->windowHandle() && window->windowHandle()->handle()) WatchNativeWindow();
}

QMargins TWindowFrame::Margins() const {
    if (told_) return *told_;
    return FramesByKind().value(KindOf(window_));
}

void TWindowFrame::WatchNativeWindow() {
    QWindow* native = window_->windowHandle();
    if (watchingNative_ || !native) return;
    watchingNative_ = true;
    native->installEventFilter(this);
    // Asked as soon as the window exists, before it is mapped: the window manager answers
    // before it maps the window.
    RequestFrameExtents(native);
    Update(true);
}

bool TWindowFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
            case QEvent::WinIdChange:
                WatchNativeWindow();
                break;
            case QEvent::Show:
                // Shown again, the window is on the screen once the manager has framed it anew.
                if (withdrawn_) settled_ = false;
                Update(true);
                break;
            case QEvent::Hide:
                withdrawn_ = true;
                break;
            case QEvent::WindowStateChange:
                Update(false);
                break;
            default:
                break;
        }
    } else if (event->type() == QEvent::Expose && (withdrawn_ || !settled_)) {
        // The window manager has framed the window again by the time it exposes it.
        if (static_cast<QWindow*>(watched)->isExposed()) withdrawn_ = false;
        Update(true);
    } else if (event->type() == FrameExtentsEvent()) {
        Update(true);
    } else if (!HasX11Display() &&
               (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        Update(true);
    }
    return false;
}

void TWindowFrame::Update(bool fresh) {
    QWindow* native = window_->windowHandle();
    if (!native || !native->handle() || withdrawn_) return;
    const bool shown = native->isExposed();
    if (HasX11Display()) {
        if (const std::optional<QMargins> set = ReadFrameExtents(native))
            Tell(*set, fresh);
        else if (shown)
            // A window manager that does not set the property has framed the window by the time
            // it shows it; Qt finds the frame among the window's parents.
            Tell(native->frameMargins(), fresh);
    } else {
        Tell(native->frameMargins(), fresh);
    }
    if (told_ && (shown || !HasX11Display())) settled_ = true;
}

void TWindowFrame::Tell(const QMargins& margins, bool fresh) {
    const bool changed = told_ != margins;
    told_ = margins;
    if (fresh || changed) toldInNormalState_ = window_->windowState() == Qt::WindowNoState;
    // A maximised window may lose the frame's sides; it says nothing of a window of its kind.
    if (toldInNormalState_) FramesByKind().insert(KindOf(window_), margins);
    if (changed) emit Changed();
}

namespace {

const TFormGeometry* GeometryOf(const QWidget* window) {
    if (!window->isWindow()) return nullptr;
    return window->findChild<TFormGeometry*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

QMargins FrameMargins(const QWidget* window) {
    if (!window->isWindow()) return QMargins();
    if (const TFormGeometry* geometry = GeometryOf(window)) return geometry->Frame();
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

QSize OuterSize(const QWidget* window) {
    if (const TFormGeometry* geometry = GeometryOf(window)) return geometry->OuterSize();
    return window->size().grownBy(FrameMargins(window));
}

QRect OuterRectOnScreen(const QWidget* window) {
    if (const TFormGeometry* geometry = GeometryOf(window)) return geometry->OuterRectOnScreen();
    QPoint place = window->geometry().topLeft();
    if (const QWindow* native = window->windowHandle())
        if (const std::optional<QPoint> read = ReadScreenPosition(native)) place = *read;
    const QMargins frame = FrameMargins(window);
    return QRect(place - QPoint(frame.left(), frame.top()), OuterSize(window));
}

QSize ClientSizeForOuter(const QWidget* window, const QSize& outer) {
    return outer.shrunkBy(FrameMargins(window));
}
