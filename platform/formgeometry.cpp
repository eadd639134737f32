/*
 * Turns what was asked of a form, an outer or a client size with an optional lower bound, into a
 * window size for the current frame. Each size setter records its request and calls ApplySize(),
 * which notes the frame, works out the inner size and resizes the form. The frame and the placing
 * come from the subclass that the factory function picks for the display.
 */
#include "platform/formgeometry.h"

#include <QGuiApplication>
#include <QWidget>

#include "platform/anchors.h"
#include "platform/form.h"
#include "platform/waylandgeometry.h"
#include "platform/x11geometry.h"

DisplayKind DisplayKindOf(const QString& platformName) {
    // Any name that begins with "wayland" counts, such as "wayland-egl".
    return platformName.startsWith(QLatin1String("wayland")) ? DisplayKind::Wayland
                                                             : DisplayKind::X11;
}

DisplayKind ApplicationDisplayKind() {
    // The first call fixes the answer for good, so it has to come once the application object
    // exists and the platform name is known.
    static const DisplayKind kind = DisplayKindOf(QGuiApplication::platformName());
    return kind;
}

Qt::WindowFlags WindowFlagsOn(DisplayKind display, Qt::WindowFlags asked, bool owned) {
    // A tool window with an owner becomes a popup of the owner's window: Qt's Wayland platform
    // makes a tool tip with a transient parent a popup that takes no grab.
    if (display == DisplayKind::Wayland && owned && (asked & Qt::WindowType_Mask) == Qt::Tool)
        return (asked & ~Qt::WindowType_Mask) | Qt::ToolTip;
    return asked;
}

TFormGeometry* NewFormGeometry(TForm* form, DisplayKind display, Qt::WindowFlags asked) {
    if (display == DisplayKind::Wayland) return new TWaylandGeometry(form, asked);
    return new TX11Geometry(form);
}

TFormGeometry::TFormGeometry(TForm* form) : QObject(form), form_(form) {}

void TFormGeometry::SetOuterSize(const QSize& outer) {
    requestedOuter_ = outer;
    // Outer and client requests replace each other, and either one drops the bound set by
    // GrowToOuterSize(), which therefore has to be called after them.
    requestedClient_ = QSize();
    atLeastOuter_ = QSize();
    ApplySize();
}

void TFormGeometry::SetClientSize(const QSize& size) {
    requestedClient_ = size;
    requestedOuter_ = QSize();
    atLeastOuter_ = QSize();
    ApplySize();
}

void TFormGeometry::GrowToOuterSize(const QSize& outer) {
    atLeastOuter_ = outer;
    ApplySize();
}

void TFormGeometry::KeepSizeAsMinimum() {
    sizeIsMinimum_ = true;
    ApplySize();
}

QSize TFormGeometry::OuterSize() const {
    return form_->size().grownBy(Frame());
}

QPoint TFormGeometry::OuterTopLeft() const {
    const QMargins frame = Frame();
    return form_->geometry().topLeft() - QPoint(frame.left(), frame.top());
}

QRect TFormGeometry::OuterRectOnScreen() const {
    return QRect(OuterTopLeft(), OuterSize());
}

QSize TFormGeometry::WantedSize() const {
    // With no size asked, the present one is kept, less the drawn frame, which is added back on
    // resizing. An outer request of 300 by 200 with a frame of 2 at the sides and bottom and 20 at
    // the top gives 296 by 178.
    QSize wanted = form_->size().shrunkBy(form_->DrawnFrame());
    if (requestedClient_.isValid())
        wanted =
            QSize(requestedClient_.width(), requestedClient_.height() + form_->MenuBarHeight());
    else if (requestedOuter_.isValid())
        wanted = requestedOuter_.shrunkBy(sizedWith_);
    // Each dimension grows on its own: 200 by 300 against an inner bound of 250 by 100 becomes 250
    // by 300.
    if (atLeastOuter_.isValid()) wanted = wanted.expandedTo(atLeastOuter_.shrunkBy(sizedWith_));
    return wanted;
}

void TFormGeometry::ApplySize() {
    // WantedSize() subtracts this stored frame, so it has to be brought up to date first.
    sizedWith_ = Frame();
    const QSize wanted = WantedSize();
    if (sizeIsMinimum_) form_->setMinimumSize(wanted.grownBy(form_->DrawnFrame()));
    // A maximised window keeps the size it is restored to for when it is.
    if (form_->isVisible() && (form_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    ResizeForm(wanted);
}

void TFormGeometry::LayOutControls() {
    const QList<QWidget*> controls =
        form_->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) ApplyAnchors(control);
    form_->LayOutControls();
    // Measured only after the form's own layout has run, so that the anchors take in where it put
    // the controls.
    for (QWidget* control : controls) MeasureAnchors(control);
}

void TFormGeometry::ResizeForm(const QSize& inner) {
    form_->ResizeWindow(inner);
}

void TFormGeometry::SetDrawnFrame(const QMargins& frame) {
    form_->SetDrawnFrame(frame);
}
