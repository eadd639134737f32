#pragma once

#include <QList>
#include <QString>

class QObject;

// Component ownership, kept apart from Qt's parent: a highlight's Qt parent is its board image,
// but its owner is the main window, whose name scope it lives in. Components still in Qt's
// parent chain die with their parent; those without a Qt parent die with their owner.

void SetComponentOwner(QObject* component, QObject* owner);
QObject* ComponentOwner(const QObject* component);
// The components the owner owns, in the order they were given to it.
QList<QObject*> OwnedComponents(const QObject* owner);
// Finds an owned component by name, ignoring case.
QObject* FindComponent(const QObject* owner, const QString& name);
// stem followed by the smallest number from 1 up that no owned component is named.
QString UniqueComponentName(const QObject* owner, const QString& stem);
