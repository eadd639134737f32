#pragma once

#include <QObject>

#include "platform/controltypes.h"

class TTimerWindow;

// The timer component: while Enabled, with an Interval above 0 and OnTimer assigned, it raises
// OnTimer (Sender: the timer) every Interval milliseconds, through a window timer of its own
// hidden window. Enabled by default, 1000 ms. When the windowing system refuses the timer it
// raises EOutOfResources "Not enough timers available", in the user's language.
class TTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TNotifyEvent OnTimer READ OnTimer WRITE SetOnTimer)
public:
    explicit TTimer(QObject* owner);

    int Interval() const { return interval_; }
    void SetInterval(int interval);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TNotifyEvent OnTimer() const { return onTimer_; }
    void SetOnTimer(TNotifyEvent handler);
    // True while the window timer runs.
    bool Running() const;

private:
    void UpdateTimer();

    TTimerWindow* window_;
    int interval_ = 1000;
    bool enabled_ = true;
    TNotifyEvent onTimer_;
};
