// With UseCardNameB the second card name is the card name everywhere the support component uses
// one: headings, help text, the installed-cards window and its File menu entry.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextEdit>

#include "tests/setupctrls/supporterhost.h"
#include "tests/support/qtprinters.h"

namespace {

TEST(CardNameB, NamesEverythingWhenChosen) {
    struct Case {
        int cards;
        QString heading;
    };
    const Case cases[] = {{0, "No CARD-B Series Card Found"},
                          {1, "CARD-B Series Settings Program"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        HostForm host;
        // Name A is set as well, so that the closing check that the help text holds no "CARD-A"
        // shows that the choice of name B replaced it, not just that name A was empty.
        host.sup->SetCardNameA(QStringLiteral("CARD-A"));
        host.sup->SetCardNameB(QStringLiteral("CARD-B"));
        host.sup->SetUseCardNameB(true);
        // The count is read through a reference to the case. That holds because the host is
        // destroyed at the end of each pass, before the loop moves on to the next case.
        host.sup->SetCardSource([&c] { return c.cards; });
        host.sup->SetOnGetCardString([](QObject*, int) { return QStringLiteral("card"); });
        host.show();
        host.sup->BuildWindows();

        EXPECT_EQ(host.sup->HeaderLabel()->text(), c.heading);
        ASSERT_NE(host.sup->PCIForm(), nullptr);
        EXPECT_EQ(host.sup->PCIForm()->Caption(), "CARD-B Cards installed");
        // This stops the test on failure, because the next line reads the item at index 0. The
        // entry under test comes first and one other entry follows it.
        ASSERT_EQ(host.file->Count(), 2);
        EXPECT_EQ(host.file->Item(0)->Caption(), "Display CARD-B Cards Installed");
        const QString help = host.sup->HelpForm()->HelpRich()->toPlainText();
        EXPECT_TRUE(help.startsWith("BREXO CARD-B Series Settings Program\n"));
        EXPECT_TRUE(
            help.contains("To see a list of CARD-B cards installed, click \"Display "
                          "CARD-B Cards Installed\" under the File menu."));
        EXPECT_FALSE(help.contains("CARD-A"));
    }
}

}  // namespace
