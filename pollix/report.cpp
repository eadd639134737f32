#include "pollix/report.h"

#include <QCoreApplication>
#include <cstdio>

void ReportError(const char* command, const QString& message) {
    const QByteArray text =
        (QString::fromLatin1(command) + QStringLiteral(": ") + message + QLatin1Char('\n'))
            .toLocal8Bit();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
    std::fflush(stderr);
}

QString LogWriteError(const QString& path, const QString& error) {
    return QCoreApplication::translate("Pollix", "cannot write the log '%1': %2").arg(path, error);
}
