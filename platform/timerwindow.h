#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "platform/errors.h"
#include "platform/windowmessage.h"

constexpr unsigned WM_TIMER = 0x0113;

// A hidden window whose only business is its window timers: each tick arrives at its window
// procedure as a WM_TIMER message with the timer's identifier as first parameter. Messages
// sent to it with SendWindowMessage go to the same procedure. Its timers end with it.
class TTimerWindow : public QObject {
    Q_OBJECT
public:
    using TWindowProcedure = std::function<void(WindowMessage& message)>;

    explicit TTimerWindow(TWindowProcedure procedure, QObject* parent = nullptr);

    // Starts the timer, or restarts it with a fresh interval when it runs; false when the
    // windowing system refuses it (the timer is then stopped).
    bool SetTimer(quintptr id, int milliseconds);
    // False when no such timer runs.
    bool KillTimer(quintptr id);
    // What a component raises when SetTimer is refused, in the user's language.
    static EOutOfResources TimerRefused();
    bool TimerRunning(quintptr id) const { return Find(id) != timers_.end(); }

    // What the windowing system answers to a message that the procedure leaves to it.
    static qintptr DefWindowProc(const WindowMessage& message);

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct Timer {
        quintptr id;
        int toolkitId;
    };
    // A window has a timer or two: a short list is looked up fastest, at every tick too.
    std::vector<Timer>::const_iterator Find(quintptr id) const;

    TWindowProcedure procedure_;
    std::vector<Timer> timers_;
};

// For tests: while set, every SetTimer is refused, as when the system has run out of timers.
void SetWindowTimersRefused(bool refused);
