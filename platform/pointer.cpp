/*
 * Answers where the pointer is, and calls back once that is known after a leave, choosing the
 * means by the kind of display.
 */
#include "platform/pointer.h"

#include <QCursor>
#include <QWidget>

#include "platform/formgeometry.h"
#include "platform/windowgeometry.h"

namespace {
// Built on first use, so a source can be set even during another file's static initialisation.
PointerSource& Source() {
    static PointerSource source;
    return source;
}
}  // namespace

QPoint PointerScreenPos() {
    return Source() ? Source()() : QCursor::pos();
}

void SetPointerSource(PointerSource source) {
    Source() = std::move(source);
}

bool PointerOnWindow(const QWidget* window) {
    if (ApplicationDisplayKind() == DisplayKind::Wayland) return window->underMouse();
    return OuterRectOnScreen(window).contains(PointerScreenPos());
}

void AfterPointerLeft(QObject* context, std::function<void()> decide) {
    if (ApplicationDisplayKind() == DisplayKind::Wayland)
        QMetaObject::invokeMethod(context, std::move(decide), Qt::QueuedConnection);
    else
        decide();
}
