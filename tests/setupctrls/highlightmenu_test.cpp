// The highlights' menus: group items per kind in their places, one entry per group named from
// the title, the entry as a switch for the group's popup, and the title-derived texts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenuBar>
#include <functional>

#include "platform/components.h"
#include "platform/menu.h"
#include "setupctrls/popupform.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/titletext.h"
#include "tests/setupctrls/boardfixture.h"

namespace {

using SetupCtrls::htCalibration;
using SetupCtrls::htOptions;
using SetupCtrls::htSettings;

// Starts with File and Help only, so that whatever else shows up in the bar was put there by the
// highlights. The helpers read the live menu at each call and keep nothing, so a list taken after
// a repaint shows the items that the repaint added.
struct MenuBoard : BoardWindow {
    TMainMenu* menu = AddMenu({"&File", "&Help"});
    QStringList TopCaptions() const {
        QStringList captions;
        for (int i = 0; i < menu->Count(); ++i) captions << menu->Item(i)->Caption();
        return captions;
    }
    TMenuItem* Top(const char* sourceCaption) const {
        const QString caption = BoardMenuCaption(sourceCaption);
        for (int i = 0; i < menu->Count(); ++i)
            if (menu->Item(i)->Caption() == caption) return menu->Item(i);
        return nullptr;
    }
    QStringList Entries(const char* sourceCaption) const {
        QStringList captions;
        // A missing group item gives an empty list, the same as an item without entries. A test
        // that expects no entries therefore checks the top captions first, as the one for the
        // empty title does.
        if (const TMenuItem* item = Top(sourceCaption))
            for (int i = 0; i < item->Count(); ++i) captions << item->Item(i)->Caption();
        return captions;
    }
};

TEST(HighlightMenu, GroupItemsGoInKindOrderBeforeHelp) {
    MenuBoard window;
    window.Add("Filter Jumpers", htSettings, QRect(0, 0, 30, 20));
    auto* options = window.Add("LED", htOptions, QRect(40, 0, 30, 20));
    auto* calibration = window.Add("Gain", htCalibration, QRect(80, 0, 30, 20));
    // A hidden highlight is not painted, and a kind gets its menu item only when a highlight of
    // that kind is first painted. Each show() followed by PaintNow() below therefore adds exactly
    // one item.
    options->hide();
    calibration->hide();
    window.Show();
    EXPECT_EQ(window.TopCaptions(), BoardMenuCaptions({"&File", "&Settings", "&Help"}));
    options->show();
    PaintNow(&window.form);
    EXPECT_EQ(window.TopCaptions(), BoardMenuCaptions({"&File", "&Settings", "&Options", "&Help"}));
    calibration->show();
    PaintNow(&window.form);
    // Calibration is painted last yet lands between Settings and Options: the place comes from the
    // fixed order of kinds, not from the order of arrival.
    EXPECT_EQ(window.TopCaptions(),
              BoardMenuCaptions({"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
    EXPECT_EQ(window.Top("&Calibration")->objectName(), "Calibration1");
}

TEST(HighlightMenu, WithoutHelpGroupItemsGoAtTheEndInKindOrder) {
    MenuBoard window;
    // Index 1 is Help. With it gone there is no item to insert before, so the group items have to
    // go after File. The highlights are then added in an order other than the expected one, which
    // shows that the items are still sorted by kind.
    delete window.menu->Item(1);
    window.Add("LED", htOptions, QRect(40, 0, 30, 20));
    window.Add("Gain", htCalibration, QRect(80, 0, 30, 20));
    window.Add("Filter Jumpers", htSettings, QRect(0, 0, 30, 20));
    window.Show();
    EXPECT_EQ(window.TopCaptions(),
              BoardMenuCaptions({"&File", "&Settings", "&Calibration", "&Options"}));
}

// The menu bar as the window's first paint draws it, and how often it is painted.
class MenuBarPaints : public QObject {
public:
    // The captions come from a function, not a list, because they have to be read at the moment of
    // the first paint, when the group items may or may not be there yet.
    MenuBarPaints(QMenuBar* bar, std::function<QStringList()> captions)
        : captions_(std::move(captions)) {
        bar->installEventFilter(this);
    }
    QStringList atFirstPaint;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The counter moves only for paint events, since the type is tested first. At the first
        // one it is still 0, so the captions are taken and it becomes 1; later paints are only
        // counted.
        if (event->type() == QEvent::Paint && paints++ == 0) atFirstPaint = captions_();
        // Letting the event through leaves the bar to paint as usual, so watching it does not
        // change what is measured.
        return false;
    }

private:
    std::function<QStringList()> captions_;
};

TEST(HighlightMenu, TheWindowsFirstPaintDrawsTheMenuBarWithTheGroupItemsOnce) {
    MenuBoard window;
    window.Add("LED", htOptions, QRect(40, 0, 30, 20));
    MenuBarPaints bar(window.menu->Bar(), [&] { return window.TopCaptions(); });
    // The window is shown directly and the event loop is run for a few turns, so that the paints
    // arrive as events and a second paint of the bar would have time to come and be counted.
    window.form.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(bar.atFirstPaint, BoardMenuCaptions({"&File", "&Options", "&Help"}));
    EXPECT_EQ(bar.paints, 1) << "not drawn again for an item added while the window painted";
}

TEST(HighlightMenu, OneEntryPerGroupInFirstPaintOrder) {
    MenuBoard window;
    window.Add("Input Header", htOptions, QRect(0, 0, 30, 20));
    window.Add("&USB Connector", htOptions, QRect(40, 0, 30, 20));
    window.Add("Input Header", htOptions, QRect(80, 0, 30, 20));
    window.Add("Input Header", htSettings, QRect(120, 0, 30, 20));
    window.Add("Input Header", htOptions, QRect(160, 0, 30, 20));
    window.Show();
    // Five highlights make three groups. The third and fifth share title and kind with the first
    // and add nothing, while the fourth has the same title but another kind and gets its entry
    // under Settings.
    EXPECT_EQ(window.Entries("&Options"), (QStringList{"Input Header", "&USB Connector"}));
    EXPECT_EQ(window.Entries("&Settings"), QStringList{"Input Header"});
    // An entry's object name is the title reduced to an identifier plus the first free number. The
    // number runs over the whole window and not per menu, so the Settings entry with the same
    // title gets InputHeader2.
    EXPECT_EQ(window.Top("&Options")->Item(0)->objectName(), "InputHeader1");
    EXPECT_EQ(window.Top("&Options")->Item(1)->objectName(), "USBConnector1");
    EXPECT_EQ(window.Top("&Settings")->Item(0)->objectName(), "InputHeader2");
}

TEST(HighlightMenu, EntryNameSkipsNamesTheWindowAlreadyOwns) {
    MenuBoard window;
    auto* taken = new QObject(&window.form);
    // The name differs from InputHeader1 in case only, and number 1 is still skipped: names are
    // compared without regard to case.
    taken->setObjectName("inputheader1");
    SetComponentOwner(taken, &window.form);
    window.Add("Input Header", htOptions, QRect(0, 0, 30, 20));
    window.Show();
    EXPECT_EQ(window.Top("&Options")->Item(0)->objectName(), "InputHeader2");
}

TEST(HighlightMenu, EmptyTitleMakesTheGroupItemButNoEntry) {
    MenuBoard window;
    auto* untitled = window.Add("", htSettings, QRect(0, 0, 30, 20));
    window.Show();
    EXPECT_EQ(window.TopCaptions(), BoardMenuCaptions({"&File", "&Settings", "&Help"}));
    EXPECT_TRUE(window.Entries("&Settings").isEmpty());
    untitled->MouseEnter(0);
    TPopupForm* popup = untitled->Popup();
    ASSERT_NE(popup, nullptr);
    // The popup opens as usual for an untitled highlight, but the walk to the next popup goes
    // through the menu entries. With no entry to start from, the click must not even close the
    // popup.
    untitled->NextClick();
    EXPECT_TRUE(popup->isVisible()) << "Previous and Next do nothing without an entry";
}

TEST(HighlightMenu, EntryIsASwitchWithACheckMarkWhilePinned) {
    MenuBoard window;
    auto* led = window.Add("LED", htOptions, QRect(0, 0, 30, 20));
    window.Show();
    TMenuItem* entry = window.Top("&Options")->Item(0);
    // Entering only shows the popup. The check mark follows the pinned state and not visibility,
    // so the entry is still unchecked here and the first trigger below pins instead of closing.
    led->MouseEnter(0);
    TPopupForm* popup = led->Popup();
    ASSERT_TRUE(popup && popup->isVisible());
    EXPECT_FALSE(led->Pinned());
    EXPECT_FALSE(entry->Checked());

    entry->Action()->trigger();  // shown, not pinned: the entry pins it
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(led->Pinned());
    EXPECT_TRUE(entry->Checked());
    EXPECT_TRUE(entry->Action()->isChecked());

    entry->Action()->trigger();  // checked: the entry closes it
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(entry->Checked());
    EXPECT_FALSE(led->Lit());

    entry->Action()->trigger();  // and opens the same window again, pinned
    EXPECT_TRUE(popup->isVisible());
    // Closing only hides the popup. The highlight keeps the same window and shows it again, so a
    // pointer taken earlier stays valid across the switch.
    EXPECT_EQ(led->Popup(), popup);
    EXPECT_TRUE(entry->Checked());
}

TEST(HighlightMenu, CheckedEntryClosesThePopupHeldByAnotherMember) {
    MenuBoard window;
    auto* first = window.Add("Input Header", htOptions, QRect(0, 0, 30, 20));
    auto* second = window.Add("Input Header", htOptions, QRect(40, 0, 30, 20));
    window.Show();
    second->Click();  // the second member makes and holds the popup
    ASSERT_NE(second->Popup(), nullptr);
    TMenuItem* entry = window.Top("&Options")->Item(0);
    EXPECT_TRUE(entry->Checked());
    // The call goes to the member that holds no popup. The popup to close has to be found through
    // the group, so this would fail if a member looked only at its own.
    first->MenuClick(entry);
    EXPECT_FALSE(second->Popup()->isVisible());
    EXPECT_FALSE(entry->Checked());
}

TEST(HighlightMenu, HighlightOffABoardImageGetsNoEntry) {
    MenuBoard window;
    auto* plain = new QWidget(window.form.Client());
    plain->setGeometry(400, 0, 100, 100);
    window.Add("Alone", htOptions, QRect(0, 0, 30, 20), plain);
    window.Show();
    // Not even the Options item appears, because an item for a kind is made only for highlights
    // that belong to a group, and a plain widget as parent gives none.
    EXPECT_EQ(window.TopCaptions(), BoardMenuCaptions({"&File", "&Help"}));
}

TEST(HighlightTitle, DerivedTexts) {
    struct Case {
        const char* title;
        const char* display;
        const char* ident;
    };
    // The display text drops every ampersand, so "A&&B" gives "AB" and not "A&B". The identifier
    // further drops whatever cannot stand in a name, including digits before the first letter or
    // underscore: "9V Jack" loses the 9 and the space and becomes "VJack", "_x1" stays whole, and
    // "12 -- 34" has nothing to start a name with and ends up empty.
    for (const Case& c :
         {Case{"&USB Connector", "USB Connector", "USBConnector"},
          Case{"External Power", "External Power", "ExternalPower"}, Case{"LED", "LED", "LED"},
          Case{"9V Jack", "9V Jack", "VJack"}, Case{"A&&B", "AB", "AB"}, Case{"_x1", "_x1", "_x1"},
          Case{"12 -- 34", "12 -- 34", ""}, Case{"", "", ""}}) {
        TBoardHighlight highlight;
        highlight.SetTitle(c.title);
        EXPECT_EQ(highlight.DisplayTitle(), c.display) << c.title;
        EXPECT_EQ(highlight.IdentTitle(), c.ident) << c.title;
    }
}

TEST(HighlightPanel, APanelIsSharedOnlyWithinAGroup) {
    MenuBoard window;
    auto* panel = new TRadioPanel(window.form.Client());
    auto* a = window.Add("Input Header", htOptions, QRect(0, 0, 30, 20));
    auto* b = window.Add("Input Header", htOptions, QRect(40, 0, 30, 20));
    auto* otherKind = window.Add("Input Header", htSettings, QRect(80, 0, 30, 20));
    auto* otherTitle = window.Add("LED", htOptions, QRect(120, 0, 30, 20));
    // The first highlight takes the panel and the second may share it, having the same title and
    // kind. The other two differ in one of these each, and their requests are dropped without an
    // error, so they read back null. The window is never shown here: the rule applies when the
    // panel is set, not when the highlights paint.
    a->SetRadioPanel(panel);
    b->SetRadioPanel(panel);
    otherKind->SetRadioPanel(panel);
    otherTitle->SetRadioPanel(panel);
    EXPECT_EQ(b->RadioPanel(), panel);
    EXPECT_EQ(otherKind->RadioPanel(), nullptr);
    EXPECT_EQ(otherTitle->RadioPanel(), nullptr);
    a->SetRadioPanel(nullptr);
    EXPECT_EQ(a->RadioPanel(), nullptr);
}

}  // namespace
