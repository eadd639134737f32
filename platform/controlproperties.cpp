/*
 * Values that QWidget has no place for are kept as dynamic properties on the control, and one
 * shared event filter turns Qt events into calls of the stored handlers, popup menus and hints.
 * The setters store a value and, where events matter, put the control under that filter, which
 * reads the value afresh at each event. Description loading enters through WriteControlProperty,
 * which looks up the property's type, checks or converts the value and then calls the same setters
 * as code does.
 */
#include "platform/controlproperties.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFont>
#include <QHelpEvent>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

#include "platform/align.h"
#include "platform/anchors.h"
#include "platform/guarded.h"
#include "platform/popupmenu.h"

using namespace Controls;

namespace {

// The getters, setters and event filter share these names, so a value must be stored with the very
// type its getter asks for.
const char kHint[] = "_hint";
const char kShowHint[] = "_showHint";
const char kParentShowHint[] = "_parentShowHint";
const char kConstraints[] = "_constraints";
const char kPopupMenu[] = "_popupMenu";
const char kOnMouseDown[] = "_onMouseDown";
const char kOnMouseMove[] = "_onMouseMove";
const char kOnMouseUp[] = "_onMouseUp";
const char kTabOrder[] = "_tabOrder";

// A property that was never set, or was cleared with an invalid QVariant, reads as invalid and
// gives the fallback. That is how ParentShowHint can be true on a control nobody has touched.
template <class T>
T Stored(const QWidget* control, const char* name, T fallback = T()) {
    const QVariant value = control->property(name);
    return value.isValid() ? value.value<T>() : fallback;
}

// Each modifier and button adds its own bit, so Shift with the left button held gives 1 + 8 = 9.
// Other buttons and modifiers are dropped.
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier) shift |= ssShift;
    if (modifiers & Qt::AltModifier) shift |= ssAlt;
    if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}

// On false the result is left unset, so callers must test the answer before they use it. Side
// buttons end here and raise no event.
bool ButtonOf(Qt::MouseButton button, TMouseButton& result) {
    switch (button) {
        case Qt::LeftButton:
            result = mbLeft;
            return true;
        case Qt::RightButton:
            result = mbRight;
            return true;
        case Qt::MiddleButton:
            result = mbMiddle;
            return true;
        default:
            return false;
    }
}

// Raises the mouse events, shows the popup menu and the hint of every control that has one of
// them; one object for all controls, ending with the application.
class ControlEvents : public QObject {
public:
    static void Watch(QWidget* control) {
        static QPointer<ControlEvents> events;
        // The filter dies with the application object, which the QPointer notices, so a later
        // application gets a new one. Installing the same filter again on a control does not make
        // it run twice, so every setter may call Watch.
        if (!events) events = new ControlEvents(QCoreApplication::instance());
        control->installEventFilter(events);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* control = qobject_cast<QWidget*>(watched);
        if (!control) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
                Button(control, static_cast<QMouseEvent*>(event));
                // Mouse events are passed on even after a handler ran, so the control still does
                // its own work, such as a button's click.
                return false;
            case QEvent::MouseMove:
                // The getter returns a copy of the handler, so the callable stays alive even if it
                // replaces the control's handler while it runs.
                if (const TMouseMoveEvent handler = OnMouseMove(control)) {
                    const auto* mouse = static_cast<QMouseEvent*>(event);
                    const QPoint at = mouse->position().toPoint();
                    RunGuarded([&] {
                        handler(control, ShiftOf(mouse->modifiers(), mouse->buttons()), at.x(),
                                at.y());
                    });
                }
                return false;
            case QEvent::ContextMenu:
                if (TPopupMenu* menu = PopupMenu(control)) {
                    menu->Popup(static_cast<QContextMenuEvent*>(event)->globalPos());
                    // Answering true ends the event here, so neither the control nor its parent
                    // opens a menu of its own as well.
                    return true;
                }
                return false;
            case QEvent::ToolTip:
                return ShowHintFor(control, static_cast<QHelpEvent*>(event));
            default:
                return false;
        }
    }

private:
    using QObject::QObject;

    static void Button(QWidget* control, QMouseEvent* mouse) {
        // Qt sends a double click in place of the second press, so it counts as a button going
        // down. Without this the second click would raise only its release.
        const bool down = mouse->type() != QEvent::MouseButtonRelease;
        const TMouseEvent handler = down ? OnMouseDown(control) : OnMouseUp(control);
        TMouseButton button;
        if (!handler || !ButtonOf(mouse->button(), button)) return;
        // Down lists the buttons held after the press, up those held before the release.
        Qt::MouseButtons held = mouse->buttons();
        // Qt has already taken the released button out of buttons(). Releasing left while right
        // stays held would give 16 alone; adding it back gives 8 + 16 = 24.
        if (!down) held |= mouse->button();
        TShiftState shift = ShiftOf(mouse->modifiers(), held);
        // A left double click without modifiers thus arrives as 8 + 64 = 72.
        if (mouse->type() == QEvent::MouseButtonDblClick) shift |= ssDouble;
        const QPoint at = mouse->position().toPoint();
        RunGuarded([&] { handler(control, button, shift, at.x(), at.y()); });
    }

    static bool ShowHintFor(QWidget* control, QHelpEvent* help) {
        const QString hint = Hint(control);
        if (hint.isEmpty()) return false;  // the toolkit's own tool tip, if any
        if (HintShown(control))
            QToolTip::showText(help->globalPos(), hint, control);
        else
            QToolTip::hideText();
        // Also true when the hint is switched off, so that the control's own tool tip does not
        // appear in its place.
        return true;
    }
};

// Tab order is kept per parent: the siblings with a number are chained in its order.
void SetTabOrder(QWidget* control, int order) {
    // The number is stored before the parent is looked at, so a control without a parent keeps it
    // and is counted once a sibling's order is set under a common parent.
    control->setProperty(kTabOrder, order);
    QWidget* parent = control->parentWidget();
    if (!parent) return;
    QList<QWidget*> ordered;
    for (QWidget* sibling : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (sibling->property(kTabOrder).isValid()) ordered.append(sibling);
    // Siblings with equal numbers keep their order among the parent's children, because the sort
    // is stable.
    std::stable_sort(ordered.begin(), ordered.end(), [](QWidget* a, QWidget* b) {
        return a->property(kTabOrder).toInt() < b->property(kTabOrder).toInt();
    });
    // Each call chains all numbered siblings again, so the numbers may be set in any sequence: A,
    // B and C numbered 2, 0 and 1 end up as B, C, A.
    for (int i = 1; i < ordered.size(); ++i) QWidget::setTabOrder(ordered[i - 1], ordered[i]);
}

// An enumeration or set given by its value or by its names, as a description writes it.
template <class T>
bool ToEnum(const QVariant& value, T& result) {
    // Only the exact type or text is accepted; a plain int is refused.
    if (value.metaType() == QMetaType::fromType<T>()) {
        result = value.value<T>();
        return true;
    }
    if (value.metaType() == QMetaType::fromType<QString>()) {
        QByteArray keys = value.toString().toLatin1();
        // Rewrites the set notation into the form QMetaEnum reads: "[akLeft, akTop]" becomes
        // "akLeft|akTop", which gives 1 | 2 = 3.
        keys.replace('[', "").replace(']', "").replace(' ', "").replace(',', '|');
        bool ok = false;
        // Empty text, or "[]", means the value 0 and skips the lookup. ok then stays false, which
        // is why the next test looks at keys again.
        const int n = keys.isEmpty() ? 0 : QMetaEnum::fromType<T>().keysToValue(keys, &ok);
        if (!ok && !keys.isEmpty()) return false;
        result = T(n);
        return true;
    }
    return false;
}

template <class T>
bool ToValue(const QVariant& value, T& result) {
    // convert() changes the variant in place, so it works on a copy.
    QVariant converted = value;
    if (!converted.convert(QMetaType::fromType<T>())) return false;
    result = converted.value<T>();
    return true;
}

void SetConstraintPart(QWidget* control, const QByteArray& part, int value) {
    // Reads all four limits and writes them back together, so setting one part keeps the other
    // three.
    TSizeConstraints c = Constraints(control);
    if (part == "MinWidth") c.MinWidth = value;
    if (part == "MinHeight") c.MinHeight = value;
    if (part == "MaxWidth") c.MaxWidth = value;
    if (part == "MaxHeight") c.MaxHeight = value;
    SetConstraints(control, c);
}

}  // namespace

QString Hint(const QWidget* control) {
    return Stored<QString>(control, kHint);
}
void SetHint(QWidget* control, const QString& hint) {
    control->setProperty(kHint, hint);
    ControlEvents::Watch(control);
}
bool ShowHint(const QWidget* control) {
    return Stored<bool>(control, kShowHint, false);
}
void SetShowHint(QWidget* control, bool show) {
    control->setProperty(kShowHint, show);
    control->setProperty(kParentShowHint, false);
}
bool ParentShowHint(const QWidget* control) {
    return Stored<bool>(control, kParentShowHint, true);
}
void SetParentShowHint(QWidget* control, bool fromParent) {
    control->setProperty(kParentShowHint, fromParent);
}

bool HintShown(const QWidget* control) {
    const QWidget* decides = control;
    // Climbs to the nearest control that decides for itself, stopping at a window. A label left at
    // its defaults in a panel with SetShowHint(true) stops at the panel and answers true; with
    // nothing set up to the window, the answer is false.
    while (ParentShowHint(decides) && !decides->isWindow() && decides->parentWidget())
        decides = decides->parentWidget();
    return ShowHint(decides);
}

TSizeConstraints Constraints(const QWidget* control) {
    return Stored<TSizeConstraints>(control, kConstraints);
}
void SetConstraints(QWidget* control, const TSizeConstraints& constraints) {
    control->setProperty(kConstraints, QVariant::fromValue(constraints));
    // The stored values stay as given; only the limits passed to Qt are adjusted. MinWidth 100
    // with MaxWidth 0 allows widths from 100 up to QWIDGETSIZE_MAX.
    auto limit = [](int value) { return value > 0 ? value : QWIDGETSIZE_MAX; };
    control->setMinimumSize(qMax(0, constraints.MinWidth), qMax(0, constraints.MinHeight));
    control->setMaximumSize(limit(constraints.MaxWidth), limit(constraints.MaxHeight));
}

TPopupMenu* PopupMenu(const QWidget* control) {
    return qobject_cast<TPopupMenu*>(Stored<QObject*>(control, kPopupMenu));
}
void SetPopupMenu(QWidget* control, TPopupMenu* menu) {
    control->setProperty(kPopupMenu, QVariant::fromValue<QObject*>(menu));
    if (!menu) return;
    // Clears the stored pointer when the menu dies, unless another menu has taken its place. The
    // bare QObject pointer is compared because by then the object is no longer a TPopupMenu and
    // PopupMenu would answer null. With the control as context, the connection ends if the control
    // goes first.
    QObject::connect(menu, &QObject::destroyed, control, [control, menu] {
        if (Stored<QObject*>(control, kPopupMenu) == menu) control->setProperty(kPopupMenu, {});
    });
    ControlEvents::Watch(control);
}

TMouseEvent OnMouseDown(const QWidget* control) {
    return Stored<TMouseEvent>(control, kOnMouseDown);
}
void SetOnMouseDown(QWidget* control, TMouseEvent handler) {
    control->setProperty(kOnMouseDown, QVariant::fromValue(std::move(handler)));
    ControlEvents::Watch(control);
}
TMouseMoveEvent OnMouseMove(const QWidget* control) {
    return Stored<TMouseMoveEvent>(control, kOnMouseMove);
}
void SetOnMouseMove(QWidget* control, TMouseMoveEvent handler) {
    // Moves without a button held reach the control only while it tracks the pointer.
    control->setMouseTracking(bool(handler));
    // Must follow the tracking call, which still needs the handler that is moved away here.
    control->setProperty(kOnMouseMove, QVariant::fromValue(std::move(handler)));
    ControlEvents::Watch(control);
}
TMouseEvent OnMouseUp(const QWidget* control) {
    return Stored<TMouseEvent>(control, kOnMouseUp);
}
void SetOnMouseUp(QWidget* control, TMouseEvent handler) {
    control->setProperty(kOnMouseUp, QVariant::fromValue(std::move(handler)));
    ControlEvents::Watch(control);
}

// Names are matched with their case, and an unlisted one gives an invalid type. A name added here
// also needs its branch in WriteControlProperty: a number or bool without one is accepted but has
// no effect, and other types fall into the last branch, which is meant for mouse buttons.
QMetaType ControlPropertyType(const QByteArray& name) {
    static const QHash<QByteArray, QMetaType> types = {
        {"Visible", QMetaType::fromType<bool>()},
        {"Enabled", QMetaType::fromType<bool>()},
        {"Left", QMetaType::fromType<int>()},
        {"Top", QMetaType::fromType<int>()},
        {"Width", QMetaType::fromType<int>()},
        {"Height", QMetaType::fromType<int>()},
        {"TabOrder", QMetaType::fromType<int>()},
        {"TabStop", QMetaType::fromType<bool>()},
        {"Font", QMetaType::fromType<QFont>()},
        {"Align", QMetaType::fromType<TAlign>()},
        {"Anchors", QMetaType::fromType<TAnchors>()},
        {"Hint", QMetaType::fromType<QString>()},
        {"ShowHint", QMetaType::fromType<bool>()},
        {"ParentShowHint", QMetaType::fromType<bool>()},
        {"Constraints", QMetaType::fromType<TSizeConstraints>()},
        {"Constraints.MinWidth", QMetaType::fromType<int>()},
        {"Constraints.MinHeight", QMetaType::fromType<int>()},
        {"Constraints.MaxWidth", QMetaType::fromType<int>()},
        {"Constraints.MaxHeight", QMetaType::fromType<int>()},
        {"PopupMenu", QMetaType::fromType<TPopupMenu*>()},
        {"OnMouseDown", QMetaType::fromType<TMouseEvent>()},
        {"OnMouseMove", QMetaType::fromType<TMouseMoveEvent>()},
        {"OnMouseUp", QMetaType::fromType<TMouseEvent>()},
    };
    return types.value(name);
}

bool WriteControlProperty(QWidget* control, const QByteArray& name, const QVariant& value) {
    const QMetaType type = ControlPropertyType(name);
    if (!type.isValid()) return false;
    // Numbers and bools share one path: both are read as int, and a bool property takes anything
    // but 0 as true.
    if (type == QMetaType::fromType<int>() || type == QMetaType::fromType<bool>()) {
        int n = 0;
        if (!ToValue(value, n)) return false;
        if (name == "Visible") control->setVisible(n != 0);
        if (name == "Enabled") control->setEnabled(n != 0);
        // Position and size are written one coordinate at a time, the other being kept as it is at
        // that moment.
        if (name == "Left") control->move(n, control->y());
        if (name == "Top") control->move(control->x(), n);
        if (name == "Width") control->resize(n, control->height());
        if (name == "Height") control->resize(control->width(), n);
        if (name == "TabOrder") SetTabOrder(control, n);
        // Only the Tab bit changes, so a control that takes the focus by click still does so after
        // TabStop is cleared.
        if (name == "TabStop")
            control->setFocusPolicy(n ? Qt::FocusPolicy(control->focusPolicy() | Qt::TabFocus)
                                      : Qt::FocusPolicy(control->focusPolicy() & ~Qt::TabFocus));
        if (name == "ShowHint") SetShowHint(control, n != 0);
        if (name == "ParentShowHint") SetParentShowHint(control, n != 0);
        // "Constraints." has 12 characters, so "Constraints.MinWidth" passes on "MinWidth".
        if (name.startsWith("Constraints.")) SetConstraintPart(control, name.mid(12), n);
        return true;
    }
    if (name == "Align") {
        TAlign align;
        // A name that cannot be read is refused before the control is touched, so the old
        // alignment stays.
        if (!ToEnum(value, align)) return false;
        SetControlAlign(control, align);
    } else if (name == "Anchors") {
        TAnchors anchors;
        if (!ToEnum(value, anchors)) return false;
        SetAnchors(control, anchors);
    } else if (name == "Hint") {
        if (!value.canConvert<QString>()) return false;
        SetHint(control, value.toString());
    } else if (name == "Font") {
        if (value.metaType() != type) return false;
        control->setFont(value.value<QFont>());
    } else if (name == "Constraints") {
        if (value.metaType() != type) return false;
        SetConstraints(control, value.value<TSizeConstraints>());
    } else if (name == "PopupMenu") {
        QObject* object = value.value<QObject*>();
        auto* menu = qobject_cast<TPopupMenu*>(object);
        // An object of another class is refused, while a null object goes through and removes the
        // menu.
        if (object && !menu) return false;
        SetPopupMenu(control, menu);
    } else if (name == "OnMouseMove") {
        if (value.metaType() != type) return false;
        SetOnMouseMove(control, value.value<TMouseMoveEvent>());
    } else {
        // Handlers must have the exact type, so a move handler given for OnMouseDown is refused.
        if (value.metaType() != type) return false;
        if (name == "OnMouseDown")
            SetOnMouseDown(control, value.value<TMouseEvent>());
        else
            SetOnMouseUp(control, value.value<TMouseEvent>());
    }
    return true;
}
