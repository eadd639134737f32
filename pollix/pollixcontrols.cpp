/*
 * Keeps controls laid out against their parent's edges and drives a timer component from a window
 * timer. SetAlign stores the alignment as a dynamic property on the control, registers the control
 * with its parent's ControlAligner and lays out at once; later resizes reach the aligner through
 * an event filter. In TTimer the setters go through UpdateTimer, which restarts window timer 1,
 * and its WM_TIMER messages come back to the lambda built in the constructor.
 */
#include "pollixcontrols.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "errors.h"
#include "timerwindow.h"

namespace Pollix {

namespace {

const char kAlignProperty[] = "_pollixAlign";

// Lives as a Qt child of a parent with aligned controls: knows them in order and lays them out
// again whenever the parent is resized.
class ControlAligner : public QObject {
public:
    explicit ControlAligner(QWidget* parent) : QObject(parent), parent_(parent) {
        parent->installEventFilter(this);
    }

    // A control added again keeps its first place in the order, even when its alignment has
    // changed.
    void Add(QWidget* control) {
        if (!controls_.contains(control)) controls_.append(control);
    }

    // Each pass cuts its controls off the free rectangle. In a 400 x 300 parent, an alTop 30 high,
    // an alBottom 20 high and an alLeft 100 wide leave alClient 300 x 250 at (100, 30).
    void AlignControls() {
        int left = 0, top = 0, right = parent_->width(), bottom = parent_->height();
        for (Controls::TAlign align : {Controls::alTop, Controls::alBottom, Controls::alLeft,
                                       Controls::alRight, Controls::alClient}) {
            for (const QPointer<QWidget>& control : std::as_const(controls_)) {
                // The QPointer turns null once its control is destroyed, so dead entries are
                // skipped; alNone matches no pass.
                if (!control || Align(control) != align) continue;
                const int w = control->width(), h = control->height();
                switch (align) {
                    case Controls::alTop:
                        control->setGeometry(left, top, right - left, h);
                        // Stops at bottom when the control is taller than the space left, so that
                        // later heights never come out negative.
                        top = qMin(top + h, bottom);
                        break;
                    case Controls::alBottom:
                        control->setGeometry(left, bottom - h, right - left, h);
                        bottom = qMax(bottom - h, top);
                        break;
                    case Controls::alLeft:
                        control->setGeometry(left, top, w, bottom - top);
                        left = qMin(left + w, right);
                        break;
                    case Controls::alRight:
                        control->setGeometry(right - w, top, w, bottom - top);
                        right = qMax(right - w, left);
                        break;
                    default:
                        // Takes nothing from the free rectangle, so several alClient controls get
                        // the same place and overlap.
                        control->setGeometry(left, top, right - left, bottom - top);
                        break;
                }
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event is only observed: returning false lets the parent handle its resize as well.
        if (watched == parent_ && event->type() == QEvent::Resize) AlignControls();
        return false;
    }

private:
    QWidget* parent_;
    QList<QPointer<QWidget>> controls_;
};

ControlAligner* AlignerOf(QWidget* parent) {
    for (QObject* child : parent->children())
        if (auto* aligner = dynamic_cast<ControlAligner*>(child)) return aligner;
    return new ControlAligner(parent);
}

}  // namespace

void SetAlign(QWidget* control, Controls::TAlign align) {
    // Must come before the layout, which reads the property back through Align.
    control->setProperty(kAlignProperty, QVariant::fromValue(int(align)));
    if (QWidget* parent = control->parentWidget()) {
        ControlAligner* aligner = AlignerOf(parent);
        aligner->Add(control);
        aligner->AlignControls();
    }
}

Controls::TAlign Align(const QWidget* control) {
    const QVariant align = control->property(kAlignProperty);
    return align.isValid() ? Controls::TAlign(align.toInt()) : Controls::alNone;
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

// Without an equality check, assigning even the same handler starts the period over; an empty one
// stops the timer.
void TTimer::SetOnTimer(TNotifyEvent handler) {
    onTimer_ = std::move(handler);
    UpdateTimer();
}

bool TTimer::Running() const {
    return window_->TimerRunning(1);
}

// Killing first means that any unmet condition leaves the timer stopped. When SetTimer is refused,
// the setter's new value has already been stored.
void TTimer::UpdateTimer() {
    window_->KillTimer(1);
    if (enabled_ && interval_ > 0 && onTimer_ && !window_->SetTimer(1, interval_))
        throw EOutOfResources("Not enough timers available");
}

}  // namespace Pollix
