/*
 * Compares the main window's live state with the rules that tie its parts together and returns a
 * sentence for the first rule found broken, or an empty string when all hold. The board's
 * highlights are first sorted into groups, and each group is checked against its popup window, its
 * menu entry and its circles. Checks across the whole window follow: the number of popups, stray
 * radio panels, then the jumper against the power buttons. Nothing here changes the form, so it
 * can run after every step of a walk.
 */
#include "tests/settings/walkinvariants.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "settings/template.h"
#include "setupctrls/popupform.h"

namespace {

// The highlights of one board image that share Title and kind, in the board's child order.
struct Group {
    // Never empty: GroupsOf starts a group with its first highlight, and the code below reads
    // members[0] unchecked.
    QList<TBoardHighlight*> members;
    QString Name() const {
        return QStringLiteral("\"%1\" (%2)").arg(members[0]->Title(), members[0]->GroupCaption());
    }
};

// Looks at the board's direct children only; groups come in the order of their first member.
QList<Group> GroupsOf(const TBoardImage* board) {
    QList<Group> groups;
    for (QObject* child : board->children()) {
        auto* highlight = qobject_cast<TBoardHighlight*>(child);
        if (!highlight) continue;
        auto same = [highlight](const Group& g) {
            return g.members[0]->Title() == highlight->Title() &&
                   g.members[0]->HighlightType() == highlight->HighlightType();
        };
        auto found = std::find_if(groups.begin(), groups.end(), same);
        if (found == groups.end())
            groups.append(Group{{highlight}});
        else
            found->members.append(highlight);
    }
    return groups;
}

// Matches the menu's caption to the highlight's kind, then the entry's caption to its title; null
// if no entry matches both.
TMenuItem* EntryOf(const TMainMenu* menu, const TBoardHighlight* highlight) {
    for (int i = 0; i < menu->Count(); ++i) {
        const TMenuItem* item = menu->Item(i);
        if (item->Caption() != highlight->GroupCaption()) continue;
        for (int j = 0; j < item->Count(); ++j)
            if (item->Item(j)->Caption() == highlight->Title()) return item->Item(j);
    }
    return nullptr;
}

QString YesNo(bool value) {
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// The order of checks matters: once more than one holder is ruled out, the first holder stands for
// the whole group.
QString BrokenInGroup(const TMainForm& form, const Group& group, const QWidget* activeWindow) {
    const QString name = group.Name();
    QList<TBoardHighlight*> holders;
    for (TBoardHighlight* member : group.members)
        if (member->Popup()) holders.append(member);
    if (holders.size() > 1)
        return QStringLiteral("%1: %2 members hold a popup").arg(name).arg(holders.size());

    // Counted from the application's own window list, hidden windows included, so a popup that no
    // member holds any more shows up: one held and one left behind gives 2 against 1.
    int windows = 0;
    const TBoardHighlight* first = group.members[0];
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* popup = qobject_cast<const TPopupForm*>(window);
        if (popup && popup->Caption() == first->DisplayTitle() &&
            popup->Tag() == int(first->HighlightType()))
            ++windows;
    }
    if (windows != holders.size())
        return QStringLiteral("%1: %2 popup windows, %3 held")
            .arg(name)
            .arg(windows)
            .arg(holders.size());

    // Null when no member holds a popup; shown and pinned are then false, and the checks below
    // require an unchecked entry and unlit circles.
    const TBoardHighlight* holder = holders.value(0);
    const TPopupForm* popup = holder ? holder->Popup() : nullptr;
    const bool shown = popup && popup->isVisible();
    const bool pinned = holder && holder->Pinned();

    const TMenuItem* entry = EntryOf(form.MainMenu1, first);
    if (!entry) return name + QStringLiteral(": no menu entry");
    // A popup that is shown but not pinned must leave its entry unchecked.
    if (entry->Checked() != (shown && pinned))
        return QStringLiteral("%1: entry checked %2, popup shown %3, pinned %4")
            .arg(name, YesNo(entry->Checked()), YesNo(shown), YesNo(pinned));

    // Lit, a circle shows its active look exactly while its popup is the active window.
    const bool active = shown && popup == activeWindow;
    // Every member must agree, not just the holder: with three circles and one popup, all three
    // light together.
    for (const TBoardHighlight* member : group.members) {
        if (member->Lit() != shown)
            return QStringLiteral("%1: %2 lit %3, popup shown %4")
                .arg(name, member->objectName(), YesNo(member->Lit()), YesNo(shown));
        if (member->GroupActive() != active)
            return QStringLiteral("%1: %2 group active %3, popup the active window %4")
                .arg(name, member->objectName(), YesNo(member->GroupActive()), YesNo(active));
    }
    // Goes one way only: a pinned popup need not close on leave.
    if (popup && popup->CloseOnLeave && !(shown && pinned))
        return QStringLiteral("%1: closes on leave, shown %2, pinned %3")
            .arg(name, YesNo(shown), YesNo(pinned));

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (shown && !screen.contains(popup->frameGeometry())) {
        const QRect r = popup->frameGeometry();
        return QStringLiteral("%1: popup at %2,%3 size %4x%5 leaves the screen")
            .arg(name)
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    }
    return {};
}

QString BrokenPowerControls(const TMainForm& form) {
    const SetupCtrls::TJumperState state = form.BusPowerJumper->JumperState();
    const bool usb = form.BusPowerRadio->isChecked();
    const bool external = form.ExtPowerRadio->isChecked();
    // Exactly one button may be checked, and it must match the jumper; any state other than left
    // or right fails.
    const bool inStep = (state == SetupCtrls::jsRight && usb && !external) ||
                        (state == SetupCtrls::jsLeft && external && !usb);
    if (inStep) return {};
    return QStringLiteral("jumper state %1 with USB Powered %2, External Powered %3")
        .arg(int(state))
        .arg(YesNo(usb), YesNo(external));
}

}  // namespace

QString BrokenInvariant(const TMainForm& form, const QWidget* activeWindow) {
    const QList<Group> groups = GroupsOf(form.BoardImage1);
    for (const Group& group : groups)
        if (QString broken = BrokenInGroup(form, group, activeWindow); !broken.isEmpty())
            return broken;

    // Each group has matched at most one popup by now, so a total above the number of groups means
    // some window belongs to none.
    int popups = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<TPopupForm*>(window)) ++popups;
    if (popups > groups.size())
        return QStringLiteral("%1 popup windows for %2 groups").arg(popups).arg(groups.size());

    // The search covers all descendants, but only panels placed directly on the client area count.
    for (const TRadioPanel* panel : form.findChildren<TRadioPanel*>())
        if (panel->parentWidget() == form.Client() && panel->isVisible())
            return panel->objectName() + QStringLiteral(" shows on the main window");

    return BrokenPowerControls(form);
}
