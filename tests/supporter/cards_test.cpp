// The installed-cards list with the stand-in driver library, whose GetNumCards answers
// BXWDM_CARDS. The library is bound once per process.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>

#include "form.h"
#include "messagebox.h"
#include "setupsupporter.h"

namespace {

// Card 1 answers with an empty text: it is still asked for, but the memo gets no line for it, not
// even a blank one.
TEST(InstalledCards, EmptyTextsAreNotListed) {
    qputenv("BXWDM_CARDS", "3");
    TForm main;
    auto* sup = new TSetupSupporter(&main);
    sup->SetCardNameA("USB-TR16-LX");
    QList<int> asked;
    sup->SetOnGetCardString([&](QObject* sender, int card) {
        EXPECT_EQ(sender, sup);
        asked.append(card);
        return QStringList{"A", "", "C"}.value(card);
    });
    main.show();
    sup->BuildWindows();
    // Each index is asked once, in ascending order.
    EXPECT_EQ(asked, QList<int>({0, 1, 2}));
    EXPECT_EQ(sup->PCIForm()->PCIMemo()->toPlainText(), "A\nC");
    EXPECT_EQ(sup->HeaderLabel()->text(), "USB-TR16-LX Series Settings Program");
}

// The exception passes through BuildWindows to the caller, and what had been done by then stays:
// the card window is shown while the heading is still empty.
TEST(InstalledCards, ErrorFromTheCardHandlerLeavesHeadingUnsetAndHelpUnarmed) {
    qputenv("BXWDM_CARDS", "2");
    TForm main;
    auto* sup = new TSetupSupporter(&main);
    sup->SetOnGetCardString([](QObject*, int) -> QString { throw std::runtime_error("no card"); });
    main.show();
    EXPECT_THROW(sup->BuildWindows(), std::runtime_error);
    EXPECT_TRUE(sup->HeaderLabel()->text().isEmpty());
    EXPECT_TRUE(sup->PCIForm()->isVisible());

    // Timers fire only while events are processed, so the loop runs for 300 ms to give an armed
    // help window time to appear.
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(sup->HelpForm()->isVisible()) << "the help window was not armed";
}

}  // namespace
