// The installed-cards window and its File menu entry, on a machine without the driver library.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "supporterhost.h"

namespace {

struct CardsHost : HostForm {
    int queries = 0;
    explicit CardsHost(const QString& fileCaption = "&File", bool withMenu = true)
        : HostForm(fileCaption, withMenu) {
        sup->SetOnGetCardString([this](QObject*, int card) {
            ++queries;
            return QString::number(card);
        });
        show();
        sup->BuildWindows();
    }
};

TEST(SetupSupporterCards, WithoutTheLibraryTheWindowShowsNoCard) {
    CardsHost host;
    TPCIForm* cards = host.sup->PCIForm();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(host.queries, 0);
    EXPECT_TRUE(cards->isVisible()) << "shown at once";
    EXPECT_EQ(cards->objectName(), "PCIForm");
    EXPECT_EQ(cards->Caption(), "USB-TR16-LX Cards installed");
    EXPECT_TRUE(cards->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(cards->PCIMemo()->toPlainText(), "No Card Found");
    EXPECT_EQ(host.sup->HeaderLabel()->text(), "No USB-TR16-LX Series Card Found");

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
    host.sup->SetbSeries(false);
    host.sup->SetOnGetCardString([](QObject*, int) { return QString("x"); });
    host.show();
    host.sup->BuildWindows();
    EXPECT_EQ(host.sup->HeaderLabel()->text(), "No USB-TR16-LX Found");
}

TEST(SetupSupporterCards, EntryStandsFirstUnderFileAndShowsTheWindowAgain) {
    CardsHost host;
    ASSERT_EQ(host.file->Count(), 2);
    TMenuItem* entry = host.file->Item(0);
    EXPECT_EQ(entry->objectName(), "DisplayPCI");
    EXPECT_EQ(entry->Caption(), "Display USB-TR16-LX Cards Installed");
    EXPECT_EQ(entry->parent(), host.file) << "owned by the File item";
    EXPECT_EQ(host.file->Item(1), host.exit);

    TPCIForm* cards = host.sup->PCIForm();
    cards->CloseButton()->click();
    EXPECT_FALSE(cards->isVisible());
    entry->Click();
    EXPECT_TRUE(cards->isVisible());
    EXPECT_EQ(cards->PCIMemo()->toPlainText(), "No Card Found") << "the same content";
}

TEST(SetupSupporterCards, WithoutAnExactFileItemNoEntryButTheWindow) {
    struct Case {
        QString caption;
        bool withMenu;
    };
    for (const Case& c : {Case{"File", true}, Case{"&file", true}, Case{"&File", false}}) {
        SCOPED_TRACE(c.caption.toStdString() + (c.withMenu ? "" : " without menu"));
        CardsHost host(c.caption, c.withMenu);
        if (host.file) EXPECT_EQ(host.file->Count(), 1);
        ASSERT_NE(host.sup->PCIForm(), nullptr);
        EXPECT_TRUE(host.sup->PCIForm()->isVisible());
    }
}

TEST(SetupSupporterCards, EscPressesClose) {
    CardsHost host;
    TPCIForm* cards = host.sup->PCIForm();
    QApplication::setActiveWindow(cards);
    RunFor(20);
    QTest::keyClick(cards->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(cards->isVisible());
}

}  // namespace
