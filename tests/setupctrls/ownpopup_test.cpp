// A highlight whose parent is not exactly a board image has no group: it lights, shows and pins
// only its own popup.
#include <gtest/gtest.h>

#include "platform/pointer.h"
#include "tests/setupctrls/boardfixture.h"

namespace {

// Q_OBJECT gives the class a meta-object of its own. Without it the object would report the class
// name of its base, and an exact test of the class by meta-object could not tell the two apart.
class TDerivedBoardImage : public TBoardImage {
    Q_OBJECT
};

struct OwnPopupWindow : BoardWindow {
    // The pointer source is shared by the whole program and would outlive this window, so it is
    // taken away here. Otherwise the next test would read this one's point.
    ~OwnPopupWindow() { SetPointerSource(nullptr); }
    static void PointerAt(QPoint p) {
        SetPointerSource([p] { return p; });
    }
};

TEST(OwnPopup, AHighlightOffABoardImagePinsItsOwnPopup) {
    struct Case {
        const char* parent;
        std::function<QWidget*(QWidget*)> make;
    };
    const Case cases[] = {
        {"a plain control", [](QWidget* client) { return new QWidget(client); }},
        {"a class derived from the board image",
         [](QWidget* client) {
             // The class does not inherit the base's constructors, so it is made without a parent
             // and given one afterwards.
             auto* board = new TDerivedBoardImage;
             board->setParent(client);
             return board;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent);
        OwnPopupWindow window;
        QWidget* parent = c.make(window.form.Client());
        parent->setGeometry(40, 30, 300, 200);
        auto* highlight = window.Add("LED", SetupCtrls::htOptions, QRect(10, 10, 40, 30), parent);
        // The same title and kind as the first highlight: on a board image the two would form one
        // group and light together.
        auto* twin = window.Add("LED", SetupCtrls::htOptions, QRect(60, 10, 40, 30), parent);
        window.Show();

        highlight->MouseEnter(0);
        TPopupForm* popup = highlight->Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_TRUE(highlight->Lit());
        EXPECT_FALSE(twin->Lit()) << "nothing spreads without a board image";
        EXPECT_EQ(highlight->BoardMenu(), nullptr);

        // A click pins: leaving the circle elsewhere keeps the popup.
        highlight->Click();
        EXPECT_TRUE(highlight->Pinned());
        // The point lies 40 pixels right of and below the popup's corner. It has to be set before
        // MouseLeave, which asks where the pointer went to choose between hiding and pinning.
        window.PointerAt(popup->frameGeometry().bottomRight() + QPoint(40, 40));
        highlight->MouseLeave(0);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_TRUE(highlight->Lit());

        // Moving from the circle into the popup pins it too.
        popup->Close();
        EXPECT_FALSE(highlight->Lit());
        highlight->MouseEnter(0);
        EXPECT_FALSE(highlight->Pinned()) << "shown again, not yet pinned";
        window.PointerAt(popup->frameGeometry().center());
        highlight->MouseLeave(0);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_TRUE(highlight->Pinned());
        EXPECT_TRUE(popup->CloseOnLeave);
        // The twin was never entered, and neither showing nor pinning the other highlight's popup
        // gave it one.
        EXPECT_EQ(twin->Popup(), nullptr);
    }
}

}  // namespace

#include "ownpopup_test.moc"
