#pragma once

#include <QObject>

#include "controltypes.h"

class QWidget;
class TTimerWindow;

// What Pollix needs of the platform that the platform layer does not have (yet): Align for
// controls, and the timer component. Kept in a namespace of their own so that they cannot clash
// with the platform's when it gets its own.
namespace Pollix {

// Places the control against its parent's edges, now and whenever the parent is resized. The
// parent's aligned controls are laid out in the order their Align was set: alTop ones stacked
// down from the top edge and alBottom ones up from the bottom edge, each as wide as the parent
// and keeping its height; then alLeft and alRight ones in the height left over, keeping their
// widths; then alClient ones fill what is left. alNone leaves the control where it is.
void SetAlign(QWidget* control, Controls::TAlign align);
Controls::TAlign Align(const QWidget* control);

// The timer component: while Enabled, with an Interval above 0 and OnTimer assigned, it raises
// OnTimer (Sender: the timer) every Interval milliseconds, through a window timer of its own
// hidden window. Enabled by default, 1000 ms. When the windowing system refuses the timer it
// raises EOutOfResources "Not enough timers available".
class TTimer : public QObject {
    Q_OBJECT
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

}  // namespace Pollix
