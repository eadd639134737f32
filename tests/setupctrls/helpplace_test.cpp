// A window manager may move a window while it is hidden (some move a window they let go by its
// frame). The help window, hidden by the program, is shown again where it was, whatever moves
// the window system made meanwhile: simulated here as Qt receives them, the native window's
// place changed and a spontaneous move event for it.
#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QCoreApplication>
#include <QMoveEvent>
#include <QPushButton>
#include <QWindow>

#include "tests/setupctrls/supporterhost.h"

namespace {

QPoint OuterPlace(const TForm* window) {
    return QPoint(window->Left(), window->Top());
}

// The window system moves the hidden window by this much, as a window manager's move reaches
// Qt: the native window's geometry changes, then Qt delivers a spontaneous move event.
void MovedByTheWindowSystem(QWidget* window, QPoint by) {
    QWindow* native = window->windowHandle();
    const QPoint old = native->position();
    native->setPosition(old + by);
    QMoveEvent moved(old + by, old);
    // Delivered as the window system's: sendEvent would mark it the program's own.
    QSpontaneKeyEvent::setSpontaneous(&moved);
    QCoreApplication::instance()->notify(native, &moved);
}

TEST(HelpPlace, HiddenHelpWindowKeepsItsPlaceWhateverTheWindowManagerDoes) {
    const struct {
        const char* what;
        QList<QPoint> moves;
    } cases[] = {
        {"moved once", {{70, 45}}},
        {"moved twice", {{70, 45}, {-300, 120}}},
        {"moved off the screen", {{-5000, -5000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostForm host;
        host.show();
        host.sup->BuildWindows();
        THelpForm* help = host.sup->HelpForm();
        // Shown by the component itself, so that no showing of its own comes later.
        ASSERT_TRUE(RunLoopUntil([&] { return help->isVisible(); }));
        RunFor(20);
        const QPoint first = OuterPlace(help);

        help->StartButton()->click();
        ASSERT_FALSE(help->isVisible());
        for (const QPoint& by : c.moves) MovedByTheWindowSystem(help, by);
        RunFor(20);
        ASSERT_NE(OuterPlace(help), first) << "Qt took the window system's move";

        help->setVisible(true);
        RunFor(20);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(OuterPlace(help), first);
    }
}

}  // namespace
