// The installed-cards window and its File menu entry, with card counts from a stand-in source.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <climits>
#include <stdexcept>

#include "tests/setupctrls/supporterhost.h"

namespace {

// A host whose constructor runs the start-up to the end, so a test begins with the support windows
// already built. The card handler answers each card with its number as text and counts the calls
// in queries, which lets a test tell "no card listed" from "no card asked for".
struct CardsHost : HostForm {
    int queries = 0;
    explicit CardsHost(const QString& fileCaption = "&File", bool withMenu = true, int cards = 0)
        : HostForm(fileCaption, withMenu) {
        // Source and handler are both set before BuildWindows, which asks for the count and the
        // texts while it runs. The count is captured by value because the constructor's parameter
        // is gone once the constructor returns, while the source stays set.
        sup->SetCardSource([cards] { return cards; });
        sup->SetOnGetCardString([this](QObject*, int card) {
            ++queries;
            return QString::number(card);
        });
        show();
        sup->BuildWindows();
    }
};

TEST(SetupSupporterCards, WithoutCardsTheWindowShowsNoCard) {
    CardsHost host;
    TPCIForm* cards = host.sup->PCIForm();
    ASSERT_NE(cards, nullptr);
    // With a count of 0 the handler is set but not called. The window is built all the same, so
    // having a handler matters here, not having a card.
    EXPECT_EQ(host.queries, 0);
    EXPECT_TRUE(cards->isVisible()) << "shown at once";
    EXPECT_EQ(cards->objectName(), "PCIForm");
    EXPECT_EQ(cards->Caption(), "USB-TR16-LX Cards installed");
    EXPECT_TRUE(cards->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(cards->PCIMemo()->toPlainText(), "No Card Found");
    EXPECT_EQ(host.sup->HeaderLabel()->text(), "No USB-TR16-LX Series Card Found");

    // The memo ends at 89, the button starts at 97 and ends at 97 + 25 = 122, the client height,
    // so there are 8 pixels between them and none below. The button's left edge is 115, one pixel
    // less than in the technical support window.
    EXPECT_EQ(cards->ClientSize(), QSize(305, 122));
    EXPECT_EQ(cards->PCIMemo()->geometry(), QRect(0, 0, 305, 89));
    EXPECT_EQ(cards->CloseButton()->geometry(), QRect(115, 97, 73, 25));
    EXPECT_EQ(cards->PCIMemo()->font().family(), "Tahoma");
    EXPECT_EQ(cards->PCIMemo()->font().pointSize(), 10);
    EXPECT_TRUE(cards->PCIMemo()->font().bold());
    EXPECT_TRUE(cards->PCIMemo()->isReadOnly());

    EXPECT_TRUE(host.sup->HelpForm()->HelpRich()->toPlainText().contains(
        "To see a list of USB-TR16-LX cards installed, click \"Display USB-TR16-LX Cards "
        "Installed\" under the File menu."));
}

TEST(SetupSupporterCards, NoCardHeadingWithoutSeries) {
    HostForm host;
    // Without the series the no-card heading loses both "Series" and "Card". The handler would
    // return a text for any card, so the heading must come from the count.
    host.sup->SetbSeries(false);
    host.sup->SetOnGetCardString([](QObject*, int) { return QString("x"); });
    host.show();
    host.sup->BuildWindows();
    EXPECT_EQ(host.sup->HeaderLabel()->text(), "No USB-TR16-LX Found");
}

TEST(SetupSupporterCards, EntryStandsFirstUnderFileAndShowsTheWindowAgain) {
    CardsHost host;
    // One entry is the program's own host.exit, the other is the added one. The new entry goes in
    // at index 0 and pushes host.exit to index 1.
    ASSERT_EQ(host.file->Count(), 2);
    TMenuItem* entry = host.file->Item(0);
    EXPECT_EQ(entry->objectName(), "DisplayPCI");
    EXPECT_EQ(entry->Caption(), "Display USB-TR16-LX Cards Installed");
    EXPECT_EQ(entry->parent(), host.file) << "owned by the File item";
    EXPECT_EQ(host.file->Item(1), host.exit);

    TPCIForm* cards = host.sup->PCIForm();
    // Close only hides the window. The same pointer is used again below, so the menu entry has to
    // show the existing form and not build another.
    cards->CloseButton()->click();
    EXPECT_FALSE(cards->isVisible());
    entry->Click();
    EXPECT_TRUE(cards->isVisible());
    EXPECT_EQ(cards->PCIMemo()->toPlainText(), "No Card Found") << "the same content";
}

// The File item is found by its exact caption "&File": "File" lacks the ampersand and "&file"
// differs in case, so neither gets the entry. The window does not depend on the menu and is shown
// in all three cases.
TEST(SetupSupporterCards, WithoutAnExactFileItemNoEntryButTheWindow) {
    struct Case {
        QString caption;
        bool withMenu;
    };
    for (const Case& c : {Case{"File", true}, Case{"&file", true}, Case{"&File", false}}) {
        SCOPED_TRACE(c.caption.toStdString() + (c.withMenu ? "" : " without menu"));
        CardsHost host(c.caption, c.withMenu);
        // The case without a menu may have no File item to look at. Where there is one, a count of
        // 1 means that nothing was added to its own entry.
        if (host.file) {
            EXPECT_EQ(host.file->Count(), 1);
        }
        ASSERT_NE(host.sup->PCIForm(), nullptr);
        EXPECT_TRUE(host.sup->PCIForm()->isVisible());
    }
}

// Cards are asked for by index from 0 to count - 1, in order and once each. An empty text leaves
// no blank line: "A", "" and "C" become "A\nC".
TEST(SetupSupporterCards, EachCardIsAskedForItsTextAndEmptyTextsAreNotListed) {
    HostForm host;
    host.sup->SetCardSource([] { return 3; });
    QList<int> asked;
    host.sup->SetOnGetCardString([&](QObject* sender, int card) {
        EXPECT_EQ(sender, host.sup);
        asked.append(card);
        // QStringList::value returns an empty string for an index out of range, so a surplus query
        // would fail the check on asked and not crash here.
        return QStringList{"A", "", "C"}.value(card);
    });
    host.show();
    host.sup->BuildWindows();
    EXPECT_EQ(asked, QList<int>({0, 1, 2}));
    EXPECT_EQ(host.sup->PCIForm()->PCIMemo()->toPlainText(), "A\nC");
    // One text that is not empty is enough for the normal heading, even though card 1 gave none.
    EXPECT_EQ(host.sup->HeaderLabel()->text(), "USB-TR16-LX Series Settings Program");
}

TEST(SetupSupporterCards, OnlyEmptyTextsOrNoCountAreNoCard) {
    struct Case {
        int count;
        QString text;
    };
    // Two ways to have no card: a count of 2 whose texts are all empty, and counts of -1 and 0,
    // where the handler must not be called although it would answer "x".
    for (const Case& c : {Case{2, ""}, Case{-1, "x"}, Case{0, "x"}}) {
        SCOPED_TRACE(c.count);
        HostForm host;
        host.sup->SetCardSource([&c] { return c.count; });
        int queries = 0;
        host.sup->SetOnGetCardString([&](QObject*, int) {
            ++queries;
            return c.text;
        });
        host.show();
        host.sup->BuildWindows();
        // A negative count is treated as none: -1 gives 0 expected queries, while 2 gives 2,
        // because only asking shows that the texts are empty.
        EXPECT_EQ(queries, std::max(c.count, 0));
        EXPECT_EQ(host.sup->PCIForm()->PCIMemo()->toPlainText(), "No Card Found");
        EXPECT_EQ(host.sup->HeaderLabel()->text(), "No USB-TR16-LX Series Card Found");
    }
}

// A broken library's count beyond what a machine can hold is its error: no card, and no card
// text asked for, instead of a start that asks for billions of them.
TEST(SetupSupporterCards, ACountBeyondTheLimitIsNoCard) {
    constexpr int kLimit = TSetupSupporter::kMaxInstalledCards;
    // The limit itself is the last value tried. It is still accepted, so the rule is "more than
    // kMaxInstalledCards", not "at least".
    for (const int count : {kLimit + 1, 100000, INT_MAX, kLimit}) {
        SCOPED_TRACE(count);
        HostForm host;
        host.sup->SetCardSource([count] { return count; });
        int queries = 0;
        host.sup->SetOnGetCardString([&queries](QObject*, int card) {
            // Stops a loop that ignores the limit at its first surplus query. Without the throw,
            // INT_MAX would keep the test running through some two billion calls before any check
            // could fail.
            if (++queries > kLimit) throw std::runtime_error("asked for more cards than the limit");
            return QString::number(card);
        });
        host.show();
        host.sup->BuildWindows();
        if (count > kLimit) {
            EXPECT_EQ(queries, 0);
            EXPECT_EQ(host.sup->PCIForm()->PCIMemo()->toPlainText(), "No Card Found");
            EXPECT_EQ(host.sup->HeaderLabel()->text(), "No USB-TR16-LX Series Card Found");
        } else {
            EXPECT_EQ(queries, kLimit);
            // Each text is a number and so never empty, which gives one paragraph per card and
            // kLimit paragraphs in all.
            EXPECT_EQ(host.sup->PCIForm()->PCIMemo()->document()->blockCount(), kLimit);
            EXPECT_EQ(host.sup->HeaderLabel()->text(), "USB-TR16-LX Series Settings Program");
        }
    }
}

// A line break in the card's name becomes a space wherever the name shows.
TEST(SetupSupporterCards, TheCardsNameShowsOnOneLine) {
    HostForm host;
    // The pair "\r\n" counts as one break and gives one space, not two. The name is set before
    // BuildWindows, which puts it into the heading, the caption, the menu entry and the help text.
    host.sup->SetCardNameA("USB-TR16\r\nLX");
    host.sup->SetOnGetCardString([](QObject*, int) { return QString("x"); });
    host.show();
    host.sup->BuildWindows();
    EXPECT_EQ(host.sup->HeaderLabel()->text(), "No USB-TR16 LX Series Card Found");
    EXPECT_EQ(host.sup->PCIForm()->Caption(), "USB-TR16 LX Cards installed");
    EXPECT_EQ(host.file->Item(0)->Caption(), "Display USB-TR16 LX Cards Installed");
    EXPECT_TRUE(host.sup->HelpForm()->HelpRich()->toPlainText().startsWith(
        "BREXO USB-TR16 LX Series Settings Program\n"));
}

// The exception passes through BuildWindows and shows its order of steps: the cards window is on
// screen before the first text is asked for, while the heading and the help timer come after the
// texts. Moving a step across that point changes what is left after a failing handler.
TEST(SetupSupporterCards, ErrorFromTheCardHandlerLeavesHeadingUnsetAndHelpUnarmed) {
    HostForm host;
    host.sup->SetCardSource([] { return 2; });
    host.sup->SetOnGetCardString(
        [](QObject*, int) -> QString { throw std::runtime_error("no card"); });
    host.show();
    EXPECT_THROW(host.sup->BuildWindows(), std::runtime_error);
    EXPECT_TRUE(host.sup->HeaderLabel()->text().isEmpty());
    EXPECT_TRUE(host.sup->PCIForm()->isVisible());
    // Gives a timer, had one been started, the time to show the help window.
    RunFor(300);
    EXPECT_FALSE(host.sup->HelpForm()->isVisible()) << "the help window was not armed";
}

TEST(SetupSupporterCards, EscPressesClose) {
    CardsHost host;
    TPCIForm* cards = host.sup->PCIForm();
    // The form is made active and events are processed first, so that focusWidget() names the
    // widget a real key press would reach.
    QApplication::setActiveWindow(cards);
    RunFor(20);
    QTest::keyClick(cards->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(cards->isVisible());
}

}  // namespace
