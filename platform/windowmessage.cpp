/*
 * Registers one shared Qt event type on first use and sends messages under it.
 */
#include "platform/windowmessage.h"

#include <QCoreApplication>

QEvent::Type WindowMessage::EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

qintptr SendWindowMessage(QObject* target, unsigned msg, quintptr wParam, qintptr lParam) {
    // Can live on the stack, since sendEvent does not take ownership.
    WindowMessage message(msg, wParam, lParam);
    QCoreApplication::sendEvent(target, &message);
    return message.Result;
}
