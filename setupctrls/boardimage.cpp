#include "setupctrls/boardimage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "platform/colors.h"
#include "platform/exactclass.h"
#include "platform/form.h"
#include "platform/guarded.h"
#include "platform/snapshot.h"
#include "platform/startuptrace.h"
#include "platform/windowmessage.h"
#include "setupctrls/accessibility.h"
#include "setupctrls/boardhighlight.h"

TBoardImage::TBoardImage(QWidget* parent) : QWidget(parent) {
    InstallSetupCtrlsAccessibility();
    picture_.OnChange = [this] { RefreshPicture(); };
    resize(105, 105);
    // Where the picture does not cover the control, the background shows in button face.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(palette);
    setAutoFillBackground(true);
    autoSize_ = true;
    if (parent) parent->installEventFilter(this);
}

TBoardImage::~TBoardImage() {
    picture_.OnChange = nullptr;
}

void TBoardImage::SetScale(bool value) {
    if (value == scale_) return;
    scale_ = value;
    RefreshPicture();
}

void TBoardImage::SetAutoSize(bool value) {
    if (value == autoSize_) return;
    autoSize_ = value;
    // Like RefreshPicture, an empty picture leaves the size alone.
    int newWidth = width(), newHeight = height();
    if (autoSize_ && picture_.Graphic() && CanAutoSize(newWidth, newHeight))
        resize(newWidth, newHeight);
}

void TBoardImage::SetCenter(bool value) {
    if (value == center_) return;
    center_ = value;
    RefreshPicture();
}

void TBoardImage::SetStretch(bool value) {
    if (value == stretch_) return;
    stretch_ = value;
    RefreshPicture();
}

void TBoardImage::SetTransparent(bool value) {
    if (value == transparent_) return;
    transparent_ = value;
    RefreshPicture();
}

void TBoardImage::SetPicture(const PictureData& data) {
    pictureSource_ = data;
    picture_.Load(data);
}

QRect TBoardImage::PictureRect() const {
    if (stretch_) return QRect(0, 0, width(), height());
    const int w = picture_.Width(), h = picture_.Height();
    if (center_) return QRect((width() - w) / 2, (height() - h) / 2, w, h);
    return QRect(0, 0, w, h);
}

bool TBoardImage::CanAutoSize(int& newWidth, int& newHeight) const {
    if (align_ == Controls::alNone || align_ == Controls::alLeft || align_ == Controls::alRight)
        newWidth = picture_.Width();
    if (align_ == Controls::alNone || align_ == Controls::alTop || align_ == Controls::alBottom)
        newHeight = picture_.Height();
    return true;
}

void TBoardImage::RefreshPicture() {
    ++pictureGeneration_;
    if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0)
        setGeometry(x(), y(), picture_.Width(), picture_.Height());
    if (TGraphic* graphic = picture_.Graphic()) {
        graphic->SetTransparent(transparent_);
        SetOpaqueHint(!(graphic->Transparent() || (!stretch_ && (graphic->Width() < width() ||
                                                                 graphic->Height() < height()))));
        if (NotifyPaletteChange() && drawing_) repaint();
    } else {
        SetOpaqueHint(false);
    }
    if (!drawing_) update();
}

// Palettes exist only on palette-based displays, and every picture here is true colour, so there
// is never a modified palette to realise.
bool TBoardImage::NotifyPaletteChange() {
    TGraphic* graphic = picture_.Graphic();
    if (!isVisible() || !graphic || !graphic->PaletteModified()) return false;
    if (!graphic->HasPalette()) graphic->SetPaletteModified(false);
    return false;
}

void TBoardImage::SetOpaqueHint(bool opaque) {
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

bool TBoardImage::event(QEvent* event) {
    // The window's first paint follows its first exposure at once: placing the control just
    // before it lets that paint draw the picture in its place, instead of drawing the window
    // once with the control where the description put it and then again.
    if (event->type() == QEvent::Show && !designRecorded_ && window()->windowHandle())
        window()->windowHandle()->installEventFilter(this);
    // A window resized by the window system is painted at once at its new size: centring the
    // control then, before that paint, spares the paint that would move it and draw it again.
    if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    if (event->type() == WindowMessage::EventType()) {
        auto* message = static_cast<WindowMessage*>(event);
        if (message->Msg == WM_OPENFIRSTPOPUP) {
            RunGuarded([this] { OpenFirstPopup(); });
            message->Result = 0;
            return true;
        }
    }
    return QWidget::event(event);
}

bool TBoardImage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && designRecorded_ &&
        centerOnForm_)
        CenterOnParent();
    const auto* handle = qobject_cast<QWindow*>(watched);
    if (handle && ((event->type() == QEvent::Expose && handle->isExposed()) ||
                   event->type() == QEvent::UpdateRequest)) {
        watched->removeEventFilter(this);
        if (!designRecorded_ && isVisible()) {
            PlaceForPaint();
            PrepareHighlightsForPaint();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TBoardImage::PrepareHighlightsForPaint() {
    for (QObject* child : children())
        if (IsExactClass<TBoardHighlight>(child) && static_cast<QWidget*>(child)->isVisible())
            static_cast<TBoardHighlight*>(child)->PrepareFirstPaint();
}

void TBoardImage::OpenFirstPopup() {
    if (!first_) return;
    first_->MouseEnter(0);
    first_->Click();
    first_->MouseLeave(0);
}

void TBoardImage::paintEvent(QPaintEvent*) {
    // A highlight's snapshot also runs this paint, redirected into its image: only a paint on
    // the screen records the design position and moves the control.
    // This paint was laid out at the old place: draw the whole control again at the new.
    if (!SnapshotInProgress() && PlaceForPaint()) {
        update();
        return;
    }
    const bool wasDrawing = drawing_;
    drawing_ = true;
    struct RestoreDrawing {
        bool& flag;
        bool value;
        ~RestoreDrawing() { flag = value; }
    } restore{drawing_, wasDrawing};
    if (const TGraphic* graphic = picture_.Graphic()) {
        QPainter painter(this);
        // On a high-density screen the picture comes from its double-size file, already at
        // the screen's resolution: the stretch to PictureRect is then one to one.
        graphic->Draw(painter, PictureRect(), PaintRatio(painter));
    }
    if (!SnapshotInProgress()) StartupTrace::Mark("board image painted");
}

bool TBoardImage::PlaceForPaint() {
    if (!designRecorded_) {
        designLeft_ = x();
        designTop_ = y();
        designRecorded_ = true;
    }
    return centerOnForm_ && CenterOnParent();
}

bool TBoardImage::CenterOnParent() {
    const QSize outer = ParentOuterSize(this);
    if (!outer.isValid()) return false;
    const QPoint before = pos();
    move((outer.width() - width()) / 2, y());
    move(x(), (outer.height() - height()) / 2);
    return pos() != before;
}

void TBoardImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TBoardImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && onClick_) RunGuarded([this] { onClick_(this); });
    QWidget::mouseReleaseEvent(event);
}

void TBoardImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onDblClick_) RunGuarded([this] { onDblClick_(this); });
    QWidget::mouseDoubleClickEvent(event);
}
