/*
 * Turns Qt timer ticks and sent window messages into calls of one window procedure. SetTimer pairs
 * the caller's identifier with the number Qt gives, and timerEvent maps that number back to build
 * a WM_TIMER message. A sent message carries its Result back to the sender; a tick's is dropped.
 */
#include "platform/timerwindow.h"

#include <QTimerEvent>
#include <algorithm>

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

EOutOfResources TTimerWindow::TimerRefused() {
    return EOutOfResources(tr("Not enough timers available").toStdString());
}

bool TTimerWindow::SetTimer(quintptr id, int milliseconds) {
    // Stopping first keeps one entry per id, so a refusal below leaves no old timer running.
    KillTimer(id);
    const int timer = TimersRefused() ? 0 : startTimer(milliseconds);
    if (timer == 0) return false;
    timers_.push_back({id, timer});
    return true;
}

bool TTimerWindow::KillTimer(quintptr id) {
    const auto timer = Find(id);
    if (timer == timers_.end()) return false;
    killTimer(timer->toolkitId);
    timers_.erase(timer);
    return true;
}

std::vector<TTimerWindow::Timer>::const_iterator TTimerWindow::Find(quintptr id) const {
    return std::find_if(timers_.begin(), timers_.end(),
                        [id](const Timer& timer) { return timer.id == id; });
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
    for (const Timer& timer : timers_) {
        if (timer.toolkitId != event->timerId()) continue;
        WindowMessage message(WM_TIMER, timer.id, 0);
        RunGuarded([&] { procedure_(message); });
        // Leave at once: the procedure may have set or killed timers, which can invalidate the
        // loop's iterators and the timer reference.
        return;
    }
}
