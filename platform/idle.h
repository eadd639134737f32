#pragma once

#include <QObject>
#include <functional>

// The application's idle event, raised with the application as Sender at every idle moment.
//
// An idle moment: the event loop is about to wait, every event posted before has been
// delivered, something happened since the previous idle moment, and a window of the
// application has been shown and painted (its surface exposed; on Wayland, a frame of it shown
// by the compositor) at some time before. Until a window has been painted there is no idle
// moment at all, so a handler installed at creation runs only once the first window is on the
// screen.
//
// Done comes in true. A handler that leaves it true is called again at the next idle moment,
// after further events; one that sets it false is called again before the loop waits. An
// error that escapes the handler goes to the standard error report.
using TIdleEvent = std::function<void(QObject* Sender, bool& Done)>;

// Replaces the application's idle handler; an empty one removes it. A handler may replace or
// remove itself while it runs.
void SetApplicationOnIdle(TIdleEvent handler);
const TIdleEvent& ApplicationOnIdle();
