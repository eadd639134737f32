/*
 * Measures the client's direct child widgets, then shifts them and resizes the client area.
 */
#include "platform/shrinkwrap.h"

#include <QRect>

#include "platform/form.h"

void ShrinkWrap(TForm* form) {
    QRect bounds;
    const QList<QWidget*> controls =
        form->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Tests isHidden, not isVisible: children of a window not yet shown are invisible but still
    // count.
    for (const QWidget* control : controls)
        if (!control->isWindow() && !control->isHidden()) bounds |= control->geometry();
    for (QWidget* control : controls)
        if (!control->isWindow() && !control->isHidden())
            control->move(control->pos() - bounds.topLeft());
    form->SetClientSize(bounds.size());
}
