#include "platform/anchors.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <cmath>

using Controls::TAnchors;

namespace {

constexpr TAnchors kDefaultAnchors = Controls::akLeft | Controls::akTop;

// One axis of a control's rule: its distances to both edges and its doubled centre, measured
// against the parent's extent at the time.
struct AxisRule {
    int nearDistance = 0;
    int farDistance = 0;
    int doubledCentre = 0;
    int parentExtent = 0;

    static AxisRule Measure(int position, int extent, int parentExtent) {
        return {position, parentExtent - position - extent, 2 * position + extent, parentExtent};
    }

    // The control's new position and extent on this axis for the parent's new extent.
    void Apply(bool nearAnchored, bool farAnchored, int parentNow, int& position,
               int& extent) const {
        if (nearAnchored && farAnchored) {
            position = nearDistance;
            extent = qMax(0, parentNow - nearDistance - farDistance);
        } else if (farAnchored) {
            position = parentNow - farDistance - extent;
        } else if (!nearAnchored && parentExtent > 0) {
            const double centre = doubledCentre / 2.0 * parentNow / parentExtent;
            position = static_cast<int>(std::nearbyint(centre - extent / 2.0));
        }
    }
};

// Lives as a child of the control: watches the control for moves by code and the parent for
// resizes. It dies with the control.
class AnchorKeeper : public QObject {
public:
    AnchorKeeper(QWidget* control, TAnchors anchors) : QObject(control), anchors_(anchors) {
        control->installEventFilter(this);
        WatchParent();
        Measure();
    }

    TAnchors anchors() const { return anchors_; }

    void SetAnchors(TAnchors anchors) {
        anchors_ = anchors;
        Measure();
    }

    void FollowParent() { OnParentResized(); }

    void Measure() {
        if (!parent_) return;
        const QRect g = control()->geometry();
        horizontal_ = AxisRule::Measure(g.x(), g.width(), parent_->width());
        vertical_ = AxisRule::Measure(g.y(), g.height(), parent_->height());
        parentSize_ = parent_->size();
        placed_ = g;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control()) {
            switch (event->type()) {
                case QEvent::ParentChange:
                    WatchParent();
                    Measure();
                    break;
                case QEvent::Move:
                case QEvent::Resize:
                    OnControlMoved();
                    break;
                default:
                    break;
            }
        } else if (watched == parent_ && event->type() == QEvent::Resize) {
            OnParentResized();
        }
        return false;
    }

private:
    QWidget* control() const { return static_cast<QWidget*>(parent()); }

    void WatchParent() {
        if (parent_) parent_->removeEventFilter(this);
        parent_ = control()->parentWidget();
        if (parent_) parent_->installEventFilter(this);
    }

    // Our own placement, or a move whose event Qt held back while the control was hidden,
    // changes nothing. A move while the parent's resize is still to come is left to that resize.
    void OnControlMoved() {
        if (!parent_ || control()->geometry() == placed_ || parent_->size() != parentSize_) return;
        Measure();
    }

    void OnParentResized() {
        if (!parent_ || parent_->size() == parentSize_) return;
        parentSize_ = parent_->size();
        QRect g = control()->geometry();
        int x = g.x(), y = g.y(), w = g.width(), h = g.height();
        horizontal_.Apply(anchors_ & Controls::akLeft, anchors_ & Controls::akRight,
                          parentSize_.width(), x, w);
        vertical_.Apply(anchors_ & Controls::akTop, anchors_ & Controls::akBottom,
                        parentSize_.height(), y, h);
        placed_ = QRect(x, y, w, h);
        control()->setGeometry(placed_);
    }

    TAnchors anchors_;
    QPointer<QWidget> parent_;
    QSize parentSize_;
    QRect placed_;
    AxisRule horizontal_;
    AxisRule vertical_;
};

AnchorKeeper* KeeperOf(const QWidget* control) {
    for (QObject* child : control->children())
        if (auto* keeper = dynamic_cast<AnchorKeeper*>(child)) return keeper;
    return nullptr;
}

}  // namespace

void SetAnchors(QWidget* control, TAnchors anchors) {
    AnchorKeeper* keeper = KeeperOf(control);
    if (anchors == Anchors(control)) return;
    if (anchors == kDefaultAnchors) {
        delete keeper;
    } else if (keeper) {
        keeper->SetAnchors(anchors);
    } else {
        new AnchorKeeper(control, anchors);
    }
}

void ApplyAnchors(QWidget* control) {
    if (AnchorKeeper* keeper = KeeperOf(control)) keeper->FollowParent();
}

void MeasureAnchors(QWidget* control) {
    if (AnchorKeeper* keeper = KeeperOf(control)) keeper->Measure();
}

TAnchors Anchors(const QWidget* control) {
    const AnchorKeeper* keeper = KeeperOf(control);
    return keeper ? keeper->anchors() : kDefaultAnchors;
}
