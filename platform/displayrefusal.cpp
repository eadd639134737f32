#include "platform/displayrefusal.h"

#include <unistd.h>
#include <QtGlobal>
#include <cstdio>

namespace {

// Qt's handler takes one function; a refusal is in place only while the application object is
// made, once per program.
const char* refusingCommand = nullptr;
QString refusal;
QtMessageHandler qtMessages = nullptr;

void RefuseWithoutDisplay(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type != QtFatalMsg) {
        qtMessages(type, context, message);
        return;
    }
    const QByteArray line =
        (QString::fromLatin1(refusingCommand) + QStringLiteral(": ") + refusal + QLatin1Char('\n'))
            .toLocal8Bit();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    _exit(1);
}

}  // namespace

TDisplayRefusal::TDisplayRefusal(const char* command, const QString& message) {
    refusingCommand = command;
    refusal = message;
    qtMessages = qInstallMessageHandler(RefuseWithoutDisplay);
}

void TDisplayRefusal::Lift() {
    if (!inPlace_) return;
    inPlace_ = false;
    qInstallMessageHandler(qtMessages);
}
