/*
 * Docks controls against the edges of their parent. SetControlAlign stores the alignment as a
 * property of the control and enters the control with a single aligner object, found among the
 * parent's children or made there. The aligner filters the events of the parent and its controls,
 * and answers a change with a full layout pass, which starts from the parent's whole area and cuts
 * a strip off it for each control placed at an edge.
 */
#include "platform/align.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

const char kAlignProperty[] = "_align";

// Hidden by code: a control not yet shown because its parent is not either still takes room.
bool Hidden(const QWidget* control) {
    return control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Lives as a Qt child of a parent with aligned controls: knows them in order and lays them out
// again whenever the parent is resized or one of them is resized, shown or hidden.
class ControlAligner : public QObject {
public:
    explicit ControlAligner(QWidget* parent) : QObject(parent), parent_(parent) {
        parent->installEventFilter(this);
    }

    void Add(QWidget* control) {
        // A control set again keeps its first place in the order, since entries are not removed;
        // alNone takes it out only because no pass matches that value.
        if (controls_.contains(control)) return;
        controls_.append(control);
        control->installEventFilter(this);
    }

    void AlignControls() {
        if (aligning_) return;  // the geometry set below comes back as resize events
        aligning_ = true;
        // The room still free. In a 200 by 100 parent, an alTop control 20 high gets (0, 0, 200,
        // 20) and moves top to 20; an alLeft one 50 wide then gets (0, 20, 50, 80), which leaves
        // (50, 20, 150, 80) to alClient.
        int left = 0, top = 0, right = parent_->width(), bottom = parent_->height();
        for (Controls::TAlign align : {Controls::alTop, Controls::alBottom, Controls::alLeft,
                                       Controls::alRight, Controls::alClient}) {
            for (const QPointer<QWidget>& control : std::as_const(controls_)) {
                if (!control || Hidden(control) || ControlAlign(control) != align) continue;
                const int w = control->width(), h = control->height();
                switch (align) {
                    case Controls::alTop:
                        control->setGeometry(left, top, right - left, h);
                        // The limit keeps later heights from going negative: with 30 left, a
                        // control 40 high keeps its 40 but uses up 30.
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
                        // Takes nothing off the room, so several alClient controls share one
                        // rectangle.
                        control->setGeometry(left, top, right - left, bottom - top);
                        break;
                }
            }
        }
        aligning_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == parent_ ? type == QEvent::Resize
                               : type == QEvent::Resize || type == QEvent::ShowToParent ||
                                     type == QEvent::HideToParent)
            AlignControls();
        return false;
    }

private:
    QWidget* parent_;
    QList<QPointer<QWidget>> controls_;
    bool aligning_ = false;
};

ControlAligner* AlignerOf(QWidget* parent, bool create) {
    // The class has no Q_OBJECT, so dynamic_cast has to tell it from the other children.
    for (QObject* child : parent->children())
        if (auto* aligner = dynamic_cast<ControlAligner*>(child)) return aligner;
    return create ? new ControlAligner(parent) : nullptr;
}

}  // namespace

void SetControlAlign(QWidget* control, Controls::TAlign align) {
    control->setProperty(kAlignProperty, QVariant::fromValue(int(align)));
    QWidget* parent = control->parentWidget();
    if (!parent) return;
    // alNone makes no aligner, but an existing one still runs, so that the others fill the gap.
    ControlAligner* aligner = AlignerOf(parent, align != Controls::alNone);
    if (!aligner) return;
    aligner->Add(control);
    aligner->AlignControls();
}

Controls::TAlign ControlAlign(const QWidget* control) {
    const QVariant align = control->property(kAlignProperty);
    return align.isValid() ? Controls::TAlign(align.toInt()) : Controls::alNone;
}

void AlignControls(QWidget* parent) {
    if (ControlAligner* aligner = AlignerOf(parent, false)) aligner->AlignControls();
}
