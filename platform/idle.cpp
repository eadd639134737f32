#include "platform/idle.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <climits>

#include "platform/application.h"
#include "platform/formgeometry.h"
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
        if (event->type() != kProbe) active_ = true;
        // The window's own update request is asked for only here; a widget window answers one
        // by painting itself whole again, which the window does not need: it is taken.
        if (event->type() == QEvent::UpdateRequest) {
            for (qsizetype i = 0; i < awaitingPresentation_.size(); ++i) {
                Presentation& awaited = awaitingPresentation_[i];
                if (awaited.window != watched) continue;
                if (!awaited.answeredOnce || awaited.window->size() != awaited.size) {
                    awaited.answeredOnce = true;
                    awaited.size = awaited.window->size();
                    awaited.window->requestUpdate();
                } else {
                    awaitingPresentation_.removeAt(i);
                    windowPainted_ = true;
                }
                return true;
            }
        }
        return false;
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
            if (ApplicationDisplayKind() == DisplayKind::Wayland)
                AskForPresentation(exposed);
            else
                windowPainted_ = !exposed.isEmpty();
            if (!windowPainted_) return;
        }
        PostProbe();
    }

    // A Wayland compositor may never show a window's first frames: a tiling one maps the window
    // at the window's own size, then gives it its tile, and shows only the frame of that size.
    // A window is on the screen once the compositor has shown a frame of it, which it tells by
    // the frame's callback: an update asked for after a frame comes only then. The answer to
    // the first frame is no such sign, since a tiling compositor gives it at once, nor one that
    // finds the window resized since the asking: the update is asked for again, and comes after
    // the frame that followed, if any.
    void AskForPresentation(const QList<QWindow*>& exposed) {
        for (QWindow* window : exposed) {
            if (std::any_of(awaitingPresentation_.cbegin(), awaitingPresentation_.cend(),
                            [window](const Presentation& p) { return p.window == window; }))
                continue;
            awaitingPresentation_.append({window, window->size(), false});
            window->requestUpdate();
        }
    }

    void PostProbe() {
        probePosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(kProbe), INT_MIN);
    }

    void RaiseIdle() {
        active_ = false;
        const TIdleEvent current = handler_;  // the handler may replace itself while it runs
        if (!current) return;
        bool done = true;
        RunGuarded([&] { current(QCoreApplication::instance(), done); });
        if (!done && handler_) PostProbe();
    }

    TIdleEvent handler_;
    bool windowPainted_ = false;
    // A window asked for the callback of its next frame, and its size then.
    struct Presentation {
        QPointer<QWindow> window;
        QSize size;
        bool answeredOnce = false;
    };
    QList<Presentation> awaitingPresentation_;
    bool active_ = true;
    bool probePosted_ = false;
};

IdleHook* Hook() {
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
