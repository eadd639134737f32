// The highlight's popup: making it, showing it, closing it and moving to the neighbouring one.
#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "anchors.h"
#include "boardhighlight.h"
#include "boardimage.h"
#include "exactclass.h"
#include "menu.h"
#include "popupform.h"
#include "radiopanel.h"

using namespace Controls;

namespace {

constexpr int kMinimumWidth = 194;
constexpr int kMinimumHeight = 122;
constexpr int kStatusHeight = 19;
constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 25;
constexpr int kDefaultMemoHeight = 58;

QPushButton* AddButton(TPopupForm* popup, const char* name, const QString& caption, QRect bounds,
                       TAnchors anchors, void (TBoardHighlight::*handler)()) {
    auto* button = new QPushButton(caption, popup->Client());
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(bounds);
    SetAnchors(button, anchors);
    TBoardHighlight* highlight = popup->Highlight;
    QObject::connect(button, &QPushButton::clicked, highlight,
                     [highlight, handler] { (highlight->*handler)(); });
    return button;
}

// Main-form client coordinates serve as screen coordinates, then the popup is kept on screen,
// each axis once.
int KeptOnScreen(int position, int size, int screenSize) {
    if (position < 0) return 0;
    if (position + size > screenSize) return screenSize - size;
    return position;
}

}  // namespace

void TBoardHighlight::ShowPopup() {
    if (popup_) {
        if (!popup_->isVisible()) pinned_ = false;
        popup_->BringToFront();
        return;
    }
    // Another member of the group (or any window with this caption and kind) has the popup.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* form = qobject_cast<const TForm*>(window);
        if (form && form->Caption() == displayTitle_ && form->Tag() == int(highlightType_)) return;
    }
    TPopupForm* popup = MakePopup();
    popup->show();
    if (radioPanel_)
        radioPanel_->setFocus();
    else
        popup->findChild<QPushButton*>(QStringLiteral("DoneButton"))->setFocus();
}

TPopupForm* TBoardHighlight::MakePopup() {
    popup_ = new TPopupForm(this);
    TPopupForm* popup = popup_;
    pinned_ = false;

    int memoHeight = kDefaultMemoHeight, panelLeft = 0, panelTop = 0;
    if (TRadioPanel* panel = radioPanel_) {
        memoHeight = panel->MemoHeight();
        popup->SetOnActivate(panel->OnActivate());
        popup->SetOnDeactivate(panel->OnDeactivate());
        panelLeft = panel->x();
        panelTop = panel->y();
        popup->SetClientSize(
            QSize(panel->width(), panel->height() + 32 + memoHeight + kStatusHeight));
        panel->setParent(popup->Client());
        panel->move(0, 0);
        panel->setVisible(true);
        SetAnchors(panel, panel->FinalAnchors());
        panel->SetHosted(true);
    } else {
        popup->SetOuterSize(QSize(kMinimumWidth, memoHeight + 64 + kStatusHeight));
    }
    popup->SetCaption(displayTitle_);
    const QSize outer(popup->Width(), popup->Height());
    if (outer.width() < kMinimumWidth || outer.height() < kMinimumHeight)
        popup->SetOuterSize(outer.expandedTo(QSize(kMinimumWidth, kMinimumHeight)));
    popup->KeepSizeAsMinimum();
    popup->SetTag(int(highlightType_));

    const QWidget* reference = parentWidget();
    int dx = 0, dy = 0;
    if (IsExactClass<TBoardImage>(reference)) {
        const auto* board = static_cast<const TBoardImage*>(reference);
        dx = board->DesignLeft() - panelLeft;
        dy = board->DesignTop() - panelTop;
    }
    if (!radioPanel_) {
        dx = 0;
        dy = -(reference->height() + 38);
    }
    QPoint place(reference->x() - dx, reference->y() - dy);

    popup->SetOnClose([this](QObject*) { PopupClosed(); });

    const QSize client = popup->ClientSize();
    const int cw = client.width(), ch = client.height();
    auto* status = new QStatusBar(popup->Client());
    status->setObjectName(QStringLiteral("PopupStatus"));
    status->setGeometry(0, ch - kStatusHeight, cw, kStatusHeight);
    SetAnchors(status, akLeft | akRight | akBottom);
    popup->PopupStatus = status;
    const int buttonTop = ch - 44;
    AddButton(popup, "PreviousButton", QStringLiteral("Previous"),
              QRect(6, buttonTop, kButtonWidth, kButtonHeight), akLeft | akBottom,
              &TBoardHighlight::PreviousClick);
    AddButton(popup, "NextButton", QStringLiteral("Next"),
              QRect((cw - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight), akBottom,
              &TBoardHighlight::NextClick);
    AddButton(popup, "DoneButton", QStringLiteral("Done"),
              QRect(cw - 64, buttonTop, kButtonWidth, kButtonHeight), akRight | akBottom,
              &TBoardHighlight::DoneClick);
    auto* memo = new QPlainTextEdit(popup->Client());
    memo->setObjectName(QStringLiteral("StatusMemo"));
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setGeometry(6, buttonTop - 6 - memoHeight, cw - 12, memoHeight);
    SetAnchors(memo, akLeft | akTop | akRight | akBottom);

    if (TRadioPanel* panel = radioPanel_) {
        memo->setPlainText(panel->Lines().join(QLatin1Char('\n')));
        panel->SetPopupMemo(memo);
    }

    const QSize screen = QGuiApplication::primaryScreen()->size();
    place.setX(KeptOnScreen(place.x(), popup->Width(), screen.width()));
    place.setY(KeptOnScreen(place.y(), popup->Height(), screen.height()));
    popup->move(place);
    return popup;
}

void TBoardHighlight::PopupClosed() {
    SetMenuCheck(false);
    if (popup_) popup_->CloseOnLeave = false;
    Unlight();
    for (TBoardHighlight* member : Group()) member->Unlight();
}

void TBoardHighlight::DoneClick() {
    if (popup_) popup_->Close();
}

void TBoardHighlight::PreviousClick() {
    MoveToNeighbour(-1);
}

void TBoardHighlight::NextClick() {
    MoveToNeighbour(+1);
}

void TBoardHighlight::MoveToNeighbour(int step) {
    TMenuItem* entry = GroupEntry();
    if (!entry) return;
    TMenuItem* item = entry->Parent();
    const int n = item->Count();
    int j = 0;
    while (item->Item(j) != entry) ++j;
    if (popup_) popup_->Close();
    TMenuItem* target = item->Item((j + step + n) % n);
    if (target->OnClick()) target->OnClick()(this);
}
