#include "exactclass.h"

#include <QByteArray>
#include <QObject>

bool IsExactClass(const QObject* object, const char* className) {
    return object && qstricmp(object->metaObject()->className(), className) == 0;
}
