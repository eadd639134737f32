// References to components that a highlight or board image does not own: when the component
// goes, the reference goes with it, and nothing dangles.
#include <gtest/gtest.h>

#include <QPointer>

#include "platform/windowmessage.h"
#include "setupctrls/popupform.h"
#include "setupctrls/radiopanel.h"
#include "tests/setupctrls/boardfixture.h"

namespace {

using SetupCtrls::htOptions;
using SetupCtrls::htSettings;

TEST(References, AHighlightWithoutAParentOpensItsPopupBelowNothing) {
    TBoardHighlight lone;
    lone.SetTitle("Lone");
    // The highlight has no parent and no window here, so the popup's position cannot come from any
    // surrounding form.
    lone.MouseEnter(0);
    ASSERT_NE(lone.Popup(), nullptr);
    EXPECT_EQ(lone.Popup()->pos(), QPoint(0, 38));
}

TEST(References, APanelDeletedBeforeThePopupLeavesAPopupWithoutOne) {
    BoardWindow window;
    auto* panel = new TRadioPanel(window.form.Client());
    auto* highlight = window.Add("LED", htOptions, QRect(0, 0, 30, 20));
    highlight->SetRadioPanel(panel);
    window.Show();
    // Deleted after the highlight was given the panel but before MouseEnter asks for the popup, so
    // the popup has to come up with no panel to host.
    delete panel;
    EXPECT_EQ(highlight->RadioPanel(), nullptr);
    highlight->MouseEnter(0);
    ASSERT_NE(highlight->Popup(), nullptr);
    EXPECT_EQ(highlight->Popup()->frameGeometry().size(), QSize(194, 141));
}

TEST(References, TheBoardImagesFirstAndTheMenusGoWithTheirComponents) {
    BoardWindow window;
    TMainMenu* menu = window.AddMenu({"&Help"});
    auto* first = window.Add("Filter Jumpers", htSettings, QRect(0, 0, 30, 20));
    auto* led = window.Add("LED", htOptions, QRect(40, 0, 30, 20));
    window.board->SetFirst(first);
    window.Show();
    ASSERT_EQ(led->BoardMenu(), menu);
    // The message sent below must find no first highlight and return 0 instead of opening a popup
    // on the deleted one.
    delete first;
    EXPECT_EQ(window.board->First(), nullptr);
    EXPECT_EQ(SendWindowMessage(window.board, WM_OPENFIRSTPOPUP), 0);
    // Detaches the menu from the form before deleting it, leaving the board and the highlight as
    // the holders under test.
    window.form.SetMenu(nullptr);
    delete menu;
    EXPECT_EQ(window.board->Menu(), nullptr);
    EXPECT_EQ(led->BoardMenu(), nullptr);
    led->Click();  // pins the popup and would set the entry's check mark
    EXPECT_TRUE(led->Pinned());
}

TEST(References, AMenuEntryOutlivingItsHighlightDoesNothing) {
    BoardWindow window;
    TMainMenu* menu = window.AddMenu({"&Help"});
    auto* highlight = window.Add("LED", htOptions, QRect(0, 0, 30, 20));
    window.Show();
    ASSERT_EQ(menu->Item(0)->Caption(), BoardMenuCaption("&Options"));
    // A QPointer turns null if the entry is destroyed along with the highlight, so the check after
    // the delete can tell without touching freed memory.
    QPointer<TMenuItem> entry = menu->Item(0)->Item(0);
    ASSERT_TRUE(entry);
    delete highlight;
    ASSERT_TRUE(entry) << "the entry belongs to the window";
    // The entry's action has lost its highlight, so a click must neither crash nor set the check
    // mark.
    entry->Click();
    EXPECT_FALSE(entry->Checked());
}

}  // namespace
