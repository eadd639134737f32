#include "platform/framepresentation.h"

#include <QEvent>
#include <QWindow>

bool TFramePresentation::Shown(const QList<QWindow*>& exposed) {
    if (shown_) return true;
    awaited_.removeIf([](const Awaited& awaited) { return awaited.window.isNull(); });
    for (QWindow* window : exposed) {
        if (IndexOf(window) >= 0) continue;
        awaited_.append(Awaited{window, window->size()});
        Ask(awaited_.last());
    }
    for (Awaited& awaited : awaited_) {
        if (awaited.asked) continue;
        if (awaited.answeredOnce && awaited.window->size() == awaited.size) {
            SetShown();
            break;
        }
        awaited.answeredOnce = true;
        Ask(awaited);
    }
    return shown_;
}

bool TFramePresentation::Filter(QObject* watched, QEvent* event) {
    const bool update = event->type() == QEvent::UpdateRequest;
    if (!update && event->type() != QEvent::Expose) return false;
    const qsizetype i = IndexOf(watched);
    if (i < 0) return false;
    Awaited& awaited = awaited_[i];
    if (!update) {
        // A compositor slow with a frame's callback leaves the window unexposed until the
        // callback comes, and an update asked for meanwhile is then not delivered: the exposure
        // coming back is the sign that the frame was shown. The update still comes with a
        // later frame, and is taken then.
        if (!awaited.window->isExposed())
            awaited.callbackLate = true;
        else if (awaited.callbackLate)
            SetShown();
        return false;
    }
    if (!awaited.asked) return false;
    awaited.asked = false;
    if (shown_) awaited_.removeAt(i);
    return true;
}

void TFramePresentation::Ask(Awaited& awaited) {
    awaited.size = awaited.window->size();
    awaited.asked = true;
    awaited.window->requestUpdate();
}

// Forgets the windows but those with an update still to come.
void TFramePresentation::SetShown() {
    shown_ = true;
    awaited_.removeIf([](const Awaited& awaited) { return !awaited.asked; });
}

qsizetype TFramePresentation::IndexOf(const QObject* window) const {
    for (qsizetype i = 0; i < awaited_.size(); ++i)
        if (awaited_[i].window.data() == window) return i;
    return -1;
}
