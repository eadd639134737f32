#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/colors.h"
#include "platform/controltypes.h"
#include "platform/menu.h"

#include "platform/formgeometry.h"

class QVBoxLayout;

// A top-level window. Its controls live on the client area, below the menu bar, so that their
// positions are measured from the client area's top-left corner; Left, Top, Width and Height are
// the window's outer position and size, frame included.
//
// Sizes and places are kept as asked (an outer size, or a client size grown to at least an outer
// size; a place for the outer top-left corner) and derived from the window's frame by the
// geometry of the display's kind, again each time the frame changes, so that the client area, the
// smallest size and the controls' layout follow the frame at once.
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
    // A form whose window goes where this kind of display puts it.
    TForm(QWidget* parent, Qt::WindowFlags flags, DisplayKind display);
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
    // Left, Top, Width and Height at once; a window shown maximised covers its screen's work area
    // already while the window manager has yet to put it there.
    QRect OuterGeometry() const;
    void SetLeft(int left);
    void SetTop(int top);
    // Puts the window's outer top-left corner at this place of the screen. The place holds
    // against the window manager's own placement when the window is next shown.
    void MoveTo(const QPoint& outerTopLeft);
    // Whether a place given is one of the screen, which a rule keeps the window on; otherwise it
    // is relative to the owner's window, as the window system draws it, and the window system
    // keeps the window on the screen.
    bool PlacesOnScreen() const { return geometry_->PlacesOnScreen(); }
    void SetWidth(int width);
    void SetHeight(int height);
    QSize ClientSize() const { return client_->size(); }
    void SetClientSize(const QSize& size) { geometry_->SetClientSize(size); }
    void SetOuterSize(const QSize& outer) { geometry_->SetOuterSize(outer); }
    // Keeps the size asked for, grown where it falls short of this outer size.
    void GrowToOuterSize(const QSize& outer) { geometry_->GrowToOuterSize(outer); }
    // Makes the size asked for the window's smallest, however that size was given.
    void KeepSizeAsMinimum() { geometry_->KeepSizeAsMinimum(); }
    // Places the outer top-left corner where the rule puts a window of the given outer size;
    // the rule is asked again while the frame is not yet known for sure. A display that places
    // top-level windows itself leaves their place to it.
    void PlaceBy(std::function<QPoint(const QSize& outer)> rule);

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
    // Lays the controls out again after the window took a size derived from another frame, as
    // they would have been laid out had that frame been known from the start.
    virtual void LayOutControls() {}

private:
    friend class TFormGeometry;

    int MenuBarHeight() const;
    // Sizes the window and its client area at once for a menu bar and client area of this size,
    // so that controls laid out next see it.
    void ResizeWindow(const QSize& size);
    // The frame the window draws around its menu bar and client area, if any.
    QMargins DrawnFrame() const;
    void SetDrawnFrame(const QMargins& frame);
    void AlignToWorkArea();

    // Made last in the constructor; before, the form's own events come with none.
    TFormGeometry* geometry_ = nullptr;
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
};

// The size a control is centred against: for a control on a form's client area, the form's
// outer size; for a control on any other control, that control's size.
QSize ParentOuterSize(const QWidget* control);
