// The help window scaled to the screen; CTest runs this once per screen size.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>

#include "platform/form.h"
#include "setupctrls/setupsupporter.h"

TEST(HelpWindowScale, ClientAreaFollowsTheScreen) {
    // Both sides grow with the screen's width over 800, and its height plays no part: 1280 / 800 =
    // 1.6 gives 305 * 1.6 = 488 and 138 * 1.6 = 220.8, rounded to 221.
    const QMap<QString, QSize> expected = {{"800x600", {305, 138}},
                                           {"1024x768", {390, 177}},
                                           {"1280x1024", {488, 221}},
                                           {"1920x1080", {732, 331}}};
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QString key = QString("%1x%2").arg(screen.width()).arg(screen.height());
    // Stops on a screen size outside the table, where the lookup below would add an invalid QSize.
    ASSERT_TRUE(expected.contains(key)) << key.toStdString();

    TForm main;
    auto* sup = new TSetupSupporter(&main);
    main.show();
    sup->BuildWindows();
    THelpForm* help = sup->HelpForm();
    help->show();
    const QSize client = expected[key];
    EXPECT_EQ(help->ClientSize(), client);
    // On an 800x600 screen this is 138 - 65 = 73 pixels high.
    EXPECT_EQ(help->HelpRich()->geometry(), QRect(0, 24, client.width(), client.height() - 65))
        << "stretched with the window";
}
