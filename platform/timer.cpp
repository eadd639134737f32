/*
 * Raises an event from the WM_TIMER messages of its own window; the setters start or stop that
 * timer through UpdateTimer.
 */
#include "platform/timer.h"

#include "platform/timerwindow.h"

namespace {
constexpr quintptr kTimerId = 1;
}

TTimer::TTimer(QObject* owner)
    : QObject(owner),
      window_(new TTimerWindow(
          [this](WindowMessage& message) {
              if (message.Msg == WM_TIMER && onTimer_)
                  onTimer_(this);
              else
                  message.Result = TTimerWindow::DefWindowProc(message);
          },
          this)) {}

void TTimer::SetInterval(int interval) {
    if (interval == interval_) return;
    interval_ = interval;
    UpdateTimer();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    onTimer_ = std::move(handler);
    UpdateTimer();
}

bool TTimer::Running() const {
    return window_->TimerRunning(kTimerId);
}

void TTimer::UpdateTimer() {
    // Stopping first means that a new interval or handler starts the wait afresh.
    window_->KillTimer(kTimerId);
    // Runs only when enabled, with a positive interval and a handler; a refusal throws after the
    // property has changed.
    if (enabled_ && interval_ > 0 && onTimer_ && !window_->SetTimer(kTimerId, interval_))
        throw TTimerWindow::TimerRefused();
}
