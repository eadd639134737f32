// The popup's finer rules: which windows stop a new popup, the hosted panel's anchors, menu
// entries found by their own captions whatever the menu displays, and opening the first popup
// again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/anchors.h"
#include "platform/menu.h"
#include "platform/windowmessage.h"
#include "setupctrls/popupform.h"
#include "setupctrls/radiopanel.h"
#include "tests/setupctrls/boardfixture.h"

namespace {

using namespace Controls;
using SetupCtrls::htCalibration;
using SetupCtrls::htOptions;
using SetupCtrls::htSettings;

// Drives highlights, menu entries, popup buttons and window messages directly on a small board
// window, then reads the result back from the highlights, their popups and their menu entries,
// which have to agree. Each test builds its own window, because open popups, check marks and pins
// are state that would carry over. Entry finds a menu entry by group and title, ampersands
// included, and gives nullptr when there is none; the tests call it only after Show.
struct GapsBoard : BoardWindow {
    TMainMenu* menu = AddMenu({"&Help"});

    TMenuItem* Entry(const char* groupSource, const QString& title) const {
        for (int i = 0; i < menu->Count(); ++i) {
            const TMenuItem* item = menu->Item(i);
            if (item->Caption() != BoardMenuCaption(groupSource)) continue;
            for (int j = 0; j < item->Count(); ++j)
                if (item->Item(j)->Caption() == title) return item->Item(j);
        }
        return nullptr;
    }
};

QPushButton* Button(TPopupForm* popup, const char* name) {
    return popup->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Hidden popups count as well, since Qt lists top-level widgets whether shown or not; a second
// popup that was made but never shown would still raise the result.
int PopupsCaptioned(const QString& caption) {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* popup = qobject_cast<const TPopupForm*>(window);
        if (popup && popup->Caption() == caption) ++count;
    }
    return count;
}

// Only a window with both the caption and the kind's Tag stands for the group's popup.
TEST(PopupGaps, AWindowWithTheCaptionButAnotherTagDoesNotStopANewPopup) {
    // Tag 1 is the one a settings popup carries, as the next test expects, so it alone of the four
    // may stop the popup; 0 and 2 go with the other kinds.
    for (int tag : {0, 1, 2, 7}) {
        GapsBoard window;
        TForm other;  // hidden: every window of the application counts
        // The ampersand is missing here but present in the highlight's title: with the matching
        // Tag the popup must still be stopped, so comparing the raw texts would not do.
        other.SetCaption("Filter Jumpers");
        other.SetTag(tag);
        auto* highlight = window.Add("Filter &Jumpers", htSettings, QRect(0, 0, 30, 20));
        window.Show();
        highlight->MouseEnter(0);
        const TPopupForm* popup = highlight->Popup();
        if (tag == int(htSettings))
            EXPECT_EQ(popup, nullptr);
        else
            EXPECT_TRUE(popup && popup->isVisible()) << "Tag " << tag;
    }
}

TEST(PopupGaps, TheMainWindowsCaptionStopsOnlyAnOptionsPopup) {
    GapsBoard window;
    window.form.SetCaption("LED");  // the main window keeps Tag 0
    auto* options = window.Add("LED", htOptions, QRect(0, 0, 30, 20));
    auto* settings = window.Add("LED", htSettings, QRect(40, 0, 30, 20));
    auto* calibration = window.Add("LED", htCalibration, QRect(80, 0, 30, 20));
    window.Show();
    // Options goes first, so its missing popup can only be due to the main window. Calibration is
    // entered when a settings popup captioned LED already exists, and must open all the same
    // because that one has Tag 1.
    for (TBoardHighlight* highlight : {options, settings, calibration}) highlight->MouseEnter(0);
    EXPECT_EQ(options->Popup(), nullptr);
    ASSERT_NE(settings->Popup(), nullptr);
    EXPECT_EQ(settings->Popup()->Tag(), 1);
    ASSERT_NE(calibration->Popup(), nullptr);
    EXPECT_EQ(calibration->Popup()->Tag(), 2);
}

// The panel follows its FinalAnchors when the user enlarges the popup.
TEST(PopupGaps, HostedPanelFollowsItsFinalAnchors) {
    const QSize grow(100, 60);
    struct Case {
        TAnchors anchors;
        QRect expected;  // of a 200 x 40 panel
    };
    // The popup grows by 100 x 60. Anchored on both sides, the panel stretches to 200 + 100 = 300
    // wide and 40 + 60 = 100 high; anchored to the right and bottom only, it keeps its size and
    // moves to 100, 60.
    for (const Case& c : {Case{akLeft | akTop, QRect(0, 0, 200, 40)},
                          Case{akLeft | akTop | akRight | akBottom, QRect(0, 0, 300, 100)},
                          Case{akLeft | akTop | akRight, QRect(0, 0, 300, 40)},
                          Case{akRight | akBottom, QRect(100, 60, 200, 40)}}) {
        GapsBoard window;
        TRadioPanel* panel = window.Panel(QRect(10, 400, 200, 40));
        panel->SetFinalAnchors(c.anchors);
        TPopupForm* popup = window.OpenWith(panel);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Anchors(panel), c.anchors);
        // Both size and resize leave out the window frame, so the inside grows by exactly this
        // amount.
        popup->resize(popup->size() + grow);
        PaintNow(popup);
        EXPECT_EQ(panel->geometry(), c.expected) << int(c.anchors);
    }
}

TEST(PopupGaps, FinalAnchorsChangedOnceHostedApplyAtOnce) {
    GapsBoard window;
    TRadioPanel* panel = window.Panel(QRect(10, 400, 200, 40));
    TPopupForm* popup = window.OpenWith(panel);
    ASSERT_NE(popup, nullptr);
    // Set after hosting but before the resize: the panel gets from 200 x 40 to 250 x 70 only if
    // the new anchors already count for that resize.
    panel->SetFinalAnchors(akLeft | akTop | akRight | akBottom);
    popup->resize(popup->size() + QSize(50, 30));
    PaintNow(popup);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 250, 70));
}

// Some desktops put accelerators of their own into what a menu displays; the highlights find
// their entries by the captions they set.
TEST(PopupGaps, EntriesAreFoundByTheirCaptionsAfterTheDisplayedTextChanged) {
    GapsBoard window;
    auto* usb = window.Add("&USB Connector", htOptions, QRect(0, 0, 30, 20));
    auto* led = window.Add("LED", htOptions, QRect(40, 0, 30, 20));
    auto* header = window.Add("Input Header", htOptions, QRect(80, 0, 30, 20));
    window.Show();
    TMenuItem* usbEntry = window.Entry("&Options", "&USB Connector");
    TMenuItem* ledEntry = window.Entry("&Options", "LED");
    TMenuItem* headerEntry = window.Entry("&Options", "Input Header");
    ASSERT_TRUE(usbEntry && ledEntry && headerEntry);
    // Only the texts of the actions change here; the captions of the items stay, and the steps
    // below must go by those.
    usbEntry->Parent()->Action()->setText("O&ptions");
    usbEntry->Action()->setText("US&B Connector");
    ledEntry->Action()->setText("&LED");
    headerEntry->Action()->setText("&Input Header");

    usbEntry->Action()->trigger();
    ASSERT_NE(usb->Popup(), nullptr);
    EXPECT_TRUE(usb->Pinned());
    EXPECT_TRUE(usbEntry->Checked());
    EXPECT_TRUE(usbEntry->Action()->isChecked()) << "the check mark shows";

    // The entries follow the order in which the highlights were added. Next therefore leads from
    // USB to LED, and Previous from USB, the first, has to wrap to Input Header, the third.
    Button(usb->Popup(), "NextButton")->click();
    ASSERT_NE(led->Popup(), nullptr) << "Next found the entry";
    EXPECT_TRUE(led->Popup()->isVisible());
    EXPECT_FALSE(usbEntry->Checked());
    EXPECT_TRUE(ledEntry->Checked());

    Button(led->Popup(), "PreviousButton")->click();
    EXPECT_TRUE(usb->Popup()->isVisible()) << "Previous found the entry";
    EXPECT_FALSE(ledEntry->Checked());
    Button(usb->Popup(), "PreviousButton")->click();
    ASSERT_NE(header->Popup(), nullptr) << "and wrapped round to the last";
    EXPECT_TRUE(headerEntry->Checked());

    headerEntry->Action()->trigger();  // checked: closes
    EXPECT_FALSE(header->Popup()->isVisible());
    EXPECT_FALSE(headerEntry->Checked());
    EXPECT_FALSE(headerEntry->Action()->isChecked());
}

// Start in the help window can be pressed again later: the same popup comes back, pinned.
TEST(PopupGaps, OpeningTheFirstPopupASecondTimeShowsAndPinsTheSameWindow) {
    GapsBoard window;
    TRadioPanel* panel = window.Panel(QRect(10, 400, 200, 40), {"one", "two"});
    auto* first = window.Add("Filter Jumpers", htSettings, QRect(10, 10, 40, 30));
    // Same title and kind as first, so the two share one entry and one popup: both light up, but
    // only first has its Popup() set.
    auto* other = window.Add("Filter Jumpers", htSettings, QRect(100, 10, 40, 30));
    first->SetRadioPanel(panel);
    window.board->SetFirst(first);
    window.Show();
    TMenuItem* entry = window.Entry("&Settings", "Filter Jumpers");
    ASSERT_NE(entry, nullptr);

    // A failed ASSERT in here leaves the lambda, not the test, so the null check protects the
    // lines within it and nothing after the call.
    auto expectShownAndPinned = [&](const char* when) {
        TPopupForm* popup = first->Popup();
        ASSERT_NE(popup, nullptr) << when;
        EXPECT_TRUE(popup->isVisible()) << when;
        EXPECT_TRUE(first->Pinned()) << when;
        EXPECT_TRUE(first->Lit() && other->Lit()) << when;
        EXPECT_TRUE(entry->Checked()) << when;
        EXPECT_EQ(PopupsCaptioned("Filter Jumpers"), 1) << when;
        EXPECT_EQ(other->Popup(), nullptr) << when;
        EXPECT_EQ(panel->parentWidget(), popup->Client()) << when;
        EXPECT_EQ(popup->StatusMemo()->toPlainText(), "one\ntwo") << when;
    };

    EXPECT_EQ(SendWindowMessage(window.board, WM_OPENFIRSTPOPUP), 0);
    expectShownAndPinned("first");
    TPopupForm* popup = first->Popup();
    const QPoint place = popup->pos();

    // Unlike a checked menu entry, which closes its popup when triggered, the message does not
    // toggle.
    EXPECT_EQ(SendWindowMessage(window.board, WM_OPENFIRSTPOPUP), 0);
    expectShownAndPinned("again while shown");
    EXPECT_EQ(first->Popup(), popup);

    Button(popup, "DoneButton")->click();
    ASSERT_FALSE(popup->isVisible());
    ASSERT_FALSE(entry->Checked());
    // The popup is moved while hidden, so if reopening placed it afresh it would land back at
    // place and fail the position check.
    popup->move(place + QPoint(30, 20));  // where the user left it

    EXPECT_EQ(SendWindowMessage(window.board, WM_OPENFIRSTPOPUP), 0);
    expectShownAndPinned("again after Done");
    EXPECT_EQ(first->Popup(), popup);
    EXPECT_EQ(popup->pos(), place + QPoint(30, 20)) << "not placed again";
}

}  // namespace
