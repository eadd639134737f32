// The group popup: what it holds, where it opens, the pointer rules, and walking through the
// popups of one kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "platform/components.h"
#include "platform/menu.h"
#include "platform/pointer.h"
#include "platform/windowgeometry.h"
#include "setupctrls/popupform.h"
#include "setupctrls/radiopanel.h"
#include "tests/setupctrls/boardfixture.h"

namespace {

using SetupCtrls::htOptions;
using SetupCtrls::htSettings;

struct PopupBoard : BoardWindow {
    PopupBoard() { AddMenu({"&Help"}); }
    // The pointer source belongs to the whole program and not to this window, so it must not stay
    // set for the tests that follow.
    ~PopupBoard() { SetPointerSource(nullptr); }

    static void PointerAt(QPoint p) {
        // The point is captured by value because the source is called long after this function has
        // returned.
        SetPointerSource([p] { return p; });
    }
    static QPoint Outside(const TPopupForm* popup) {
        return popup->frameGeometry().bottomRight() + QPoint(50, 50);
    }
    static QPoint Inside(const TPopupForm* popup) { return popup->frameGeometry().center(); }

    // Shows the window with one highlight whose panel has these bounds, enters the highlight
    // and answers its popup, painted.
    TPopupForm* OpenWithPanel(QRect bounds, int memoHeight = 58) {
        TRadioPanel* panel = Panel(bounds);
        // The height has to be set before the popup opens, since the popup copies it once, when it
        // is built.
        panel->SetMemoHeight(memoHeight);
        return OpenWith(panel);
    }
};

// Finds a control by its object name and type, and gives null if there is none. The names of the
// popup's buttons, memo and status bar are thus part of what these tests hold fixed.
template <class T>
T* Child(TPopupForm* popup, const char* name) {
    return popup->findChild<T*>(QString::fromLatin1(name));
}

TEST(Popup, HoldsThePanelItsTextAndTheButtons) {
    PopupBoard window;
    TRadioPanel* panel = window.Panel(QRect(10, 500, 265, 97));
    auto* highlight = window.Add("External Power", htSettings, QRect(0, 0, 30, 20));
    highlight->SetRadioPanel(panel);
    window.Show();
    highlight->MouseEnter(0);
    TPopupForm* popup = highlight->Popup();
    ASSERT_NE(popup, nullptr);
    PaintNow(popup);

    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->Caption(), "External Power");
    // The tag tells the popup's kind: 1 goes with settings, while an options popup has 0. Together
    // with the caption it is what marks two popups as the same.
    EXPECT_EQ(popup->Tag(), 1);
    EXPECT_TRUE(popup->windowFlags() & Qt::Tool);
    EXPECT_TRUE(popup->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(popup->parent(), highlight) << "owned by the highlight";
    // The height is the panel's 97, then 32, the memo's 58 and the status bar's 19, which makes
    // 206. The 32 is one pixel under the panel, a gap of six below the memo and the buttons' 25.
    EXPECT_EQ(popup->ClientSize(), QSize(265, 97 + 32 + 58 + 19));
    EXPECT_EQ(panel->parentWidget(), popup->Client());
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 265, 97));
    EXPECT_TRUE(panel->Hosted());
    EXPECT_TRUE(panel->isVisible());

    const int ch = 97 + 32 + 58 + 19;
    // Everything below the panel is placed from the bottom up. With 206 pixels the status bar
    // starts at 187, the buttons at 162 and the memo at 98, one pixel below the panel.
    EXPECT_EQ(Child<QStatusBar>(popup, "PopupStatus")->geometry(), QRect(0, ch - 19, 265, 19));
    EXPECT_EQ(Child<QPushButton>(popup, "PreviousButton")->geometry(), QRect(6, ch - 44, 58, 25));
    // The middle button is centred by whole-number division: (265 - 58) / 2 gives 103, and the odd
    // pixel falls to its right.
    EXPECT_EQ(Child<QPushButton>(popup, "NextButton")->geometry(),
              QRect((265 - 58) / 2, ch - 44, 58, 25));
    EXPECT_EQ(Child<QPushButton>(popup, "DoneButton")->geometry(),
              QRect(265 - 64, ch - 44, 58, 25));
    auto* memo = Child<QPlainTextEdit>(popup, "StatusMemo");
    EXPECT_EQ(memo->geometry(), QRect(6, ch - 44 - 6 - 58, 265 - 12, 58));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->toPlainText(), "First line\n\nThird line");
    EXPECT_EQ(panel->PopupMemo(), memo);
    // The panel gets the focus when there is one; a popup without a panel gives it to the Done
    // button.
    EXPECT_EQ(QApplication::focusWidget(), panel);

    panel->SetLines({"changed"});
    EXPECT_EQ(memo->toPlainText(), "First line\n\nThird line") << "the memo holds a copy";
}

TEST(Popup, WithoutAPanelItOpensBelowTheBoardAtItsSmallestSize) {
    PopupBoard window;
    auto* highlight = window.Add("LED", htOptions, QRect(0, 0, 30, 20));
    window.Show();
    const QRect board = window.board->geometry();
    highlight->MouseEnter(0);
    TPopupForm* popup = highlight->Popup();
    PaintNow(popup);
    EXPECT_EQ(OuterSize(popup), QSize(194, 141));
    EXPECT_EQ(popup->frameGeometry().size(), QSize(194, 141));
    EXPECT_EQ(Child<QPlainTextEdit>(popup, "StatusMemo")->height(), 58);
    // With no panel there is no laid-out place to open at, so the popup lines up with the board's
    // left edge and opens 38 pixels below its bottom.
    EXPECT_EQ(popup->pos(), QPoint(board.x(), board.y() + board.height() + 38));
    EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(popup, "DoneButton"));
    EXPECT_TRUE(Child<QPlainTextEdit>(popup, "StatusMemo")->toPlainText().isEmpty());
}

// The smallest size and the client size are outer sizes less the frame that the window system
// gives the popup, known before it shows; the memo keeps its height.
TEST(Popup, IsSizedWithTheWindowFrameCounted) {
    struct Case {
        QSize panel;
        int memoHeight;
    };
    // The cases lie around the smallest size: 265 wide is well above it, 100 wide with a memo of
    // 20 is well below it in both directions, and 201 and 186 are near the width of 194, where
    // counting or forgetting the frame changes the result.
    for (const Case& c :
         {Case{{201, 9}, 58}, Case{{186, 9}, 58}, Case{{265, 97}, 58}, Case{{100, 2}, 20}}) {
        PopupBoard window;
        TPopupForm* popup = window.OpenWithPanel(QRect(QPoint(10, 300), c.panel), c.memoHeight);
        const QMargins frame = FrameMargins(popup);
        // With a frame of zero the outer and client sizes would be equal, and the checks below
        // could not tell whether the frame was counted.
        ASSERT_FALSE(frame.isNull()) << "the test platform frames its windows";
        // 51 is the 32 around the buttons plus the status bar's 19, so a panel of 265 by 97 with a
        // memo of 58 needs a client area of 265 by 206.
        const QSize client(c.panel.width(), c.panel.height() + 51 + c.memoHeight);
        // The lower limit applies to the outer size, so the frame is added before the comparison
        // and taken off again for the client size. Limiting the client area instead would make
        // small popups too large by the frame.
        const QSize outer = client.grownBy(frame).expandedTo(QSize(194, 122));
        EXPECT_EQ(popup->frameGeometry().size(), outer) << c.panel.width();
        EXPECT_EQ(popup->ClientSize(), outer.shrunkBy(frame)) << c.panel.width();
        EXPECT_EQ(popup->minimumSize(), outer.shrunkBy(frame)) << c.panel.width();
        auto* memo = Child<QPlainTextEdit>(popup, "StatusMemo");
        EXPECT_EQ(memo->height(), c.memoHeight) << c.panel.width();
        // QRect's bottom() is the last row inside, hence the 1. The gap of 6, the buttons' 25 and
        // the status bar's 19 then have to reach the client's lower edge exactly, also where the
        // smallest size made the popup taller than its content needs.
        EXPECT_EQ(memo->geometry().bottom() + 1 + 6 + 25 + 19, popup->ClientSize().height());
    }
}

TEST(Popup, OpensWhereThePanelWasLaidOutMovedAsTheBoardMoved) {
    PopupBoard window;
    TRadioPanel* panel = window.Panel(QRect(20, 60, 186, 9));
    auto* highlight = window.Add("USB", htOptions, QRect(0, 0, 30, 20));
    highlight->SetRadioPanel(panel);
    window.Show();
    // The panel's place was laid out for the board at its design position, so the popup shifts by
    // as much as the board has moved since. With the board at 100, 50 the shift would be 60, 20,
    // and the panel's 20, 60 would put the popup at 80, 80.
    const QPoint moved = window.board->pos() - QPoint(40, 30);  // design position 40, 30
    highlight->MouseEnter(0);
    EXPECT_EQ(highlight->Popup()->pos(), QPoint(20, 60) + moved);
}

TEST(Popup, IsKeptOnTheScreenOnEachAxis) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    struct Case {
        QPoint panelAt;
        // 0 stands for flush with the near edge, and -2 for an axis that this case does not check.
        // Each case pushes the panel out on one axis only.
        QPoint expected;  // -1: flush with the far edge
    };
    for (const Case& c : {Case{{-900, 40}, {0, -2}}, Case{{5000, 40}, {-1, -2}},
                          Case{{40, -900}, {-2, 0}}, Case{{40, 5000}, {-2, -1}}}) {
        PopupBoard window;
        TRadioPanel* panel = window.Panel(QRect(c.panelAt, QSize(186, 9)));
        auto* highlight = window.Add("USB", htOptions, QRect(0, 0, 30, 20));
        highlight->SetRadioPanel(panel);
        window.Show();
        highlight->MouseEnter(0);
        const TPopupForm* popup = highlight->Popup();
        if (c.expected.x() == 0) {
            EXPECT_EQ(popup->x(), 0);
        }
        if (c.expected.x() == -1) {
            // x() of a window is the left edge of its frame, so the width added to it has to be
            // the outer one for the sum to meet the screen's edge.
            EXPECT_EQ(popup->x() + popup->Width(), screen.width());
        }
        if (c.expected.y() == 0) {
            EXPECT_EQ(popup->y(), 0);
        }
        if (c.expected.y() == -1) {
            EXPECT_EQ(popup->y() + popup->Height(), screen.height());
        }
    }
}

TEST(Popup, EnlargesButNeverShrinksBelowItsFirstSize) {
    PopupBoard window;
    TPopupForm* popup = window.OpenWithPanel(QRect(10, 500, 200, 40));
    const QSize first = popup->size();
    // The size at opening becomes the minimum, so the user can only enlarge the popup, and the
    // layout never has to fit into less room than it was made for.
    EXPECT_EQ(popup->minimumSize(), first);
    auto* memo = Child<QPlainTextEdit>(popup, "StatusMemo");
    auto* next = Child<QPushButton>(popup, "NextButton");
    auto* done = Child<QPushButton>(popup, "DoneButton");
    const QRect memoBefore = memo->geometry();
    popup->resize(first + QSize(100, 60));
    PaintNow(popup);
    const QSize client = popup->ClientSize();
    // The memo takes up all the added room in both directions while its top left corner stays, so
    // the panel above it is not disturbed.
    EXPECT_EQ(memo->geometry(), memoBefore.adjusted(0, 0, 100, 60));
    EXPECT_EQ(done->geometry().bottom(), client.height() - 19 - 1 - 0) << "follows the bottom";
    // The margin is 6 pixels, and one more comes off because right() is the last column inside the
    // button.
    EXPECT_EQ(done->geometry().right(), client.width() - 7);
    // One pixel either way is allowed, because halving an odd width and the inclusive edges of
    // QRect both round.
    EXPECT_NEAR(next->geometry().center().x(), client.width() / 2, 1) << "stays centred";
}

TEST(Popup, PointerRules) {
    PopupBoard window;
    auto* a = window.Add("Input Header", htOptions, QRect(0, 0, 30, 20));
    auto* b = window.Add("Input Header", htOptions, QRect(40, 0, 30, 20));
    window.Show();

    a->MouseEnter(0);
    TPopupForm* popup = a->Popup();
    ASSERT_TRUE(popup && popup->isVisible());
    EXPECT_TRUE(b->Lit());
    // Away, not into the popup: it hides and the group unlights.
    window.PointerAt(window.Outside(popup));
    // The pointer leaves a member other than the one it entered. The popup belongs to the first,
    // so it can close here only if leaving is handled for the group as a whole.
    b->MouseLeave(0);
    EXPECT_FALSE(popup->isVisible()) << "leaving a member without the popup still closes it";
    EXPECT_FALSE(a->Lit() || b->Lit());

    // Into the popup: pinned, closes only when the pointer leaves the popup.
    b->MouseEnter(0);
    EXPECT_TRUE(popup->isVisible()) << "the same window again";
    // A group has one popup, kept by the member that made it. Entering another member shows that
    // same window and does not hand it over, so the pinned state is read from the first member
    // below.
    EXPECT_EQ(b->Popup(), nullptr);
    window.PointerAt(window.Inside(popup));
    b->MouseLeave(0);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(a->Pinned());
    EXPECT_TRUE(popup->CloseOnLeave);
    QEvent leave(QEvent::Leave);
    // A Leave event also comes when the pointer moves onto a child control, so the event alone
    // proves nothing. The popup asks for the pointer's position and ignores the event while that
    // is still inside its frame, which is why only the second send closes it.
    QCoreApplication::sendEvent(popup, &leave);  // onto one of its buttons: still inside
    EXPECT_TRUE(popup->isVisible());
    window.PointerAt(window.Outside(popup));
    QCoreApplication::sendEvent(popup, &leave);
    EXPECT_FALSE(popup->isVisible());
    // Closing clears the flag, so the next showing does not inherit the rule to close when the
    // pointer leaves.
    EXPECT_FALSE(popup->CloseOnLeave);
    EXPECT_FALSE(a->Lit() || b->Lit());

    // A click pins: leaving the circle keeps it, leaving the popup too.
    a->MouseEnter(0);
    EXPECT_FALSE(a->Pinned()) << "showing a hidden popup clears Pinned";
    // Pinning by a click does not make the popup close on leaving, unlike pinning by moving into
    // it. Both leave events below must therefore change nothing.
    a->Click();
    window.PointerAt(window.Outside(popup));
    a->MouseLeave(0);
    QCoreApplication::sendEvent(popup, &leave);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(a->Lit());
}

TEST(Popup, ActivationMakesTheGroupActive) {
    PopupBoard window;
    auto* a = window.Add("Input Header", htOptions, QRect(0, 0, 30, 20));
    auto* b = window.Add("Input Header", htOptions, QRect(40, 0, 30, 20));
    int activations = 0;
    QObject* sender = nullptr;
    TRadioPanel* panel = window.Panel(QRect(10, 500, 100, 20));
    panel->SetOnActivate([&](QObject* s) {
        ++activations;
        sender = s;
    });
    a->SetRadioPanel(panel);
    window.Show();
    a->MouseEnter(0);
    TPopupForm* popup = a->Popup();
    popup->activateWindow();
    // The window system reports activation through the event loop, so the group's state can be
    // read only after the pending events have run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(a->GroupActive() && b->GroupActive());
    // The number of activation events depends on the window system, so at least one is asked for
    // and not exactly one.
    EXPECT_GE(activations, 1);
    EXPECT_EQ(sender, popup) << "the popup raises the panel's handler";
    window.form.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(a->GroupActive() || b->GroupActive());
}

TEST(Popup, PreviousNextAndDoneWalkTheKindsMenuWithWrapAround) {
    PopupBoard window;
    auto* usb = window.Add("&USB Connector", htOptions, QRect(0, 0, 30, 20));
    auto* led = window.Add("LED", htOptions, QRect(40, 0, 30, 20));
    auto* header = window.Add("Input Header", htOptions, QRect(80, 0, 30, 20));
    auto* power = window.Add("External Power", htSettings, QRect(120, 0, 30, 20));
    window.Show();

    // The entries stand in the order of first painting: USB, LED, Input Header. The walk goes back
    // from the first to the last, on to the first again and then to the second, so it crosses the
    // wrap in both directions.
    usb->MouseEnter(0);
    TPopupForm* usbPopup = usb->Popup();
    Child<QPushButton>(usbPopup, "PreviousButton")->click();
    EXPECT_FALSE(usbPopup->isVisible());
    // This group was never entered, so its popup did not exist until the walk reached it. It opens
    // pinned, as it would from its menu entry.
    ASSERT_NE(header->Popup(), nullptr) << "Previous on the first opens the last";
    EXPECT_TRUE(header->Popup()->isVisible());
    EXPECT_TRUE(header->Pinned());
    Child<QPushButton>(header->Popup(), "NextButton")->click();
    EXPECT_TRUE(usbPopup->isVisible()) << "Next on the last opens the first";
    EXPECT_FALSE(header->Popup()->isVisible());
    Child<QPushButton>(usbPopup, "NextButton")->click();
    ASSERT_NE(led->Popup(), nullptr);
    EXPECT_TRUE(led->Popup()->isVisible());
    EXPECT_EQ(power->Popup(), nullptr) << "never leaves the kind";
    Child<QPushButton>(led->Popup(), "DoneButton")->click();
    EXPECT_FALSE(led->Popup()->isVisible());
    EXPECT_FALSE(led->Lit());

    power->MouseEnter(0);
    TPopupForm* only = power->Popup();
    Child<QPushButton>(only, "NextButton")->click();
    // The next entry after the only one is itself. The popup was merely shown before and comes
    // back pinned, which tells the reopening from a click that did nothing.
    EXPECT_TRUE(only->isVisible()) << "a single entry closes and opens again";
    EXPECT_TRUE(power->Pinned());
}

TEST(Popup, AWindowWithTheSameCaptionAndKindStopsANewPopup) {
    PopupBoard window;
    // The two titles differ and make two groups, but without the ampersand both give the caption
    // "Power", and both have tag 1. The second group lights up and gets no popup, because a window
    // with that caption and tag already exists.
    auto* first = window.Add("&Power", htSettings, QRect(0, 0, 30, 20));
    auto* second = window.Add("Power", htSettings, QRect(40, 0, 30, 20));
    window.form.SetCaption("LED");  // the main window has Tag 0, as an options popup
    auto* led = window.Add("LED", htOptions, QRect(80, 0, 30, 20));
    window.Show();
    first->MouseEnter(0);
    ASSERT_NE(first->Popup(), nullptr);
    second->MouseEnter(0);
    EXPECT_EQ(second->Popup(), nullptr);
    EXPECT_TRUE(second->Lit());
    led->MouseEnter(0);
    // The search takes in the program's other windows and not only popups, so the main window's
    // own caption and tag are enough to stop this one.
    EXPECT_EQ(led->Popup(), nullptr);
}

TEST(Popup, DestroyedWithItsHighlightTakingThePanel) {
    PopupBoard window;
    // Guarded pointers turn null when their object is destroyed, so the test can ask about the
    // panel and the popup afterwards without touching freed memory.
    QPointer<TRadioPanel> panel = window.Panel(QRect(10, 500, 100, 20));
    auto* highlight = window.Add("LED", htOptions, QRect(0, 0, 30, 20));
    highlight->SetRadioPanel(panel);
    window.Show();
    highlight->MouseEnter(0);
    QPointer<TPopupForm> popup = highlight->Popup();
    // Opening moved the panel from the main window into the popup, and the popup is owned by the
    // highlight. Deleting the highlight therefore takes both along, and a panel is not handed back
    // to the window it came from.
    delete highlight;
    EXPECT_TRUE(popup.isNull());
    EXPECT_TRUE(panel.isNull());
}

}  // namespace
