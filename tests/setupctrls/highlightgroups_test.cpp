// What makes a group: a highlight's title exactly, case and all, and its kind. Each group has
// its own menu entry, popup and check mark.
#include <gtest/gtest.h>

#include "platform/menu.h"
#include "setupctrls/popupform.h"
#include "tests/setupctrls/boardfixture.h"

namespace {

using SetupCtrls::htOptions;
using SetupCtrls::htSettings;

struct GroupBoard : BoardWindow {
    TMainMenu* menu = AddMenu({"&File", "&Help"});

    TMenuItem* Kind(const char* sourceCaption) const {
        const QString caption = BoardMenuCaption(sourceCaption);
        for (int i = 0; i < menu->Count(); ++i)
            if (menu->Item(i)->Caption() == caption) return menu->Item(i);
        return nullptr;
    }
    QStringList Entries(const char* sourceCaption) const {
        QStringList captions;
        if (const TMenuItem* kind = Kind(sourceCaption))
            for (int i = 0; i < kind->Count(); ++i) captions << kind->Item(i)->Caption();
        return captions;
    }
    // The entries of the kind that carry a check mark.
    QStringList Checked(const char* sourceCaption) const {
        QStringList captions;
        if (const TMenuItem* kind = Kind(sourceCaption))
            for (int i = 0; i < kind->Count(); ++i)
                if (kind->Item(i)->Checked()) captions << kind->Item(i)->Caption();
        return captions;
    }
};

TEST(HighlightGroups, TitlesThatDifferOnlyInCaseAreTwoGroups) {
    GroupBoard window;
    auto* upper = window.Add("LED", htOptions, QRect(0, 0, 30, 20));
    auto* lower = window.Add("Led", htOptions, QRect(40, 0, 30, 20));
    window.Show();
    EXPECT_EQ(window.Entries("&Options"), (QStringList{"LED", "Led"}));

    upper->MouseEnter(0);
    EXPECT_TRUE(upper->Lit());
    EXPECT_FALSE(lower->Lit()) << "the other group stays dark";
    ASSERT_NE(upper->Popup(), nullptr);
    upper->Click();
    EXPECT_EQ(window.Checked("&Options"), QStringList{"LED"});

    lower->MouseEnter(0);
    ASSERT_NE(lower->Popup(), nullptr) << "a popup of its own";
    EXPECT_NE(lower->Popup(), upper->Popup());
    EXPECT_EQ(lower->Popup()->Caption(), "Led");
    EXPECT_TRUE(upper->Popup()->isVisible());
    EXPECT_EQ(window.Checked("&Options"), QStringList{"LED"}) << "only pinned ones are checked";
}

// The same title in two kinds is two groups: pinning one checks only its own kind's entry, and
// the entry of each kind opens its own group.
TEST(HighlightGroups, OneTitleInTwoKindsChecksOnlyItsOwnKindsEntry) {
    for (const bool settingsFirst : {true, false}) {
        SCOPED_TRACE(settingsFirst ? "settings pinned" : "options pinned");
        GroupBoard window;
        auto* settings = window.Add("Input Header", htSettings, QRect(0, 0, 30, 20));
        auto* options = window.Add("Input Header", htOptions, QRect(40, 0, 30, 20));
        window.Show();
        ASSERT_EQ(window.Entries("&Settings"), QStringList{"Input Header"});
        ASSERT_EQ(window.Entries("&Options"), QStringList{"Input Header"});

        TBoardHighlight* pinned = settingsFirst ? settings : options;
        TBoardHighlight* other = settingsFirst ? options : settings;
        pinned->MouseEnter(0);
        EXPECT_FALSE(other->Lit());
        pinned->Click();
        EXPECT_EQ(other->Popup(), nullptr) << "the other kind's group opened nothing";
        EXPECT_EQ(window.Checked(settingsFirst ? "&Settings" : "&Options"),
                  QStringList{"Input Header"});
        EXPECT_TRUE(window.Checked(settingsFirst ? "&Options" : "&Settings").isEmpty());

        // The other kind's entry opens the other group, pinned, and checks itself.
        TMenuItem* otherEntry = window.Kind(settingsFirst ? "&Options" : "&Settings")->Item(0);
        otherEntry->Action()->trigger();
        ASSERT_NE(other->Popup(), nullptr);
        EXPECT_TRUE(other->Popup()->isVisible());
        EXPECT_TRUE(pinned->Popup()->isVisible()) << "the first group's popup stays";
        EXPECT_EQ(window.Checked("&Settings"), QStringList{"Input Header"});
        EXPECT_EQ(window.Checked("&Options"), QStringList{"Input Header"});

        // Unchecking one kind's entry closes only its own group's popup.
        otherEntry->Action()->trigger();
        EXPECT_FALSE(other->Popup()->isVisible());
        EXPECT_TRUE(pinned->Popup()->isVisible());
        EXPECT_TRUE(window.Checked(settingsFirst ? "&Options" : "&Settings").isEmpty());
        EXPECT_EQ(window.Checked(settingsFirst ? "&Settings" : "&Options"),
                  QStringList{"Input Header"});
    }
}

}  // namespace
