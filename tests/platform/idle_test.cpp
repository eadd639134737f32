// The application's idle event: when it comes, how often, and what Done does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "platform/idle.h"
#include "platform/messagebox.h"
#include "tests/support/eventloop.h"
#include "tests/support/paintcounter.h"

namespace {

// The sizes at which a widget is painted, in order.
class PaintSizes : public QObject {
public:
    explicit PaintSizes(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    QList<QSize> sizes;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) sizes << widget_->size();
        return false;
    }

private:
    QWidget* widget_;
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
    PaintSizes painted(&window);
    QSize atFirstIdle;
    QList<QSize> paintedByFirstIdle;
    SetApplicationOnIdle([&](QObject*, bool&) {
        SetApplicationOnIdle({});
        atFirstIdle = window.size();
        paintedByFirstIdle = painted.sizes;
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

}  // namespace
