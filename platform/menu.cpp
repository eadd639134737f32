/*
 * Builds menus out of QActions: inserting an item puts its action on the parent's widget and the
 * item in the parent's list at the same index. The lists do not own their items, so destroying an
 * item takes it out of its parent's list.
 */
#include "platform/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

#include "platform/guarded.h"

namespace {
template <class Item>
void InsertAction(QWidget* widget, const QList<Item*>& items, int index, QAction* action) {
    QAction* before = index < items.size() ? items[index]->Action() : nullptr;
    widget->insertAction(before, action);
}
}  // namespace

TMainMenu::TMainMenu(QObject* owner) : QObject(owner), bar_(new QMenuBar) {
    bar_->setNativeMenuBar(false);
}

TMainMenu::~TMainMenu() {
    delete bar_.data();
}

void TMainMenu::Insert(int index, TMenuItem* item) {
    index = qBound(0, index, items_.size());
    // Has to come before Action(), which then returns the submenu's action; otherwise the plain
    // one would go on the bar and later entries would be refused.
    item->Submenu();
    if (bar_) InsertAction(bar_, items_, index, item->Action());
    items_.insert(index, item);
    // parentItem_ is not set for top-level items, so their destructor cannot remove them from this
    // list.
    connect(item, &QObject::destroyed, this, [this, item] { items_.removeOne(item); });
}

bool TMainMenu::AdoptChild(QObject* child) {
    auto* item = qobject_cast<TMenuItem*>(child);
    if (item) Add(item);
    return item != nullptr;
}

TMenuItem::TMenuItem(QObject* owner) : QObject(owner), action_(new QAction(this)) {
    action_->setMenuRole(QAction::NoRole);
    connect(action_, &QAction::triggered, this, Guarded([this] {
                SetChecked(checked_);  // the toolkit toggles checkable actions by itself
                Click();
            }));
}

TMenuItem::~TMenuItem() {
    // Entries may outlive this item; a stale parentItem_ would make their destructors write to a
    // dead list.
    for (TMenuItem* item : std::as_const(items_)) item->parentItem_ = nullptr;
    if (parentItem_) parentItem_->items_.removeOne(this);
}

void TMenuItem::SetCaption(const QString& caption) {
    caption_ = caption;
    action_->setText(caption);
    if (submenu_) submenu_->setTitle(caption);
}

void TMenuItem::SetChecked(bool checked) {
    checked_ = checked;
    // Checkable only while checked, so that an unchecked item shows no empty check box.
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    index = qBound(0, index, items_.size());
    // Submenu() can throw, so it runs before the list changes. An item may be filled and then
    // inserted under another; giving first entries to one already shown as an entry throws.
    InsertAction(Submenu(), items_, index, item->Action());
    items_.insert(index, item);
    item->parentItem_ = this;
}

void TMenuItem::Click() {
    if (onClick_) onClick_(this);
}

QAction* TMenuItem::Action() const {
    return submenu_ ? submenu_->menuAction() : action_;
}

QMenu* TMenuItem::Submenu() {
    if (!submenu_) {
        // Entries are plain actions; only an item not yet shown as one can become a submenu.
        if (!action_->associatedObjects().isEmpty())
            throw std::logic_error("menu entries cannot hold entries of their own");
        submenu_ = std::make_unique<QMenu>(caption_);
    }
    return submenu_.get();
}

bool TMenuItem::AdoptChild(QObject* child) {
    auto* item = qobject_cast<TMenuItem*>(child);
    if (item) Add(item);
    return item != nullptr;
}
