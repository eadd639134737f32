#pragma once

#include <QCoreApplication>
#include <QString>

// The value a run gives a test program on its command line as "--name=value", empty without.
inline QString TestArgument(const QString& name) {
    const QString option = QStringLiteral("--%1=").arg(name);
    for (const QString& argument : QCoreApplication::arguments())
        if (argument.startsWith(option)) return argument.mid(option.size());
    return QString();
}
