/*
 * Builds a popup around an optional panel and passes its events to the opener through Handlers,
 * where an empty function means that event is ignored. The constructor sizes the window first,
 * since BuildControls ends in LayOutControls, which reads the client size, the panel's size and
 * the memo height. The panel becomes a child of the popup's client area and learns of the memo,
 * which receives its lines once, at construction.
 */
#include "setupctrls/popupform.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "platform/anchors.h"
#include "platform/guarded.h"
#include "platform/pointer.h"
#include "platform/windowgeometry.h"
#include "setupctrls/radiopanel.h"

using namespace Controls;

namespace {

// The smallest outer size of a popup.
constexpr QSize kMinimumOuter(194, 122);
constexpr int kStatusHeight = 19;
constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 25;
// Between the buttons and the window's sides, and between the memo and the buttons.
constexpr int kMargin = 6;
// Between a hosted panel and the memo.
constexpr int kPanelGap = 1;
// Outer height that a popup without a panel gives its buttons and frame besides the memo and
// the status bar.
constexpr int kChromeWithoutPanel = 64;

}  // namespace

TPopupForm::TPopupForm(QWidget* owner, const Content& content, Handlers handlers)
    : TForm(owner, Qt::Tool | Qt::WindowStaysOnTopHint), handlers_(std::move(handlers)) {
    // Has to come before BuildControls: it sets the client size, panel_ and panelSize_ that the
    // layout works from.
    memoHeight_ = SizeAround(content.panel);
    SetCaption(content.caption);
    SetTag(content.tag);
    BuildControls();
    if (handlers_.closed) SetOnClose([closed = handlers_.closed](QObject*) { closed(); });
    if (TRadioPanel* panel = content.panel) {
        statusMemo_->setPlainText(panel->Lines().join(QLatin1Char('\n')));
        panel->SetPopupMemo(statusMemo_);
    }
}

int TPopupForm::SizeAround(TRadioPanel* panel) {
    int memoHeight = TRadioPanel::kDefaultMemoHeight;
    if (panel) {
        memoHeight = panel->MemoHeight();
        SetOnActivate(panel->OnActivate());
        SetOnDeactivate(panel->OnDeactivate());
        // A panel of 194 by 100 with a memo of 58 gives a client height of 100 + 1 + 58 + 6 + 25 +
        // 19 = 209.
        SetClientSize(QSize(panel->width(), panel->height() + kPanelGap + memoHeight + kMargin +
                                                kButtonHeight + kStatusHeight));
        panel_ = panel;
        // Taken before the anchors can resize the panel; LayOutControls puts it back to this size.
        panelSize_ = panel->size();
        panel->setParent(Client());
        panel->move(0, 0);
        // Needed after setParent, which leaves a widget hidden.
        panel->setVisible(true);
        // Applied directly, because SetFinalAnchors acts on the panel only once it is hosted,
        // which the next line sets.
        SetAnchors(panel, panel->FinalAnchors());
        panel->SetHosted(true);
    } else {
        // With the default memo height the outer height is 58 + 64 + 19 = 141.
        SetOuterSize(
            QSize(kMinimumOuter.width(), memoHeight + kChromeWithoutPanel + kStatusHeight));
    }
    GrowToOuterSize(kMinimumOuter);
    KeepSizeAsMinimum();
    return memoHeight;
}

QPushButton* TPopupForm::AddButton(const char* name, const QString& caption,
                                   std::function<void()> handler) {
    auto* button = new QPushButton(caption, Client());
    button->setObjectName(QString::fromLatin1(name));
    if (handler) connect(button, &QPushButton::clicked, this, Guarded(std::move(handler)));
    return button;
}

void TPopupForm::BuildControls() {
    PopupStatus = new QStatusBar(Client());
    PopupStatus->setObjectName(QStringLiteral("PopupStatus"));
    previousButton_ = AddButton("PreviousButton", tr("Previous"), handlers_.previous);
    nextButton_ = AddButton("NextButton", tr("Next"), handlers_.next);
    doneButton_ = AddButton("DoneButton", tr("Done"), handlers_.done);
    statusMemo_ = new QPlainTextEdit(Client());
    statusMemo_->setObjectName(QStringLiteral("StatusMemo"));
    statusMemo_->setReadOnly(true);
    statusMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LayOutControls();
    SetAnchors(PopupStatus, akLeft | akRight | akBottom);
    SetAnchors(previousButton_, akLeft | akBottom);
    // With neither side anchored, the middle button is tied to the bottom edge alone and is not
    // stretched.
    SetAnchors(nextButton_, akBottom);
    SetAnchors(doneButton_, akRight | akBottom);
    SetAnchors(statusMemo_, akLeft | akTop | akRight | akBottom);
}

// The anchors take the controls' distances again from where this puts them.
void TPopupForm::LayOutControls() {
    const QSize client = ClientSize();
    const int cw = client.width(), ch = client.height();
    if (panel_) panel_->setGeometry(QRect(QPoint(0, 0), panelSize_));
    PopupStatus->setGeometry(0, ch - kStatusHeight, cw, kStatusHeight);
    // Everything below the panel is placed upwards from here. In a client area 209 high the status
    // bar starts at 190, the buttons at 165 and a memo of 58 at 165 - 6 - 58 = 101, one pixel
    // below a panel 100 high.
    const int buttonTop = ch - kStatusHeight - kButtonHeight;
    previousButton_->setGeometry(kMargin, buttonTop, kButtonWidth, kButtonHeight);
    nextButton_->setGeometry((cw - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);
    doneButton_->setGeometry(cw - kButtonWidth - kMargin, buttonTop, kButtonWidth, kButtonHeight);
    statusMemo_->setGeometry(kMargin, buttonTop - kMargin - memoHeight_, cw - 2 * kMargin,
                             memoHeight_);
}

void TPopupForm::WindowActivated(bool active) {
    if (handlers_.activated) handlers_.activated(active);
}

// Moving onto one of the popup's own controls also ends here: only a pointer outside the window
// closes it.
void TPopupForm::leaveEvent(QEvent* event) {
    TForm::leaveEvent(event);
    // CloseOnLeave and the pointer's place are both read inside the callback, not when the event
    // arrives.
    AfterPointerLeft(this, Guarded([this] {
                         if (CloseOnLeave && !PointerOnWindow(this)) Close();
                     }));
}
