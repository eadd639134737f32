#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "colors.h"
#include "controltypes.h"
#include "menu.h"

class QVBoxLayout;

// A top-level window. Its controls live on the client area, below the menu bar, so that their
// positions are measured from the client area's top-left corner; Left, Top, Width and Height are
// the window's outer position and size, frame included.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(uint Color READ Color WRITE SetColor)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(TMainMenu* Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(Controls::TWindowState WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(TNotifyEvent OnCreate READ OnCreate WRITE SetOnCreate)
    Q_PROPERTY(TNotifyEvent OnActivate READ OnActivate WRITE SetOnActivate)
    Q_PROPERTY(TNotifyEvent OnDeactivate READ OnDeactivate WRITE SetOnDeactivate)
    Q_PROPERTY(TNotifyEvent OnClose READ OnClose WRITE SetOnClose)

public:
    explicit TForm(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~TForm() override;

    QWidget* Client() const { return client_; }

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    // Puts the window's outer top-left corner at this place of the screen. The place holds
    // against the window manager's own placement when the window is next shown.
    void MoveTo(const QPoint& outerTopLeft);
    void SetWidth(int width);
    void SetHeight(int height);
    QSize ClientSize() const { return client_->size(); }
    void SetClientSize(const QSize& size);
    void SetOuterSize(const QSize& outer);
    // The smallest outer size the user can give the window.
    void SetMinimumOuterSize(const QSize& outer);
    // Makes the window's present size its smallest, however that size was given.
    void KeepSizeAsMinimum();

    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);
    Controls::TWindowState WindowState() const { return windowState_; }
    void SetWindowState(Controls::TWindowState state) { windowState_ = state; }
    Controls::TAlign Align() const { return align_; }
    // A window so aligned is laid against the edges of its screen's work area (alClient: over
    // all of it) each time it is shown in the normal state; a maximised window covers the work
    // area already and keeps its own place and size to be restored to. A form inside another
    // control aligns as any control does.
    void SetAlign(Controls::TAlign align);

    TNotifyEvent OnCreate() const { return onCreate_; }
    void SetOnCreate(TNotifyEvent handler) { onCreate_ = std::move(handler); }
    // Raised once the form's description has been loaded.
    void DoCreate();
    // Raised when the window becomes the active window or stops being it.
    TNotifyEvent OnActivate() const { return onActivate_; }
    void SetOnActivate(TNotifyEvent handler) { onActivate_ = std::move(handler); }
    TNotifyEvent OnDeactivate() const { return onDeactivate_; }
    void SetOnDeactivate(TNotifyEvent handler) { onDeactivate_ = std::move(handler); }
    // Raised when the window closes; closing hides it.
    TNotifyEvent OnClose() const { return onClose_; }
    void SetOnClose(TNotifyEvent handler) { onClose_ = std::move(handler); }

    // Shows the window in its WindowState.
    void Show();
    // Closes (hides) the window.
    void Close() { close(); }
    // Makes the window visible and brings it to the front.
    void BringToFront();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window's own handling of its activation, before the OnActivate/OnDeactivate events.
    virtual void WindowActivated(bool) {}

private:
    int MenuBarHeight() const;
    // Sizes the window and its client area at once, so that controls laid out next see it.
    void ResizeWindow(const QSize& size);
    // The window manager tells the frame's size only once the window is shown: outer sizes
    // asked for before then are applied again when it does.
    void ApplyOuterSizes();
    // Moves a window that the window manager placed elsewhere back to the place asked for.
    void KeepPlace();
    void AlignToWorkArea();

    QVBoxLayout* layout_;
    QWidget* client_;
    QPointer<TMainMenu> menu_;
    TColor color_ = clBtnFace;
    int tag_ = 0;
    Controls::TWindowState windowState_ = Controls::wsNormal;
    Controls::TAlign align_ = Controls::alNone;
    TNotifyEvent onCreate_;
    TNotifyEvent onActivate_;
    TNotifyEvent onDeactivate_;
    TNotifyEvent onClose_;
    QSize requestedOuter_;
    QSize minimumOuter_;
    QMargins appliedMargins_;
    std::optional<QPoint> requestedPlace_;
    int placeCorrections_ = 0;
};
