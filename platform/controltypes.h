#pragma once

#include <QMetaType>
#include <QObject>
#include <functional>

// Enumerations and event types shared by every control, with the names the board descriptions
// use for them.
namespace Controls {
Q_NAMESPACE

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TTextLayout { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
Q_ENUM_NS(TWindowState)

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
Q_ENUM_NS(TBevelCut)

enum TBorderStyle { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)

enum TAnchorKind { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

}  // namespace Controls

Q_DECLARE_OPERATORS_FOR_FLAGS(Controls::TAnchors)

// An event handler: a callable taking the object that raises the event. Unassigned when empty.
using TNotifyEvent = std::function<void(QObject* Sender)>;
Q_DECLARE_METATYPE(TNotifyEvent)
