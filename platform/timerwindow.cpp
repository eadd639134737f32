#include "platform/timerwindow.h"

#include <QTimerEvent>

#include "platform/guarded.h"

namespace {
bool& TimersRefused() {
    static bool refused = false;
    return refused;
}
}  // namespace

void SetWindowTimersRefused(bool refused) {
    TimersRefused() = refused;
}

TTimerWindow::TTimerWindow(TWindowProcedure procedure, QObject* parent)
    : QObject(parent), procedure_(std::move(procedure)) {}

bool TTimerWindow::SetTimer(quintptr id, int milliseconds) {
    KillTimer(id);
    const int timer = TimersRefused() ? 0 : startTimer(milliseconds);
    if (timer == 0) return false;
    timers_.insert(id, timer);
    return true;
}

bool TTimerWindow::KillTimer(quintptr id) {
    const auto timer = timers_.find(id);
    if (timer == timers_.end()) return false;
    killTimer(*timer);
    timers_.erase(timer);
    return true;
}

qintptr TTimerWindow::DefWindowProc(const WindowMessage&) {
    return 0;
}

bool TTimerWindow::event(QEvent* event) {
    if (event->type() != WindowMessage::EventType()) return QObject::event(event);
    RunGuarded([&] { procedure_(*static_cast<WindowMessage*>(event)); });
    return true;
}

void TTimerWindow::timerEvent(QTimerEvent* event) {
    for (auto timer = timers_.cbegin(); timer != timers_.cend(); ++timer) {
        if (timer.value() != event->timerId()) continue;
        WindowMessage message(WM_TIMER, timer.key(), 0);
        RunGuarded([&] { procedure_(message); });
        return;
    }
}
