/*
 * Builds Pollix's error texts and writes them to standard error in the locale's encoding.
 */
#include "pollix/report.h"

#include <cstdio>

#include "translations/catalogue.h"

void ReportError(const char* command, const QString& message) {
    const QByteArray text =
        (QString::fromLatin1(command) + QStringLiteral(": ") + message + QLatin1Char('\n'))
            .toLocal8Bit();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
    std::fflush(stderr);
}

// Both values go in through one arg call, so a %2 inside the path stays as it is.
QString LogWriteError(const QString& path, const QString& error) {
    //: %1 is the log's file name, %2 what the system said went wrong
    return Catalogue::translate("Pollix", "cannot write the log '%1': %2").arg(path, error);
}
