#pragma once

#include <QList>
#include <QPointer>
#include <QSize>

class QEvent;
class QObject;
class QWindow;

// Whether a Wayland compositor has shown one of the application's windows, at the size the
// compositor gave it.
//
// A window is on the screen once the compositor has shown a frame of it, which it tells by the
// frame's callback: an update asked for after a frame comes only then. The answer to the first
// asking is no such sign, since it comes at once if no frame waits for its callback; nor is one
// that finds the window resized since the asking, since a tiling compositor maps a window at
// the window's own size and only then gives it its tile, and never shows the frame of the
// first size. The update is then asked for again, and comes after the frame that follows.
class TFramePresentation {
public:
    // Asks for the next frame of each exposed window not asked for yet, and weighs the answers
    // come since; answers whether a window has been shown. Called as the event loop is about
    // to wait, so that a resize the compositor sent with a frame's callback is applied.
    bool Shown(const QList<QWindow*>& exposed);

    // Takes the update requests asked for here: a widget window answers one by painting itself
    // whole again, which it does not need. Answers whether the event is taken.
    bool Filter(QObject* watched, QEvent* event);

private:
    struct Awaited {
        QPointer<QWindow> window;
        QSize size;  // at the asking
        bool asked = false;
        bool answeredOnce = false;
        bool callbackLate = false;
    };

    void Ask(Awaited& awaited);
    void SetShown();
    qsizetype IndexOf(const QObject* window) const;

    QList<Awaited> awaited_;
    bool shown_ = false;
};
