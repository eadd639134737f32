#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <stdexcept>

class TForm;

// A form's description as data: components in order, each with a class, a name, a parent and
// its properties in order. One generic loader applies it through Qt's property system.
namespace Description {

// A reference to another component, resolved by name once all components exist.
struct Ref {
    QString name;
};
// An event bound to a method of the form, a slot or invokable taking (QObject* Sender).
struct Handler {
    QString method;
};
// The form's font: a name and a character height in pixels (as a negative height).
struct Font {
    QString name;
    int height;
};

struct Setting {
    QByteArray property;
    QVariant value;
};

struct Component {
    QString className;
    QString name;
    QString parent;  // the form's name, another component's name, or empty for non-visual ones
    QList<Setting> settings;
};

struct Form {
    QString className;
    QString name;
    QList<Setting> settings;
    QList<Component> components;
};

}  // namespace Description

Q_DECLARE_METATYPE(Description::Ref)
Q_DECLARE_METATYPE(Description::Handler)
Q_DECLARE_METATYPE(Description::Font)

// A description that cannot be applied: unknown class, property, value or name.
class EDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The classes a description may name, created by class name (ignoring case).
class ComponentClasses {
public:
    template <class T>
    void Register() {
        factories_.insert(QByteArray(T::staticMetaObject.className()).toLower(),
                          [] { return new T(nullptr); });
    }
    QObject* Create(const QString& className) const;

private:
    QHash<QByteArray, std::function<QObject*()>> factories_;
};

// Builds the form from its description: creates every component in order with the form as
// owner, applies their settings in order, resolves references, binds the form's fields of the
// same names, then raises the form's OnCreate. Throws EDescriptionError on any mismatch.
void LoadForm(TForm* form, const Description::Form& description, const ComponentClasses& classes);
