#pragma once

#include <QEvent>
#include <QtGlobal>

// The program's own window messages, delivered as a Qt event with their number and parameters.
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_OPENFIRSTPOPUP = WM_USER + 0xA2;

class WindowMessage : public QEvent {
public:
    static QEvent::Type EventType();

    WindowMessage(unsigned msg, quintptr wParam, qintptr lParam)
        : QEvent(EventType()), Msg(msg), WParam(wParam), LParam(lParam) {}

    const unsigned Msg;
    const quintptr WParam;
    const qintptr LParam;
    qintptr Result = 0;
};

// Delivers the message synchronously (sent, not posted) and answers its result.
qintptr SendWindowMessage(QObject* target, unsigned msg, quintptr wParam = 0, qintptr lParam = 0);
