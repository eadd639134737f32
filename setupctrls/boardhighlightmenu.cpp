// The highlight's place in the board menu: one group item per kind, one entry per group.
#include "platform/components.h"
#include "platform/exactclass.h"
#include "platform/menu.h"
#include "setupctrls/boardhighlight.h"
#include "setupctrls/boardmenucaptions.h"
#include "setupctrls/popupform.h"

using SetupCtrls::THighlightType;

namespace {

// Top-level captions a new group item of the kind is inserted before.
QStringList InsertBefore(THighlightType type) {
    // Each list names the groups that belong to the right of the kind, so the bar comes out as
    // Settings, Calibration, Options, Help in whatever order the groups are created.
    switch (type) {
        case SetupCtrls::htSettings:
            return {BoardMenu::CalibrationCaption(), BoardMenu::OptionsCaption(),
                    BoardMenu::HelpCaption()};
        case SetupCtrls::htCalibration:
            return {BoardMenu::OptionsCaption(), BoardMenu::HelpCaption()};
        case SetupCtrls::htOptions:
            break;
    }
    return {BoardMenu::HelpCaption()};
}

// A kind's group item: its component name, the same in every language, and its caption.
struct TGroupItem {
    const char* name;
    QString caption;
};

// htSettings shares the return after the switch, so a value outside the listed kinds also gets the
// Settings item.
TGroupItem GroupItemOf(THighlightType type) {
    switch (type) {
        case SetupCtrls::htOptions:
            return {"Options", BoardMenu::OptionsCaption()};
        case SetupCtrls::htCalibration:
            return {"Calibration", BoardMenu::CalibrationCaption()};
        case SetupCtrls::htSettings:
            break;
    }
    return {"Settings", BoardMenu::SettingsCaption()};
}

// Captions must match exactly; the first of several equal ones is taken, and null means none.
TMenuItem* EntryCaptioned(const TMenuItem* item, const QString& caption) {
    for (int i = 0; i < item->Count(); ++i)
        if (item->Item(i)->Caption() == caption) return item->Item(i);
    return nullptr;
}

}  // namespace

QString TBoardHighlight::GroupCaption() const {
    return GroupItemOf(highlightType_).caption;
}

TMenuItem* TBoardHighlight::GroupItem() const {
    if (!boardMenu_) return nullptr;
    for (int i = 0; i < boardMenu_->Count(); ++i)
        if (boardMenu_->Item(i)->Caption() == GroupCaption()) return boardMenu_->Item(i);
    return nullptr;
}

// Unlike GroupItem, the search goes on past a group item that lacks the entry, to later ones with
// the same caption.
TMenuItem* TBoardHighlight::GroupEntry() const {
    if (!boardMenu_) return nullptr;
    for (int i = 0; i < boardMenu_->Count(); ++i) {
        const TMenuItem* item = boardMenu_->Item(i);
        if (item->Caption() != GroupCaption()) continue;
        if (TMenuItem* entry = EntryCaptioned(item, title_)) return entry;
    }
    return nullptr;
}

void TBoardHighlight::BuildMenuEntry() {
    if (!boardMenu_) return;
    QObject* owner = ComponentOwner(boardMenu_);
    // New items get the same owner as the menu, and their names are made unique among that owner's
    // components.
    auto makeItem = [owner](const QString& stem, const QString& caption) {
        auto* item = new TMenuItem(owner);
        SetComponentOwner(item, owner);
        // A title without a letter leaves no stem; such an entry is still named.
        item->setObjectName(UniqueComponentName(owner, stem.isEmpty() ? "MenuEntry" : stem));
        item->SetCaption(caption);
        return item;
    };
    auto addEntry = [&](TMenuItem* groupItem) {
        TMenuItem* entry = makeItem(identTitle_, title_);
        // The entry belongs to the menu's owner and may outlive the highlight.
        entry->SetOnClick([self = QPointer<TBoardHighlight>(this)](QObject* sender) {
            if (self) self->MenuClick(sender);
        });
        groupItem->Add(entry);
    };

    const int n = boardMenu_->Count();
    if (TMenuItem* groupItem = GroupItem()) {
        // An entry already there makes a repeated call harmless, and highlights of one group with
        // the same title share that entry.
        if (EntryCaptioned(groupItem, title_) || title_.isEmpty()) return;
        addEntry(groupItem);
        return;
    }
    const TGroupItem group = GroupItemOf(highlightType_);
    TMenuItem* groupItem = makeItem(QString::fromLatin1(group.name), group.caption);
    const QStringList before = InsertBefore(highlightType_);
    // Without a match the item goes to the end. For Settings in File, Options, Help, the first
    // match is Options at 1, which gives File, Settings, Options, Help.
    int position = n;
    for (int i = 0; i < n; ++i) {
        if (before.contains(boardMenu_->Item(i)->Caption())) {
            position = i;
            break;
        }
    }
    boardMenu_->Insert(position, groupItem);
    // An untitled highlight still creates its group item, but gets no entry in it.
    if (!title_.isEmpty()) addEntry(groupItem);
}

void TBoardHighlight::MenuClick(QObject* sender) {
    // A checked entry means the popup is open, so choosing it again closes it. The class test must
    // come before the cast: MoveToNeighbour passes a highlight as sender, which goes on to the
    // opening below.
    if (IsExactClass<TMenuItem>(sender) && static_cast<TMenuItem*>(sender)->Checked()) {
        if (popup_) {
            popup_->Close();
            return;
        }
        // The popup may belong to another member of the group. That member has popup_ set, so the
        // forwarded call closes it there and goes no deeper.
        for (TBoardHighlight* member : Group())
            if (member->popup_) member->MenuClick(sender);
        return;
    }
    MouseEnter(0);
    PinPopup();
    MouseLeave(0);
}

void TBoardHighlight::SetMenuCheck(bool value) {
    // Looked up on every call, so a highlight without an entry is simply skipped.
    if (TMenuItem* entry = GroupEntry()) entry->SetChecked(value);
}
