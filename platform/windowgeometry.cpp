#include "windowgeometry.h"

#include <QHash>
#include <QWidget>

#include "form.h"
#include "frameextents.h"
#include "menu.h"

namespace {

QMargins ReportedMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Windows of one kind get one frame from the window manager: what it reported for one serves the
// next, and it is asked only for a kind it has not framed yet.
QHash<Qt::WindowFlags::Int, QMargins>& FramesByKind() {
    static QHash<Qt::WindowFlags::Int, QMargins> frames;
    return frames;
}

}  // namespace

QMargins FrameMargins(const QWidget* window) {
    if (!window->isWindow()) return QMargins();
    const Qt::WindowFlags::Int kind = window->windowFlags().toInt();
    const QMargins reported = ReportedMargins(window);
    if (window->isVisible() && !reported.isNull()) {
        // A maximised window may lose the frame's sides; it says nothing of a restored one.
        if (window->windowState() == Qt::WindowNoState) FramesByKind().insert(kind, reported);
        return reported;
    }
    if (const auto known = FramesByKind().constFind(kind); known != FramesByKind().cend())
        return *known;
    // Asking makes the native window, which the window needs before it is shown anyway.
    const std::optional<QMargins> asked = AskFrameExtents(const_cast<QWidget*>(window));
    if (!asked) return reported;
    FramesByKind().insert(kind, *asked);
    return *asked;
}

QSize OuterSize(const QWidget* window) {
    return window->size().grownBy(FrameMargins(window));
}

QSize ClientSizeForOuter(const QWidget* window, const QSize& outer) {
    return outer.shrunkBy(FrameMargins(window));
}

QSize ParentOuterSize(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (!parent) return QSize();
    if (const auto* form = qobject_cast<const TForm*>(parent->parentWidget()))
        if (form->Client() == parent) return OuterSize(form);
    if (parent->isWindow()) return OuterSize(parent);
    return parent->size();
}
