#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>
#include <functional>

class QEvent;
class TForm;

// Where a form's window goes and how its frame counts depend on the kind of display: an X11
// window manager frames windows and lets the program place them; a Wayland compositor places
// top-level windows itself, and a tool window is a popup of its owner's window, framed by the
// program.
enum class DisplayKind { X11, Wayland };

// The kind of display a Qt platform plugin of this name drives. The offscreen platform counts
// as X11: it frames windows and lets them be placed.
DisplayKind DisplayKindOf(const QString& platformName);
// The application's kind of display, chosen once from its platform plugin.
DisplayKind ApplicationDisplayKind();
// The window flags a form asked to be made with these is made with on this kind of display.
Qt::WindowFlags WindowFlagsOn(DisplayKind display, Qt::WindowFlags asked, bool owned);

// A form's size and place: what was asked (an outer size, or a client size grown to at least an
// outer size; a place for the outer top-left corner), derived against the window's frame. One
// subclass per kind of display; lives as a child of the form.
class TFormGeometry : public QObject {
    Q_OBJECT
public:
    explicit TFormGeometry(TForm* form);

    void SetOuterSize(const QSize& outer);
    void SetClientSize(const QSize& size);
    void GrowToOuterSize(const QSize& outer);
    void KeepSizeAsMinimum();
    virtual void PlaceBy(std::function<QPoint(const QSize& outer)> rule) = 0;

    // The frame around the menu bar and client area, counted in the outer size.
    virtual QMargins Frame() const = 0;
    virtual QSize OuterSize() const;
    // Where the outer top-left corner is, in the coordinates a place is given in.
    virtual QPoint OuterTopLeft() const;
    // The window with its frame where it is now, in the pointer's coordinates.
    virtual QRect OuterRectOnScreen() const;
    // Whether a place given is one of the screen, which the program keeps a window on; if not,
    // it is relative to the owner's window, and the window system keeps the window on the screen.
    virtual bool PlacesOnScreen() const { return true; }

    // Sees each of the form's events before the form handles it.
    virtual void FormEvent(QEvent* event) = 0;

protected:
    // The size of the menu bar and client area that what was asked and the frame give.
    QSize WantedSize() const;
    // Derives the window's size and smallest size from what was asked and the frame.
    void ApplySize();
    // Lays the controls out again after the window took a size derived from another frame, as
    // they would have been laid out had that frame been known from the start.
    void LayOutControls();
    void ResizeForm(const QSize& inner);
    // A frame the form draws inside its own window.
    void SetDrawnFrame(const QMargins& frame);
    // The frame the present size was derived with.
    QMargins SizedWith() const { return sizedWith_; }

    TForm* const form_;

private:
    QSize requestedOuter_;
    QSize requestedClient_;
    QSize atLeastOuter_;
    bool sizeIsMinimum_ = false;
    QMargins sizedWith_;
};

// The geometry of a form made with these flags on this kind of display.
TFormGeometry* NewFormGeometry(TForm* form, DisplayKind display, Qt::WindowFlags asked);
