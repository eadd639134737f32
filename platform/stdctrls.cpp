/*
 * Adapts Qt's label and radio button to published properties. Setters store the value, then bring
 * the widget's text, alignment, pixmap or size into line with it.
 */
#include "platform/stdctrls.h"

#include "platform/guarded.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    // A caption is text, never markup: a name with "<" in it shows as written.
    setTextFormat(Qt::PlainText);
    // QLabel centres text vertically by default, whereas layout_ starts at the top, so the initial
    // values have to be applied.
    ApplyAlignment();
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (autoSize_) adjustSize();
}

void TLabel::SetAlignment(Controls::TAlignment alignment) {
    alignment_ = alignment;
    ApplyAlignment();
}

void TLabel::SetLayout(Controls::TTextLayout layout) {
    layout_ = layout;
    ApplyAlignment();
}

void TLabel::SetAutoSize(bool value) {
    autoSize_ = value;
    if (autoSize_) adjustSize();
}

// Both settings go into one Qt value, so changing either recomputes the pair. Values not tested
// for fall back to left and top.
void TLabel::ApplyAlignment() {
    const Qt::Alignment horizontal = alignment_ == Controls::taRightJustify ? Qt::AlignRight
                                     : alignment_ == Controls::taCenter     ? Qt::AlignHCenter
                                                                            : Qt::AlignLeft;
    const Qt::Alignment vertical = layout_ == Controls::tlCenter   ? Qt::AlignVCenter
                                   : layout_ == Controls::tlBottom ? Qt::AlignBottom
                                                                   : Qt::AlignTop;
    setAlignment(horizontal | vertical);
}

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetPicture(const PictureData& data) {
    source_ = data;
    picture_.Load(data);
    setPixmap(QPixmap::fromImage(picture_.Graphic()->ImageFor(devicePixelRatioF())));
    if (autoSize_) resize(picture_.Width(), picture_.Height());
}

void TImage::SetAutoSize(bool value) {
    autoSize_ = value;
    // Without a graphic there is no size to take, so the control keeps its own.
    if (autoSize_ && picture_.Graphic()) resize(picture_.Width(), picture_.Height());
}

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    // The signal also comes when the button is unchecked, hence the test of checked before raising
    // OnClick.
    connect(this, &QAbstractButton::toggled, this, Guarded([this](bool checked) {
                if (checked && onClick_) onClick_(this);
            }));
}
