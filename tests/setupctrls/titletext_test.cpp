#include <gtest/gtest.h>

#include "setupctrls/titletext.h"
#include "tests/support/qtprinters.h"

TEST(TitleText, PopupCaptionIsTheTitleWithoutItsKey) {
    const struct {
        QString title;
        QString caption;
    } cases[] = {
        {"&USB Connector", "USB Connector"},
        {"A&&B", "AB"},
        {"LED", "LED"},
        {QString::fromUtf8("文件(&F)"), QString::fromUtf8("文件")},
        {QString::fromUtf8("USB 接口 （&U）"), QString::fromUtf8("USB 接口")},
        {"Ports (&P)", "Ports"},
        // Only a bracketed key at the end is the menu's; elsewhere brackets are the title's.
        {"(&X) first", "(X) first"},
        {"Pins (&&)", "Pins ()"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveAmpersands(c.title), c.caption) << c.title.toStdString();
}
