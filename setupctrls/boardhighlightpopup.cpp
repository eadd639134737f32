// The highlight's popup: asking for it, showing it, closing it and moving to the neighbouring one.
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "platform/exactclass.h"
#include "platform/menu.h"
#include "setupctrls/boardhighlight.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/popupform.h"
#include "setupctrls/popupplacement.h"
#include "setupctrls/radiopanel.h"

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
    TRadioPanel* panel = radioPanel_;
    // Where the panel stood on the main window, before the popup takes it in.
    const std::optional<QPoint> panelPlace =
        panel ? std::optional<QPoint>(panel->pos()) : std::nullopt;
    pinned_ = false;
    // The popup is this highlight's child: it never outlives it, but its closing can come as it
    // is destroyed with it.
    const QPointer<TBoardHighlight> self(this);
    TPopupForm::Handlers handlers;
    handlers.activated = [this](bool active) { SetGroupActive(active, true); };
    handlers.previous = [this] { PreviousClick(); };
    handlers.next = [this] { NextClick(); };
    handlers.done = [this] { DoneClick(); };
    handlers.closed = [self] {
        if (self) self->PopupClosed();
    };
    popup_ = new TPopupForm(this, {panel, displayTitle_, int(highlightType_)}, std::move(handlers));

    const QWidget* reference = parentWidget();
    std::optional<QPoint> designPlace;
    if (IsExactClass<TBoardImage>(reference)) {
        const auto* board = static_cast<const TBoardImage*>(reference);
        designPlace = QPoint(board->DesignLeft(), board->DesignTop());
    }
    const QRect referenceRect = reference ? reference->geometry() : QRect();
    const std::optional<QSize> screen =
        popup_->PlacesOnScreen() ? std::optional(QGuiApplication::primaryScreen()->size())
                                 : std::nullopt;
    popup_->PlaceBy([=](const QSize& outer) {
        return PopupPlace(referenceRect, designPlace, panelPlace, outer, screen);
    });
    popup_->show();
    if (panel)
        panel->setFocus();
    else
        popup_->DoneButton()->setFocus();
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
