#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/controltypes.h"

class QWidget;
class TPopupMenu;

namespace Controls {
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftStateKind {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateKind)
}  // namespace Controls
Q_DECLARE_OPERATORS_FOR_FLAGS(Controls::TShiftState)
Q_DECLARE_METATYPE(Controls::TMouseButton)
Q_DECLARE_METATYPE(Controls::TShiftState)

// A mouse button went down (or up) over the control; X and Y in the control's coordinates.
using TMouseEvent = std::function<void(QObject* Sender, Controls::TMouseButton Button,
                                       Controls::TShiftState Shift, int X, int Y)>;
Q_DECLARE_METATYPE(TMouseEvent)
// The pointer moved over the control, with or without a button held.
using TMouseMoveEvent =
    std::function<void(QObject* Sender, Controls::TShiftState Shift, int X, int Y)>;
Q_DECLARE_METATYPE(TMouseMoveEvent)

// The smallest and largest size the control may take; 0 leaves that limit open.
struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
};
Q_DECLARE_METATYPE(TSizeConstraints)

// The properties every control has from the platform, whatever its class, kept on the control
// itself: Visible, Enabled, position and size, TabOrder and TabStop, Font, Align (align.h),
// Anchors (anchors.h) and those below. A description names them as any other property; a
// class's own property of the same name takes precedence.

// The hint is shown as a tool tip when ShowHint holds, or, while ParentShowHint is set (the
// default), when the parent's hint setting holds. Setting ShowHint clears ParentShowHint.
QString Hint(const QWidget* control);
void SetHint(QWidget* control, const QString& hint);
bool ShowHint(const QWidget* control);
void SetShowHint(QWidget* control, bool show);
bool ParentShowHint(const QWidget* control);
void SetParentShowHint(QWidget* control, bool fromParent);
// Whether the control's hint would be shown, after ParentShowHint has been followed.
bool HintShown(const QWidget* control);

TSizeConstraints Constraints(const QWidget* control);
void SetConstraints(QWidget* control, const TSizeConstraints& constraints);

// Shown where the user asks for the control's context menu; none by default.
TPopupMenu* PopupMenu(const QWidget* control);
void SetPopupMenu(QWidget* control, TPopupMenu* menu);

TMouseEvent OnMouseDown(const QWidget* control);
void SetOnMouseDown(QWidget* control, TMouseEvent handler);
TMouseMoveEvent OnMouseMove(const QWidget* control);
void SetOnMouseMove(QWidget* control, TMouseMoveEvent handler);
TMouseEvent OnMouseUp(const QWidget* control);
void SetOnMouseUp(QWidget* control, TMouseEvent handler);

// For description loading: the type of the platform property of that name (invalid when there
// is none), and writing it. A value given as text ("alClient", "[akLeft, akTop]") is read by
// the enumeration's names; WriteControlProperty answers false when the value does not suit.
QMetaType ControlPropertyType(const QByteArray& name);
bool WriteControlProperty(QWidget* control, const QByteArray& name, const QVariant& value);
