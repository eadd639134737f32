// The application's idle event: when it comes, how often, and what Done does.
#include <gtest/gtest.h>

#include <signal.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/idle.h"
#include "platform/messagebox.h"
#include "tests/support/eventloop.h"
#include "tests/support/paintcounter.h"

namespace {

// Calls back at each event of a type the object receives.
class WatchEvents : public QObject {
public:
    WatchEvents(QObject* object, QEvent::Type type, std::function<void()> seen)
        : type_(type), seen_(std::move(seen)) {
        object->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) seen_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

TEST(ApplicationIdle, FirstIdleComesAfterAWindowWasShownAndPainted) {
    int calls = 0, paintsAtFirstCall = -1;
    QWidget window;
    PaintCounter painted(&window);
    SetApplicationOnIdle([&](QObject* sender, bool& done) {
        EXPECT_EQ(sender, QCoreApplication::instance());
        EXPECT_TRUE(done);
        if (calls++ == 0) paintsAtFirstCall = painted.paints;
    });
    RunFor(100);
    EXPECT_EQ(calls, 0) << "no window on the screen yet";

    window.show();
    RunFor(100);
    EXPECT_GE(calls, 1);
    EXPECT_GE(paintsAtFirstCall, 1);

    // Done left true: the next call waits for further events.
    const int before = calls;
    RunFor(100);
    EXPECT_LE(calls - before, 1) << "no calls while nothing happens";
    QTimer::singleShot(10, [] {});
    RunFor(50);
    EXPECT_GE(calls - before, 1) << "an event, then the queue runs empty again";
    SetApplicationOnIdle({});
}

TEST(ApplicationIdle, NotDoneIsCalledAgainAndAHandlerCanRemoveItself) {
    QWidget window;
    window.show();
    int calls = 0;
    SetApplicationOnIdle([&](QObject*, bool& done) {
        done = ++calls >= 5;
        if (calls == 5) SetApplicationOnIdle({});
    });
    RunFor(100);
    EXPECT_EQ(calls, 5) << "called again without further events until done, then removed";
    EXPECT_FALSE(ApplicationOnIdle());
}

TEST(ApplicationIdle, ErrorGoesToTheStandardReport) {
    QStringList reports;
    SetMessageBoxResponder([&](const QString& text, const QString&, unsigned) {
        reports << text;
        return int(IDOK);
    });
    QWidget window;
    window.show();
    SetApplicationOnIdle([](QObject*, bool&) {
        SetApplicationOnIdle({});
        throw std::runtime_error("idle failed");
    });
    RunFor(100);
    SetMessageBoxResponder({});
    EXPECT_EQ(reports, QStringList{"idle failed"});
}

// A tiling compositor maps a window at the window's own size, then gives it its tile: the frame
// the user sees first is the one at the tile's size, and the first idle moment comes after it.
// Runs in a headless sway (tests/e2e/wayland_idle.sh).
TEST(ApplicationIdleOnWayland, FirstIdleComesAfterTheFrameAtTheCompositorsSize) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        GTEST_SKIP() << "needs a tiling Wayland compositor";
    QWidget window;
    const QSize own(300, 200);
    window.resize(own);
    QList<QSize> painted;
    WatchEvents paints(&window, QEvent::Paint, [&] { painted << window.size(); });
    QSize atFirstIdle;
    QList<QSize> paintedByFirstIdle;
    SetApplicationOnIdle([&](QObject*, bool&) {
        SetApplicationOnIdle({});
        atFirstIdle = window.size();
        paintedByFirstIdle = painted;
    });
    window.showMaximized();
    ASSERT_TRUE(RunLoopUntil([&] { return atFirstIdle.isValid(); }));
    RunFor(300);  // any later size the compositor gives
    EXPECT_NE(atFirstIdle, own);
    EXPECT_EQ(atFirstIdle, window.size());
    // Waiting for the compositor's frame paints nothing of its own: a frame at the window's
    // own size that the compositor never shows costs a whole window of fresh memory.
    EXPECT_EQ(paintedByFirstIdle, (QList<QSize>{own, atFirstIdle}));
}

// The compositor is stopped as the window paints its frame at the tile's size, for longer than
// the window waits for that frame's callback: the window is unexposed until the callback comes.
// The first idle moment still comes, once it has. Runs in a headless sway whose process the
// script names (BXO_TEST_COMPOSITOR_PID).
TEST(ApplicationIdleOnWayland, FirstIdleComesWhenTheCompositorIsLateWithTheFrame) {
    const pid_t compositor = qEnvironmentVariableIntValue("BXO_TEST_COMPOSITOR_PID");
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || compositor <= 0)
        GTEST_SKIP() << "needs a tiling Wayland compositor that the test may stop";
    QWidget window;
    const QSize own(300, 200);
    window.resize(own);
    bool stopped = false, unexposed = false, idle = false;
    WatchEvents paints(&window, QEvent::Paint, [&] {
        if (stopped || window.size() == own) return;
        stopped = kill(compositor, SIGSTOP) == 0;
        QTimer::singleShot(500, [compositor] { kill(compositor, SIGCONT); });
    });
    SetApplicationOnIdle([&](QObject*, bool&) {
        SetApplicationOnIdle({});
        idle = true;
    });
    window.showMaximized();
    WatchEvents exposures(window.windowHandle(), QEvent::Expose,
                          [&] { unexposed |= !window.windowHandle()->isExposed(); });
    const bool cameIdle = RunLoopUntil([&] { return idle; });
    kill(compositor, SIGCONT);
    ASSERT_TRUE(stopped);
    ASSERT_TRUE(unexposed) << "the window never waited for the compositor";
    EXPECT_TRUE(cameIdle);
}

}  // namespace
