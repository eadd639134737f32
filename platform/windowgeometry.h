#pragma once

#include <QMargins>
#include <QObject>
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

signals:
    // The window manager told a frame other than the one it told before.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchNativeWindow();
    // Reads what the window system says now.
    void Update();
    void Tell(const QMargins& margins);

    QWidget* window_;
    std::optional<QMargins> told_;
    bool watchingNative_ = false;
};

// The window's frame: its TWindowFrame's, or as Qt reports it for a window without one.
QMargins FrameMargins(const QWidget* window);
QSize OuterSize(const QWidget* window);
// The size of the window itself (menu bar and client area) that gives it this outer size.
QSize ClientSizeForOuter(const QWidget* window, const QSize& outer);
