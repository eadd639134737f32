/*
 * Keeps a native menu and a list of its entries in step, and raises a handler before showing the
 * menu.
 */
#include "platform/popupmenu.h"

#include <QAction>
#include <QMenu>

TPopupMenu::TPopupMenu(QObject* owner) : QObject(owner), menu_(std::make_unique<QMenu>()) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Insert(int index, TMenuItem* item) {
    index = qBound(0, index, items_.size());
    // A null action makes insertAction append, which puts the entry last.
    QAction* before = index < items_.size() ? items_[index]->Action() : nullptr;
    menu_->insertAction(before, item->Action());
    items_.insert(index, item);
    // The list holds plain pointers, so a destroyed entry has to leave it.
    connect(item, &QObject::destroyed, this, [this, item] { items_.removeOne(item); });
}

bool TPopupMenu::AdoptChild(QObject* child) {
    auto* item = qobject_cast<TMenuItem*>(child);
    if (item) Add(item);
    return item != nullptr;
}

void TPopupMenu::Popup(const QPoint& screenPosition) {
    if (onPopup_) onPopup_(this);
    menu_->popup(screenPosition);
}
