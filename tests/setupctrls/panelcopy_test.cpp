// The popup copies its panel's text and memo height once, when it is built: later writes to the
// panel change neither the memo nor the popup's size, also when the popup is shown again.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "platform/windowgeometry.h"
#include "tests/setupctrls/boardfixture.h"

namespace {

TEST(PanelCopy, LinesAndMemoHeightWrittenLaterLeaveThePopupAsBuilt) {
    BoardWindow window;
    TRadioPanel* panel = window.Panel(QRect(10, 400, 200, 40), {"First line", "", "Third line"});
    TPopupForm* popup = window.OpenWith(panel);
    ASSERT_NE(popup, nullptr);
    QPlainTextEdit* memo = popup->StatusMemo();
    const QRect memoBounds = memo->geometry();
    const QSize client = popup->ClientSize();
    const QSize outer = OuterSize(popup);
    ASSERT_EQ(memoBounds.height(), 58);
    ASSERT_EQ(memo->toPlainText(), "First line\n\nThird line");

    auto expectAsBuilt = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(memo->toPlainText(), "First line\n\nThird line");
        EXPECT_EQ(memo->geometry(), memoBounds);
        EXPECT_EQ(popup->ClientSize(), client);
        EXPECT_EQ(OuterSize(popup), outer);
        EXPECT_EQ(panel->PopupMemo(), memo);
    };

    panel->SetLines({"Written while shown"});
    panel->SetMemoHeight(120);
    PaintNow(popup);
    expectAsBuilt("while shown");

    popup->Close();
    panel->SetLines({"Written while hidden", "second"});
    panel->SetMemoHeight(20);
    // The highlight that opened the popup owns it.
    auto* highlight = qobject_cast<TBoardHighlight*>(popup->parent());
    ASSERT_NE(highlight, nullptr);
    highlight->MouseEnter(0);
    ASSERT_TRUE(popup->isVisible());
    PaintNow(popup);
    expectAsBuilt("shown again");
    EXPECT_EQ(panel->Lines(), (QStringList{"Written while hidden", "second"}));
    EXPECT_EQ(panel->MemoHeight(), 20);
}

}  // namespace
