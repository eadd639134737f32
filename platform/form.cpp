#include "platform/form.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/align.h"
#include "platform/anchors.h"
#include "platform/frameextents.h"
#include "platform/guarded.h"
#include "platform/menu.h"
#include "platform/windowgeometry.h"

TForm::TForm(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      layout_(new QVBoxLayout(this)),
      client_(new QWidget(this)),
      frame_(new TWindowFrame(this)) {
    connect(frame_, &TWindowFrame::Changed, this, &TForm::FollowFrame);
    client_->setObjectName(QStringLiteral("ClientArea"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(client_);
    SetColor(clBtnFace);
    // The platform's default form font: "MS Sans Serif" with a character height of 11 pixels.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
}

TForm::~TForm() = default;

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
}

int TForm::Left() const {
    return geometry().x() - FrameMargins(this).left();
}
int TForm::Top() const {
    return geometry().y() - FrameMargins(this).top();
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
    return outer.contains(area) ? outer : area;
}

void TForm::SetLeft(int left) {
    MoveTo(QPoint(left, Top()));
}
void TForm::SetTop(int top) {
    MoveTo(QPoint(Left(), top));
}

void TForm::MoveTo(const QPoint& outerTopLeft) {
    PlaceBy([outerTopLeft](const QSize&) { return outerTopLeft; });
}

void TForm::PlaceBy(std::function<QPoint(const QSize&)> rule) {
    placement_ = std::move(rule);
    placeCorrections_ = 0;
    placeHeld_ = false;
    placeHeldWhileHidden_ = false;
    ApplyPlace();
}

void TForm::HoldPlaceWhileHidden() {
    if (windowState() != Qt::WindowNoState) return;
    // A place still being reached is the one the window keeps; otherwise, once the window
    // manager has put the window on the screen, where it is. A window hidden before that is
    // placed by the manager again.
    QPoint place;
    if (placement_)
        place = placement_(OuterSize(this));
    else if (frame_->Settled())
        place = QPoint(Left(), Top());
    else
        return;
    placement_ = [place](const QSize&) { return place; };
    placeCorrections_ = 0;
    placeHeld_ = false;
    placeHeldWhileHidden_ = true;
}

void TForm::ApplyPlace() {
    if (!placement_) return;
    const QPoint place = placement_(OuterSize(this));
    // The client area is placed inside the frame, as this window's frame is known: Qt's own
    // count of the frame lags behind the window manager's.
    const QMargins frame = FrameMargins(this);
    setGeometry(QRect(place + QPoint(frame.left(), frame.top()), size()));
}

void TForm::KeepPlace() {
    // A window manager that keeps overruling the place wins after a few tries.
    constexpr int kMaxCorrections = 3;
    if (!placement_ || placeHeld_ || !isVisible()) return;
    // A window shown maximised leaves its place to the window manager, which restores it there.
    if (windowState() != Qt::WindowNoState) return;
    // Until the window manager has framed the window, its position is only what was asked.
    if (!frame_->Settled()) return;
    const QPoint place = placement_(OuterSize(this));
    if (QPoint(Left(), Top()) == place) {
        // Counted with the frame of the normal state, the place is reached for good; counted
        // with one told while maximised, it is reached again once the frame is told anew.
        if (frame_->KnownForNormalState())
            placement_ = nullptr;
        else
            placeHeld_ = true;
        return;
    }
    if (placeCorrections_ == kMaxCorrections) {
        placement_ = nullptr;
        return;
    }
    ++placeCorrections_;
    ApplyPlace();
}

void TForm::KeepSize() {
    // A window manager that keeps telling that size wins after a few tries; any other size it
    // tells, or the user gives, is the window's from then on.
    constexpr int kMaxCorrections = 3;
    if (!sizeBeforeFrame_.isValid()) return;
    if (size() != sizeBeforeFrame_ || windowState() != Qt::WindowNoState ||
        sizeCorrections_ == kMaxCorrections) {
        sizeBeforeFrame_ = QSize();
        return;
    }
    ++sizeCorrections_;
    // Qt's idea of the place may be the one the window manager told last, not the one asked.
    if (!RequestSize(windowHandle(), WantedSize())) ResizeWindow(WantedSize());
}

void TForm::SetWidth(int width) {
    SetOuterSize(QSize(width, Height()));
}

void TForm::SetHeight(int height) {
    SetOuterSize(QSize(Width(), height));
}

void TForm::SetOuterSize(const QSize& outer) {
    requestedOuter_ = outer;
    requestedClient_ = QSize();
    atLeastOuter_ = QSize();
    ApplySize();
}

void TForm::SetClientSize(const QSize& size) {
    requestedClient_ = size;
    requestedOuter_ = QSize();
    atLeastOuter_ = QSize();
    ApplySize();
}

void TForm::GrowToOuterSize(const QSize& outer) {
    atLeastOuter_ = outer;
    ApplySize();
}

void TForm::KeepSizeAsMinimum() {
    sizeIsMinimum_ = true;
    ApplySize();
}

QSize TForm::WantedSize() const {
    QSize wanted = size();
    if (requestedClient_.isValid())
        wanted = QSize(requestedClient_.width(), requestedClient_.height() + MenuBarHeight());
    else if (requestedOuter_.isValid())
        wanted = requestedOuter_.shrunkBy(sizedWith_);
    if (atLeastOuter_.isValid()) wanted = wanted.expandedTo(atLeastOuter_.shrunkBy(sizedWith_));
    return wanted;
}

void TForm::ApplySize() {
    sizedWith_ = FrameMargins(this);
    const QSize wanted = WantedSize();
    if (sizeIsMinimum_) setMinimumSize(wanted);
    // A maximised window keeps the size it is restored to for when it is.
    if (isVisible() && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    ResizeWindow(wanted);
}

void TForm::ResizeWindow(const QSize& size) {
    resize(size);
    client_->resize(size.width(), size.height() - MenuBarHeight());
}

void TForm::FollowFrame() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    // Shown maximised and now restored for the first time, the window takes its own size and
    // place, whatever the window manager kept for it.
    const bool firstRestore = placement_ && !placeHeld_ && isVisible();
    const bool frameChanged = FrameMargins(this) != sizedWith_;
    if (frameChanged || firstRestore) {
        const QSize before = size();
        ApplySize();
        // A window manager that framed the window on the screen may still tell the size it
        // gave it before, after it has had the new one asked.
        if (frameChanged && isVisible() && size() != before) {
            sizeBeforeFrame_ = before;
            sizeCorrections_ = 0;
        }
        const QList<QWidget*> controls =
            client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) ApplyAnchors(control);
        LayOutControls();
        for (QWidget* control : controls) MeasureAnchors(control);
    }
    if (!placement_) return;
    placeHeld_ = false;
    placeCorrections_ = 0;
    ApplyPlace();
}

bool TForm::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowStateChange:
            FollowFrame();
            break;
        case QEvent::Resize:
            if (event->spontaneous()) KeepSize();
            KeepPlace();
            break;
        case QEvent::Show:
            // Back at its place before the window manager maps it, wherever it moved the window
            // while it was hidden.
            if (placeHeldWhileHidden_ && windowState() == Qt::WindowNoState) ApplyPlace();
            placeHeldWhileHidden_ = false;
            KeepPlace();
            break;
        case QEvent::Hide:
            if (!event->spontaneous()) HoldPlaceWhileHidden();
            break;
        case QEvent::Move:
            // Moved by the program while hidden, the window is shown where the program put it;
            // the window manager's moves of a hidden window come as its own events.
            if (placeHeldWhileHidden_ && !isVisible() && !event->spontaneous()) {
                placeHeldWhileHidden_ = false;
                placement_ = nullptr;
            }
            KeepPlace();
            break;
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
    const int height = bar->heightForWidth(width());
    return height > 0 ? height : bar->sizeHint().height();
}

void TForm::SetMenu(TMainMenu* menu) {
    if (menu == menu_) return;
    if (menu_) layout_->setMenuBar(nullptr);
    menu_ = menu;
    if (menu_) {
        menu_->Bar()->setParent(this);
        layout_->setMenuBar(menu_->Bar());
        menu_->Bar()->show();
    }
}

void TForm::DoCreate() {
    if (onCreate_) onCreate_(this);
}

void TForm::SetAlign(Controls::TAlign align) {
    align_ = align;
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
    if (const auto* form = qobject_cast<const TForm*>(parent->parentWidget()))
        if (form->Client() == parent) return OuterSize(form);
    if (parent->isWindow()) return OuterSize(parent);
    return parent->size();
}
