/*
 * Compares an object's own meta-object, by address or by class name ignoring case, without walking
 * up to its base classes.
 */
#include "platform/exactclass.h"

#include <QObject>
#include <QString>

bool IsExactClass(const QObject* object, const QMetaObject& exactClass) {
    return object && object->metaObject() == &exactClass;
}

bool IsExactClassNamed(const QObject* object, const QString& className) {
    return object && className.compare(QLatin1String(object->metaObject()->className()),
                                       Qt::CaseInsensitive) == 0;
}
