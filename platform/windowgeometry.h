#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

// Outer size (frame included) against the window's own size, in one place.

// The frame that the window manager puts around one top-level window, followed whenever it tells
// it: the _NET_FRAME_EXTENTS property on X11 (asked for as the native window is made, and
// watched from then on), the platform's own frame margins elsewhere. Until it has told, a window
// of a kind it has framed already stands in for it. Lives as a child of the window.
class TWindowFrame : public QObject {
    Q_OBJECT
public:
    explicit TWindowFrame(QWidget* window);

    // The frame as last told, or the stand-in; none when nothing is known.
    QMargins Margins() const;
    // Whether the window manager has told this window's own frame.
    bool Known() const { return told_.has_value(); }
    // Whether it told it while the window was neither maximised nor full screen: the frame the
    // window has in the normal state.
    bool KnownForNormalState() const { return told_ && toldInNormalState_; }
    // Whether the frame was told once the window was on the screen, since it was last shown:
    // an answer given before (to the request) may be for another kind of window than the one
    // the manager then frames.
    bool Settled() const { return told_ && settled_; }

signals:
    // The window manager told a frame other than the one it told before.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchNativeWindow();
    // Reads what the window system says now; fresh when it answers a notification of its own
    // rather than a change of the window's state, which the frame may not have followed yet.
    void Update(bool fresh);
    void Tell(const QMargins& margins, bool fresh);

    QWidget* window_;
    std::optional<QMargins> told_;
    bool toldInNormalState_ = false;
    bool settled_ = false;
    // Hidden after it was shown, until it is on the screen again: what the window manager says
    // of the frame of a window it has let go (no frame, or none at all) is not the frame the
    // window has again when it is shown.
    bool withdrawn_ = false;
    bool watchingNative_ = false;
};

// A window's frame: a form's as its geometry counts it, or as Qt reports it for another window.
QMargins FrameMargins(const QWidget* window);
QSize OuterSize(const QWidget* window);
// The window with its frame where it is on the screen now, for telling whether the pointer is on
// it: on X11 as the X server has the window's place.
QRect OuterRectOnScreen(const QWidget* window);
// The size of the window itself (menu bar and client area) that gives it this outer size.
QSize ClientSizeForOuter(const QWidget* window, const QSize& outer);
