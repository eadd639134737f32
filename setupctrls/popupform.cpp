#include "popupform.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "anchors.h"
#include "guarded.h"
#include "pointer.h"
#include "radiopanel.h"
#include "windowgeometry.h"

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
    const int memoHeight = SizeAround(content.panel);
    SetCaption(content.caption);
    SetTag(content.tag);
    BuildControls(memoHeight);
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
        SetClientSize(QSize(panel->width(), panel->height() + kPanelGap + memoHeight + kMargin +
                                                kButtonHeight + kStatusHeight));
        panel->setParent(Client());
        panel->move(0, 0);
        panel->setVisible(true);
        SetAnchors(panel, panel->FinalAnchors());
        panel->SetHosted(true);
    } else {
        SetOuterSize(
            QSize(kMinimumOuter.width(), memoHeight + kChromeWithoutPanel + kStatusHeight));
    }
    const QSize outer = OuterSize(this);
    if (outer.width() < kMinimumOuter.width() || outer.height() < kMinimumOuter.height())
        SetOuterSize(outer.expandedTo(kMinimumOuter));
    KeepSizeAsMinimum();
    return memoHeight;
}

QPushButton* TPopupForm::AddButton(const char* name, const QString& caption, const QRect& bounds,
                                   TAnchors anchors, std::function<void()> handler) {
    auto* button = new QPushButton(caption, Client());
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(bounds);
    SetAnchors(button, anchors);
    if (handler) connect(button, &QPushButton::clicked, this, Guarded(std::move(handler)));
    return button;
}

void TPopupForm::BuildControls(int memoHeight) {
    const QSize client = ClientSize();
    const int cw = client.width(), ch = client.height();
    PopupStatus = new QStatusBar(Client());
    PopupStatus->setObjectName(QStringLiteral("PopupStatus"));
    PopupStatus->setGeometry(0, ch - kStatusHeight, cw, kStatusHeight);
    SetAnchors(PopupStatus, akLeft | akRight | akBottom);

    const int buttonTop = ch - kStatusHeight - kButtonHeight;
    AddButton("PreviousButton", QStringLiteral("Previous"),
              QRect(kMargin, buttonTop, kButtonWidth, kButtonHeight), akLeft | akBottom,
              handlers_.previous);
    AddButton("NextButton", QStringLiteral("Next"),
              QRect((cw - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight), akBottom,
              handlers_.next);
    doneButton_ =
        AddButton("DoneButton", QStringLiteral("Done"),
                  QRect(cw - kButtonWidth - kMargin, buttonTop, kButtonWidth, kButtonHeight),
                  akRight | akBottom, handlers_.done);

    statusMemo_ = new QPlainTextEdit(Client());
    statusMemo_->setObjectName(QStringLiteral("StatusMemo"));
    statusMemo_->setReadOnly(true);
    statusMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    statusMemo_->setGeometry(kMargin, buttonTop - kMargin - memoHeight, cw - 2 * kMargin,
                             memoHeight);
    SetAnchors(statusMemo_, akLeft | akTop | akRight | akBottom);
}

void TPopupForm::WindowActivated(bool active) {
    if (handlers_.activated) handlers_.activated(active);
}

// Moving onto one of the popup's own controls also ends here: only a pointer outside the window
// closes it.
void TPopupForm::leaveEvent(QEvent* event) {
    TForm::leaveEvent(event);
    RunGuarded([this] {
        if (CloseOnLeave && !frameGeometry().contains(PointerScreenPos())) Close();
    });
}
