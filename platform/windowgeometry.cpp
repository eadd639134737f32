#include "windowgeometry.h"

#include <QWidget>

#include "form.h"
#include "menu.h"

QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

QSize OuterSize(const QWidget* window) {
    return window->frameGeometry().size();
}

QSize ClientSizeForOuter(const QWidget* window, const QSize& outer) {
    const QMargins m = FrameMargins(window);
    return outer.shrunkBy(m);
}

QSize ParentOuterSize(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (!parent) return QSize();
    if (const auto* form = qobject_cast<const TForm*>(parent->parentWidget()))
        if (form->Client() == parent) return OuterSize(form);
    if (parent->isWindow()) return OuterSize(parent);
    return parent->size();
}
