/*
 * Fills a form from a parsed description. The form's class is checked and its own settings
 * applied; then each component is created in order, placed under its parent and given its
 * settings. Settings that refer to other components are set aside until all components exist and
 * are then resolved by name, after which the form's declared component fields are bound and its
 * creation event is raised. A failed check throws EDescriptionError and ends the load at that
 * point, while a damaged picture is only reported.
 */
#include "platform/formloader.h"

#include <QFont>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QWidget>

#include "platform/application.h"
#include "platform/components.h"
#include "platform/controlproperties.h"
#include "platform/controltypes.h"
#include "platform/exactclass.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/picture.h"

using namespace Description;
using Controls::TMouseButton;
using Controls::TShiftState;

QObject* ComponentClasses::Create(const QString& className) const {
    // The name is lower-cased before the lookup, so a factory is found only under a lower-case
    // key: "TButton" looks for "tbutton".
    const auto factory = factories_.find(className.toLatin1().toLower());
    if (factory == factories_.end())
        throw EDescriptionError("Class " + className.toStdString() + " not found");
    return (*factory)();
}

namespace {

[[noreturn]] void Fail(const QString& message) {
    throw EDescriptionError(message.toStdString());
}

QString NameOf(const QObject* object) {
    return object->objectName();
}

class Loader {
public:
    Loader(TForm* form, const Form& description) : form_(form), description_(description) {}

    void Run(const ComponentClasses& classes) {
        if (!IsExactClassNamed(form_, description_.className))
            Fail("Form class " + description_.className + " does not match");
        // Set before any component is created, because Find() compares against it: components can
        // then name the form as their parent, and none can take its name.
        form_->setObjectName(description_.name);
        for (const Setting& setting : description_.settings) Apply(form_, setting);
        for (const Component& component : description_.components) Create(component, classes);
        // References wait until here because a component may name one that comes later in the
        // description.
        for (const auto& [target, setting] : std::as_const(deferred_)) Resolve(target, setting);
        BindFields();
        // Raised last, so that the handler finds references and fields already bound.
        form_->DoCreate();
    }

private:
    QObject* Find(const QString& name) const {
        if (name.compare(form_->objectName(), Qt::CaseInsensitive) == 0) return form_;
        return FindComponent(form_, name);
    }

    void Create(const Component& component, const ComponentClasses& classes) {
        // An empty name is turned down along with a duplicate, as parents, references and fields
        // are all found by name.
        if (component.name.isEmpty() || Find(component.name))
            Fail("A component named " + component.name + " already exists");
        QObject* object = classes.Create(component.className);
        object->setObjectName(component.name);
        SetComponentOwner(object, form_);
        Place(object, component);
        for (const Setting& setting : component.settings) Apply(object, setting);
    }

    // A control needs a parent that is a widget and becomes its child. Any other component becomes
    // a child of the form, and if it names a parent, that parent must also agree to adopt it.
    void Place(QObject* object, const Component& component) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (component.parent.isEmpty()) {
            if (widget) Fail("Control " + component.name + " has no parent window");
            object->setParent(form_);
            return;
        }
        QObject* parent = Find(component.parent);
        if (!parent) Fail("Parent " + component.parent + " of " + component.name + " not found");
        if (widget) {
            auto* parentWidget = qobject_cast<QWidget*>(parent);
            if (!parentWidget)
                Fail(component.parent + " cannot hold the control " + component.name);
            // A control placed on the form goes to its client area, so that its position is
            // measured from below the menu bar.
            widget->setParent(parent == form_ ? form_->Client() : parentWidget);
            return;
        }
        // With the form as its parent, the component is deleted along with the form even if the
        // host turns it down.
        object->setParent(form_);
        auto* host = dynamic_cast<ComponentHost*>(parent);
        if (!host || !host->AdoptChild(object))
            Fail(component.parent + " cannot hold " + component.name);
    }

    void Apply(QObject* target, const Setting& setting) {
        // A reference is put off even when the component it names already exists.
        if (setting.value.metaType() == QMetaType::fromType<Ref>()) {
            deferred_.append({target, setting});
            return;
        }
        try {
            Write(target, setting.property, Value(target, setting));
        } catch (const EInvalidGraphic& error) {
            // A damaged picture leaves the control empty; the user is told once the loop runs.
            const QString message = QString::fromStdString(error.what());
            // The text is captured by value because the exception is gone by the time the queued
            // call runs.
            QMetaObject::invokeMethod(
                qApp, [message] { TApplication::ShowException(message); }, Qt::QueuedConnection);
        }
    }

    // The type of the property: the class's own, else the platform's for every control.
    static QMetaType PropertyType(const QObject* target, const QByteArray& property) {
        const int index = target->metaObject()->indexOfProperty(property.constData());
        if (index >= 0) return target->metaObject()->property(index).metaType();
        // An undeclared property of an object that is no widget gives an invalid type. That equals
        // none of the event types, so Value() falls back to the plain notification signature.
        return qobject_cast<const QWidget*>(target) ? ControlPropertyType(property) : QMetaType();
    }

    // An event handler names a method of the form whose parameters match the event.
    QVariant Value(const QObject* target, const Setting& setting) const {
        if (setting.value.metaType() != QMetaType::fromType<Handler>()) return setting.value;
        const QMetaType type = PropertyType(target, setting.property);
        const char* parameters = "(QObject*)";
        if (type == QMetaType::fromType<TMouseEvent>())
            parameters = "(QObject*,Controls::TMouseButton,Controls::TShiftState,int,int)";
        else if (type == QMetaType::fromType<TMouseMoveEvent>())
            parameters = "(QObject*,Controls::TShiftState,int,int)";
        const QString method = setting.value.value<Handler>().method;
        const QMetaObject* meta = form_->metaObject();
        // The lookup needs the whole signature in Qt's normalized form: a method "Click" for a
        // plain notification is sought as "Click(QObject*)", so a "Click" with other parameters is
        // not found.
        const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(
            (method + QLatin1String(parameters)).toLatin1().constData()));
        if (index < 0)
            Fail("Method " + method + " for " + NameOf(target) + "." +
                 QString::fromLatin1(setting.property) + " not found in " + NameOf(form_));
        const QMetaMethod handler = meta->method(index);
        // The closures capture the form and the method but not the loader, which is gone by the
        // time events arrive.
        TForm* form = form_;
        if (type == QMetaType::fromType<TMouseEvent>())
            return QVariant::fromValue(TMouseEvent([form, handler](
                                                       QObject* sender, TMouseButton button,
                                                       TShiftState shift, int x, int y) {
                handler.invoke(form, Qt::DirectConnection, Q_ARG(QObject*, sender),
                               Q_ARG(Controls::TMouseButton, button),
                               Q_ARG(Controls::TShiftState, shift), Q_ARG(int, x), Q_ARG(int, y));
            }));
        if (type == QMetaType::fromType<TMouseMoveEvent>())
            return QVariant::fromValue(
                TMouseMoveEvent([form, handler](QObject* sender, TShiftState shift, int x, int y) {
                    handler.invoke(form, Qt::DirectConnection, Q_ARG(QObject*, sender),
                                   Q_ARG(Controls::TShiftState, shift), Q_ARG(int, x),
                                   Q_ARG(int, y));
                }));
        return QVariant::fromValue(TNotifyEvent([form, handler](QObject* sender) {
            handler.invoke(form, Qt::DirectConnection, Q_ARG(QObject*, sender));
        }));
    }

    void Write(QObject* target, const QByteArray& property, const QVariant& value) {
        const QString where = NameOf(target) + "." + QString::fromLatin1(property);
        const int index = target->metaObject()->indexOfProperty(property.constData());
        // A property that the class does not declare may still be one the platform gives every
        // control, which only a widget can have.
        if (index < 0) {
            auto* control = qobject_cast<QWidget*>(target);
            if (!control || !ControlPropertyType(property).isValid())
                Fail("Property " + where + " does not exist");
            // Only this route converts a description's font to a QFont; a declared property is
            // handed the value as it stands.
            if (!WriteControlProperty(control, property, ControlValue(value)))
                Fail("Invalid value for " + where);
            return;
        }
        const QMetaProperty meta = target->metaObject()->property(index);
        if (!meta.isWritable()) Fail("Property " + where + " is read-only");
        // Qt converts the value to the property's type where it can and returns false where it
        // cannot, which ends the load.
        if (!meta.write(target, value)) Fail("Invalid value for " + where);
    }

    // A description gives a font by name and character height.
    static QVariant ControlValue(const QVariant& value) {
        if (value.metaType() != QMetaType::fromType<Font>()) return value;
        const Font font = value.value<Font>();
        QFont qfont(font.name);
        // The sign of the height is dropped, so -11 and 11 both give a pixel size of 11.
        qfont.setPixelSize(qAbs(font.height));
        return qfont;
    }

    void Resolve(QObject* target, const Setting& setting) {
        const QString name = setting.value.value<Ref>().name;
        // The name may also be the form's own, in which case the reference is to the form.
        QObject* referenced = Find(name);
        if (!referenced)
            Fail("Component " + name + " named by " + NameOf(target) + "." +
                 QString::fromLatin1(setting.property) + " not found");
        SetReference(target, setting.property, referenced);
    }

    void SetReference(QObject* target, const QByteArray& property, QObject* referenced) {
        const QMetaObject* needed = PropertyType(target, property).metaObject();
        // The needed class itself passes as well as classes derived from it. A property type
        // without a meta-object skips this check and leaves the decision to Write().
        if (needed && !referenced->metaObject()->inherits(needed))
            Fail(NameOf(referenced) + " is not of the class that " + NameOf(target) + "." +
                 QString::fromLatin1(property) + " needs");
        Write(target, property, QVariant::fromValue(referenced));
    }

    // Every component reference the form's own class declares is bound to the component of
    // the same name.
    void BindFields() {
        const QMetaObject* meta = form_->metaObject();
        // Lower indexes belong to TForm and its bases, so this visits just the properties that
        // derived form classes add: if TForm ended at 80 properties and the form had 83, indexes
        // 80 to 82 would be looked at.
        for (int i = TForm::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty field = meta->property(i);
            // Properties that do not hold a pointer to a QObject class are not component fields
            // and need no component.
            if (!(field.metaType().flags() & QMetaType::PointerToQObject)) continue;
            QObject* component = FindComponent(form_, QString::fromLatin1(field.name()));
            if (!component)
                Fail("Field " + QString::fromLatin1(field.name()) + " of " + NameOf(form_) +
                     " has no component");
            SetReference(form_, field.name(), component);
        }
    }

    TForm* form_;
    // Held by reference, so the description has to outlive the loader, as it does in LoadForm(),
    // where the loader is a temporary.
    const Form& description_;
    QList<std::pair<QObject*, Setting>> deferred_;
};

}  // namespace

// The form has to be made beforehand. If the load throws, nothing is undone here: settings already
// written and components already placed stay with the form.
void LoadForm(TForm* form, const Form& description, const ComponentClasses& classes) {
    Loader(form, description).Run(classes);
}
