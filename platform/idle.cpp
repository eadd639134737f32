/*
 * Raises the application's idle handler once the event loop runs out of work after some activity.
 * Events seen by the filter mark activity; when the loop is about to block, a probe of lowest
 * priority is posted, and its delivery calls the handler. Idle is held back until a window has
 * been shown.
 */
#include "platform/idle.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <climits>

#include "platform/application.h"
#include "platform/formgeometry.h"
#include "platform/framepresentation.h"
#include "platform/guarded.h"

namespace {

// Delivered after every event posted before it, since it carries the lowest priority.
const QEvent::Type kProbe = static_cast<QEvent::Type>(QEvent::registerEventType());

QList<QWindow*> ExposedWindows() {
    QList<QWindow*> exposed;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowHandle() && widget->windowHandle()->isExposed())
            exposed << widget->windowHandle();
    return exposed;
}

// Watches the loop, and counts the events as activity, only while a handler is installed.
class IdleHook : public QObject {
public:
    explicit IdleHook(QObject* application) : QObject(application) {}

    const TIdleEvent& Handler() const { return handler_; }

    // Replacing one handler by another keeps the watch as it is; only going from none to some, or
    // back, starts or ends it.
    void SetHandler(TIdleEvent handler) {
        const bool watching = bool(handler_);
        handler_ = std::move(handler);
        if (handler_ && !watching) Watch(true);
        if (!handler_ && watching) Watch(false);
    }

private:
    void Watch(bool on) {
        QObject* application = QCoreApplication::instance();
        auto* dispatcher = QAbstractEventDispatcher::instance();
        if (on) {
            // Counts as activity, so a new handler gets its first call even if no further event
            // comes.
            active_ = true;
            application->installEventFilter(this);
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                    &IdleHook::AboutToBlock);
        } else {
            application->removeEventFilter(this);
            disconnect(dispatcher, nullptr, this, nullptr);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The probe must not count as activity, or each idle call would cause the next and the
        // loop would never rest.
        if (event->type() != kProbe) active_ = true;
        return presentation_.Filter(watched, event);
    }

    bool event(QEvent* event) override {
        if (event->type() != kProbe) return QObject::event(event);
        probePosted_ = false;
        RaiseIdle();
        return true;
    }

    void AboutToBlock() {
        if (!handler_ || probePosted_ || !active_) return;
        if (!windowPainted_) {
            const QList<QWindow*> exposed = ExposedWindows();
            windowPainted_ = ApplicationDisplayKind() == DisplayKind::Wayland
                                 ? presentation_.Shown(exposed)
                                 : !exposed.isEmpty();
            // active_ stays set, so the check is made again the next time the loop is about to
            // block.
            if (!windowPainted_) return;
        }
        PostProbe();
    }

    void PostProbe() {
        probePosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(kProbe), INT_MIN);
    }

    void RaiseIdle() {
        // Cleared before the handler runs, so that events during its run count as new activity.
        active_ = false;
        const TIdleEvent current = handler_;  // the handler may replace itself while it runs
        if (!current) return;
        bool done = true;
        RunGuarded([&] { current(QCoreApplication::instance(), done); });
        // A handler that sets done to false is called again through a new probe, behind events
        // already waiting; otherwise it waits for activity.
        if (!done && handler_) PostProbe();
    }

    TIdleEvent handler_;
    bool windowPainted_ = false;
    TFramePresentation presentation_;
    bool active_ = true;
    bool probePosted_ = false;
};

IdleHook* Hook() {
    // The application owns the hook and deletes it; the pointer then turns null, and a later call
    // makes a new one.
    static QPointer<IdleHook> hook;
    if (!hook) hook = new IdleHook(QCoreApplication::instance());
    return hook;
}

}  // namespace

void SetApplicationOnIdle(TIdleEvent handler) {
    Hook()->SetHandler(std::move(handler));
}

const TIdleEvent& ApplicationOnIdle() {
    return Hook()->Handler();
}
