#include "shrinkwrap.h"

#include <QLayout>
#include <QRect>

#include "form.h"

void ApplyClientSize(TForm* form, int width, int height) {
    form->SetClientSize(QSize(width, height));
    // A hidden window lays out its client area only when shown; do it now.
    if (QLayout* layout = form->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

void ShrinkWrap(TForm* form) {
    QRect bounds;
    const QList<QWidget*> controls =
        form->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls)
        if (!control->isWindow() && !control->isHidden()) bounds |= control->geometry();
    for (QWidget* control : controls)
        if (!control->isWindow() && !control->isHidden())
            control->move(control->pos() - bounds.topLeft());
    ApplyClientSize(form, bounds.width(), bounds.height());
}
