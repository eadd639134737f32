/*
 * Each owner gets one hidden child object that holds weak pointers to its components, and every
 * lookup goes through that list. SetComponentOwner creates the child on first use and notes the
 * owner on the component for ComponentOwner. Components already destroyed are skipped when the
 * list is read.
 */
#include "platform/components.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace {

const char kOwnerProperty[] = "_componentOwner";

// Lives as a Qt child of the owner and holds its component list.
class ComponentScope : public QObject {
public:
    explicit ComponentScope(QObject* owner) : QObject(owner) {}
    ~ComponentScope() override {
        // Components deleted earlier read as null here, and one that still has a Qt parent is left
        // to it, so neither is deleted twice.
        for (const QPointer<QObject>& component : std::as_const(components))
            if (component && !component->parent()) delete component.data();
    }
    QList<QPointer<QObject>> components;
};

ComponentScope* ScopeOf(const QObject* owner) {
    if (owner)
        for (QObject* child : owner->children())
            if (auto* scope = dynamic_cast<ComponentScope*>(child)) return scope;
    return nullptr;
}

}  // namespace

void SetComponentOwner(QObject* component, QObject* owner) {
    ComponentScope* scope = ScopeOf(owner);
    if (!scope) scope = new ComponentScope(owner);
    scope->components.append(component);
    component->setProperty(kOwnerProperty, QVariant::fromValue(owner));
}

QObject* ComponentOwner(const QObject* component) {
    return component->property(kOwnerProperty).value<QObject*>();
}

QList<QObject*> OwnedComponents(const QObject* owner) {
    QList<QObject*> result;
    if (const ComponentScope* scope = ScopeOf(owner))
        for (const QPointer<QObject>& component : scope->components)
            if (component) result.append(component.data());
    return result;
}

QObject* FindComponent(const QObject* owner, const QString& name) {
    for (QObject* component : OwnedComponents(owner))
        if (component->objectName().compare(name, Qt::CaseInsensitive) == 0) return component;
    return nullptr;
}

QString UniqueComponentName(const QObject* owner, const QString& stem) {
    // The lookup ignores case: with "Image1" and "image2" owned, the stem "Image" gives "Image3".
    for (int n = 1;; ++n) {
        const QString name = stem + QString::number(n);
        if (!FindComponent(owner, name)) return name;
    }
}
