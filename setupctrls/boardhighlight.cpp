#include "setupctrls/boardhighlight.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "platform/exactclass.h"
#include "platform/form.h"
#include "platform/guarded.h"
#include "platform/pointer.h"
#include "platform/snapshot.h"
#include "platform/startuptrace.h"
#include "platform/windowgeometry.h"
#include "setupctrls/accessibility.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/popupform.h"
#include "setupctrls/ringrenderer.h"
#include "setupctrls/titletext.h"

using SetupCtrls::THighlightType;

namespace {
struct KindLook {
    TColor ringColor;
    float normalIntensity, activeIntensity, litIntensity;
};

KindLook LookOf(THighlightType type) {
    switch (type) {
        case SetupCtrls::htOptions:
            return {clBlue, 0.25f, 1.0f, 0.5f};
        case SetupCtrls::htCalibration:
            return {clRed, 0.5f, 1.0f, 0.75f};
        case SetupCtrls::htSettings:
            break;
    }
    return {clYellow, 0.5f, 1.0f, 0.75f};
}

// The screen reads the fourth byte as opacity, which the ring's white core sets to 0. Only an
// image with such bytes needs an opaque copy; the others are shown as they are.
QImage ScreenView(const QImage& image) {
    const int width = image.width(), height = image.height();
    const auto opaque = [width, height](const QImage& rows) {
        for (int y = 0; y < height; ++y) {
            const auto* pixel = reinterpret_cast<const QRgb*>(rows.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (qAlpha(pixel[x]) != 0xFF) return false;
        }
        return true;
    };
    if (opaque(image)) return image;
    QImage view = image.copy();
    for (int y = 0; y < height; ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(view.scanLine(y));
        for (int x = 0; x < width; ++x) pixel[x] |= 0xFF000000u;
    }
    return view;
}

// The device pixels the control covers, counted from its parent's first one. The screen rounds
// each edge of a control, in its window, to the nearest device pixel: at a fractional ratio how
// many pixels a control covers, and which of its parent's, depends on where both lie.
QRect DevicePixelsInParent(const QWidget* control, qreal ratio) {
    const QWidget* parent = control->parentWidget();
    const QPoint origin = parent ? parent->mapTo(control->window(), QPoint()) : QPoint();
    const QRect inWindow = parent ? control->geometry().translated(origin) : control->rect();
    const auto device = [ratio](int at) { return qRound(at * ratio); };
    const QPoint parentStart(device(origin.x()), device(origin.y()));
    return QRect(
        QPoint(device(inWindow.x()), device(inWindow.y())) - parentStart,
        QPoint(device(inWindow.x() + inWindow.width()), device(inWindow.y() + inWindow.height())) -
            parentStart - QPoint(1, 1));
}

// The nearest place at or before `at` that lies on a whole device pixel: a snapshot taken from
// there holds the parent's device pixels as the screen shows them, none split.
int WholePixelStart(int at, qreal ratio) {
    for (int start = at; start > 0; --start)
        if (start * ratio == std::floor(start * ratio)) return start;
    return 0;
}

// The parent's own painting of these device pixels (in the parent's device pixels).
QImage SnapshotOfDevicePixels(QWidget* parent, const QRect& pixels, qreal ratio) {
    const QPoint start(WholePixelStart(int(std::floor(pixels.x() / ratio)), ratio),
                       WholePixelStart(int(std::floor(pixels.y() / ratio)), ratio));
    QPoint end = start;
    while (end.x() * ratio < pixels.x() + pixels.width()) end.rx()++;
    while (end.y() * ratio < pixels.y() + pixels.height()) end.ry()++;
    const QImage snapshot = SnapshotUnder(parent, QRect(start, end - QPoint(1, 1)), ratio);
    const QRect within = pixels.translated(-qRound(start.x() * ratio), -qRound(start.y() * ratio));
    return within == snapshot.rect() ? snapshot : snapshot.copy(within);
}
}  // namespace

TBoardHighlight::TBoardHighlight(QWidget* parent) : QWidget(parent) {
    InstallSetupCtrlsAccessibility();
    resize(65, 65);
    SetHighlightType(SetupCtrls::htSettings);
}

TBoardHighlight::~TBoardHighlight() = default;

void TBoardHighlight::SetHighlightType(THighlightType type) {
    if (type == highlightType_) return;
    highlightType_ = type;
    const KindLook look = LookOf(type);
    ringColor_ = look.ringColor;
    normalIntensity_ = look.normalIntensity;
    activeIntensity_ = look.activeIntensity;
    litIntensity_ = look.litIntensity;
    update();
}

void TBoardHighlight::SetTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    displayTitle_ = RemoveAmpersands(title);
    identTitle_ = MakeIdentifier(title);
}

bool TBoardHighlight::OnBoardImage() const {
    return IsExactClass<TBoardImage>(parentWidget());
}

bool TBoardHighlight::IsGroupMember(const QObject* child) const {
    if (!IsExactClass<TBoardHighlight>(child)) return false;
    const auto* other = static_cast<const TBoardHighlight*>(child);
    return other->title_ == title_ && other->highlightType_ == highlightType_;
}

QList<TBoardHighlight*> TBoardHighlight::Group() const {
    QList<TBoardHighlight*> members;
    if (!OnBoardImage()) return members;
    for (QObject* child : parentWidget()->children())
        if (IsGroupMember(child)) members.append(static_cast<TBoardHighlight*>(child));
    return members;
}

void TBoardHighlight::MouseEnter(int p) {
    if (lit_) return;
    lit_ = true;
    update();
    if (createPopup_) ShowPopup();
    if (p == 1) return;
    for (TBoardHighlight* member : Group()) member->MouseEnter(1);
}

void TBoardHighlight::MouseLeave(int p) {
    if (!lit_) return;
    if (popup_ && !pinned_) {
        AfterPointerLeft(this, Guarded([this] {
                             if (!popup_ || pinned_) return;
                             if (PointerOnWindow(popup_)) {
                                 // The pointer went from the circle into the popup: keep it until
                                 // it leaves that.
                                 popup_->CloseOnLeave = true;
                                 PinPopup();
                             } else {
                                 popup_->Close();
                             }
                         }));
    }
    if (p == 1) return;
    for (TBoardHighlight* member : Group()) member->MouseLeave(1);
}

void TBoardHighlight::Click() {
    if (onClick_) onClick_(this);
    // The popup may have closed while the pointer stayed on the circle: open it again first.
    if (!lit_) MouseEnter(0);
    PinPopup();
}

void TBoardHighlight::PinPopup() {
    if (popup_) {
        pinned_ = true;
        SetMenuCheck(true);
    }
    for (TBoardHighlight* member : Group()) {
        if (!member->popup_) continue;
        member->pinned_ = true;
        member->SetMenuCheck(true);
        // Taking the focus activates the popup window (a hidden one cannot take it).
        member->popup_->activateWindow();
        member->popup_->setFocus();
    }
}

bool TBoardHighlight::PopupPinned() const {
    const auto pinnedHere = [](const TBoardHighlight* h) {
        return h->popup_ && h->pinned_ && h->popup_->isVisible();
    };
    if (pinnedHere(this)) return true;
    for (const TBoardHighlight* member : Group())
        if (pinnedHere(member)) return true;
    return false;
}

void TBoardHighlight::SetGroupActive(bool active, bool propagate) {
    groupActive_ = active;
    raise();
    update();
    if (!propagate || !OnBoardImage()) return;
    // Each visit moves the member to the end of the child list, so the bound shrinks instead.
    QWidget* board = parentWidget();
    for (int i = 0, n = board->children().size(); i < n;) {
        QObject* child = board->children().at(i);
        if (child != this && IsGroupMember(child)) {
            static_cast<TBoardHighlight*>(child)->SetGroupActive(active, false);
            --n;
        } else {
            ++i;
        }
    }
}

void TBoardHighlight::Unlight() {
    lit_ = false;
    update();
}

TPopupForm* TBoardHighlight::Popup() const {
    return popup_;
}

void TBoardHighlight::SetRadioPanel(TRadioPanel* panel) {
    if (panel == radioPanel_) return;
    if (panel && parentWidget()) {
        for (QObject* child : parentWidget()->children()) {
            if (child == this || !IsExactClass<TBoardHighlight>(child)) continue;
            const auto* other = static_cast<const TBoardHighlight*>(child);
            if (other->radioPanel_ == panel && !IsGroupMember(other)) return;
        }
    }
    radioPanel_ = panel;
}

void TBoardHighlight::BuildImages() {
    // At the screen's resolution: the ring over the control's device pixels.
    basis_ = CurrentBasis();
    snapshot_ = SnapshotOfDevicePixels(parentWidget(), basis_.devicePixels, basis_.ratio);
    activeImage_ = litImage_ = activeView_ = litView_ = QImage();
    normalImage_ = snapshot_;
    // A ring needs at least two pixels each way; smaller controls show the plain snapshot.
    RenderRing(normalImage_, normalImage_.width() - 1, normalImage_.height() - 1, ringColor_,
               normalIntensity_, false);
    normalView_ = ScreenView(normalImage_);
    if (StartupTrace::enabled)
        StartupTrace::Record("highlight's normal image built", qPrintable(objectName()));
}

TBoardHighlight::SnapshotBasis TBoardHighlight::CurrentBasis() const {
    const auto* board = OnBoardImage() ? static_cast<const TBoardImage*>(parentWidget()) : nullptr;
    const qreal ratio = devicePixelRatioF();
    // The place as the snapshot takes it: the device pixels under the control.
    return {DevicePixelsInParent(this, ratio), parentWidget() ? parentWidget()->size() : QSize(),
            ratio, board ? board->PictureGeneration() : 0};
}

bool TBoardHighlight::NormalImageCurrent() const {
    return !normalImage_.isNull() && basis_ == CurrentBasis();
}

void TBoardHighlight::BuildImagesAhead() {
    if (imagesBuilt_ || !isVisible() || NormalImageCurrent()) return;
    BuildImages();
}

void TBoardHighlight::CompleteImages() const {
    if (snapshot_.isNull()) return;
    activeImage_ = snapshot_;
    litImage_ = std::move(snapshot_);
    snapshot_ = QImage();
    const int maxX = litImage_.width() - 1, maxY = litImage_.height() - 1;
    RenderRing(activeImage_, maxX, maxY, ringColor_, activeIntensity_, true);
    RenderRing(litImage_, maxX, maxY, ringColor_, litIntensity_, false);
    activeView_ = ScreenView(activeImage_);
    litView_ = ScreenView(litImage_);
}

const QImage& TBoardHighlight::ViewOfState() const {
    if (!lit_ && !groupActive_) return normalView_;
    CompleteImages();
    return lit_ && groupActive_ ? activeView_ : litView_;
}

void TBoardHighlight::PrepareFirstPaint() {
    if (imagesBuilt_) return;
    imagesBuilt_ = true;
    RunGuarded([this] {
        if (!NormalImageCurrent()) BuildImages();
        boardMenu_ = OnBoardImage() ? static_cast<TBoardImage*>(parentWidget())->Menu() : nullptr;
        BuildMenuEntry();
    });
}

void TBoardHighlight::paintEvent(QPaintEvent*) {
    PrepareFirstPaint();
    if (!painted_) {
        painted_ = true;
        // Prepared as the window was exposed: what lies under the control may have changed since.
        if (!NormalImageCurrent()) RunGuarded([this] { BuildImages(); });
    }
    QPainter(this).drawImage(0, 0, ViewOfState());
}

void TBoardHighlight::showEvent(QShowEvent*) {
    if (!imagesBuilt_ && OnBoardImage())
        QTimer::singleShot(0, this, [this] { RunGuarded([this] { BuildImagesAhead(); }); });
}

void TBoardHighlight::enterEvent(QEnterEvent*) {
    RunGuarded([this] { MouseEnter(0); });
}

void TBoardHighlight::leaveEvent(QEvent*) {
    RunGuarded([this] { MouseLeave(0); });
}

void TBoardHighlight::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void TBoardHighlight::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) RunGuarded([this] { Click(); });
}
