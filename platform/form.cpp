/*
 * Builds a window from a layout with an optional menu bar above one client widget, and leaves
 * frame, place and size to a geometry object chosen for the display. Setters for one coordinate or
 * dimension read the other current value and go through the shared move or size path. Events reach
 * the geometry before the form acts on them, and Show() aligns the window to its screen's work
 * area before making it visible.
 */
#include "platform/form.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/align.h"
#include "platform/anchors.h"
#include "platform/guarded.h"
#include "platform/menu.h"
#include "platform/windowgeometry.h"

TForm::TForm(QWidget* parent, Qt::WindowFlags flags)
    : TForm(parent, flags, ApplicationDisplayKind()) {}

TForm::TForm(QWidget* parent, Qt::WindowFlags flags, DisplayKind display)
    : QWidget(parent, WindowFlagsOn(display, flags, parent != nullptr)),
      layout_(new QVBoxLayout(this)),
      client_(new QWidget(this)) {
    client_->setObjectName(QStringLiteral("ClientArea"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(client_);
    SetColor(clBtnFace);
    // The platform's default form font: "MS Sans Serif" with a character height of 11 pixels.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    // The geometry receives the flags as asked, whereas the base class got them adapted to the
    // display: an owned Qt::Tool on Wayland reaches QWidget as Qt::ToolTip but is passed on here
    // as Qt::Tool.
    geometry_ = NewFormGeometry(this, display, flags);
}

TForm::~TForm() = default;

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    client_->setPalette(palette);
    // Without this a plain child widget shows its parent's background instead of the window colour
    // just set.
    client_->setAutoFillBackground(true);
}

int TForm::Left() const {
    return geometry_->OuterTopLeft().x();
}
int TForm::Top() const {
    return geometry_->OuterTopLeft().y();
}
int TForm::Width() const {
    return OuterSize(this).width();
}
int TForm::Height() const {
    return OuterSize(this).height();
}

QRect TForm::OuterGeometry() const {
    const QRect outer(Left(), Top(), Width(), Height());
    const QScreen* screen = this->screen();
    if (!(windowState() & Qt::WindowMaximized) || !isVisible() || !screen) return outer;
    const QRect area = screen->availableGeometry();
    // With a work area of 1920 by 1040 and a window still 400 by 300, the area is returned; once
    // the outer rectangle contains the whole area, that rectangle is.
    return outer.contains(area) ? outer : area;
}

void TForm::SetLeft(int left) {
    MoveTo(QPoint(left, Top()));
}
void TForm::SetTop(int top) {
    MoveTo(QPoint(Left(), top));
}

void TForm::MoveTo(const QPoint& outerTopLeft) {
    // A fixed place is a rule that ignores the size it is handed.
    PlaceBy([outerTopLeft](const QSize&) { return outerTopLeft; });
}

void TForm::PlaceBy(std::function<QPoint(const QSize&)> rule) {
    geometry_->PlaceBy(std::move(rule));
}

void TForm::SetWidth(int width) {
    SetOuterSize(QSize(width, Height()));
}

void TForm::SetHeight(int height) {
    SetOuterSize(QSize(Width(), height));
}

void TForm::ResizeWindow(const QSize& size) {
    resize(size.grownBy(DrawnFrame()));
    // The given size includes the menu bar but not the drawn frame: 300 by 200 with a bar 20 high
    // leaves a client area of 300 by 180.
    client_->resize(size.width(), size.height() - MenuBarHeight());
}

QMargins TForm::DrawnFrame() const {
    // The layout's margins are the only record of the drawn frame, and they also keep the menu bar
    // and client area inside it.
    return layout_->contentsMargins();
}

void TForm::SetDrawnFrame(const QMargins& frame) {
    layout_->setContentsMargins(frame);
}

bool TForm::event(QEvent* event) {
    if (geometry_) geometry_->FormEvent(event);
    switch (event->type()) {
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate: {
            const bool active = event->type() == QEvent::WindowActivate;
            RunGuarded([&] {
                WindowActivated(active);
                const TNotifyEvent& handler = active ? onActivate_ : onDeactivate_;
                if (handler) handler(this);
            });
            break;
        }
        default:
            break;
    }
    return QWidget::event(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    // The handler gets the form and not the event, so it has no say in whether the window closes.
    if (onClose_) RunGuarded([&] { onClose_(this); });
    event->accept();
}

void TForm::BringToFront() {
    show();
    raise();
    activateWindow();
}

int TForm::MenuBarHeight() const {
    QWidget* bar = layout_->menuBar();
    if (!bar) return 0;
    const QMargins drawn = DrawnFrame();
    // A bar's height can depend on its width, so it is measured at the width left inside the drawn
    // frame. A result of zero or less means there is no such height, and the size hint serves
    // instead.
    const int height = bar->heightForWidth(width() - drawn.left() - drawn.right());
    return height > 0 ? height : bar->sizeHint().height();
}

void TForm::SetMenu(TMainMenu* menu) {
    if (menu == menu_) return;
    if (menu_) layout_->setMenuBar(nullptr);
    menu_ = menu;
    if (menu_) {
        menu_->Bar()->setParent(this);
        layout_->setMenuBar(menu_->Bar());
        // setParent() hides a widget, so the bar has to be shown again.
        menu_->Bar()->show();
    }
}

void TForm::DoCreate() {
    if (onCreate_) onCreate_(this);
}

void TForm::SetAlign(Controls::TAlign align) {
    align_ = align;
    // A top-level window that is not visible only stores the value; Show() applies it later.
    if (!isWindow())
        SetControlAlign(this, align);
    else if (isVisible())
        AlignToWorkArea();
}

void TForm::AlignToWorkArea() {
    const QScreen* screen = this->screen();
    if (align_ == Controls::alNone || !isWindow() || !screen) return;
    // A maximised window already covers the work area; its own place and size stay what the
    // window is restored to.
    if (windowState_ == Controls::wsMaximized) return;
    const QRect area = screen->availableGeometry();
    const QSize outer(Width(), Height());
    QRect placed;
    switch (align_) {
        case Controls::alTop:
            placed = QRect(area.left(), area.top(), area.width(), outer.height());
            break;
        case Controls::alBottom:
            // QRect::bottom() is top + height - 1, hence the + 1: an area from y 0 to 1039 and a
            // window 100 high give a top of 1040 - 100 = 940.
            placed = QRect(area.left(), area.bottom() + 1 - outer.height(), area.width(),
                           outer.height());
            break;
        case Controls::alLeft:
            placed = QRect(area.left(), area.top(), outer.width(), area.height());
            break;
        case Controls::alRight:
            placed =
                QRect(area.right() + 1 - outer.width(), area.top(), outer.width(), area.height());
            break;
        default:
            placed = area;
            break;
    }
    MoveTo(placed.topLeft());
    SetOuterSize(placed.size());
}

void TForm::Show() {
    AlignToWorkArea();
    if (windowState_ == Controls::wsMaximized)
        showMaximized();
    else
        show();
}

QSize ParentOuterSize(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (!parent) return QSize();
    // A client area is recognised by its own parent being a form that names it as Client().
    // Without a parent the result is an invalid size.
    if (const auto* form = qobject_cast<const TForm*>(parent->parentWidget()))
        if (form->Client() == parent) return OuterSize(form);
    if (parent->isWindow()) return OuterSize(parent);
    return parent->size();
}
