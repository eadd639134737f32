// The timer component: when its window timer runs, what it raises, and a refused timer.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/timer.h"
#include "platform/timerwindow.h"
#include "tests/support/eventloop.h"

namespace {

// Three conditions must hold at once: enabled, an interval above zero and a handler. The test
// takes away one at a time, whichever setter is concerned, and Running() must follow at once.
TEST(Timer, RunsOnlyWhileEnabledWithAnIntervalAndAHandler) {
    QObject owner;
    auto* timer = new TTimer(&owner);
    EXPECT_EQ(timer->Interval(), 1000);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_FALSE(timer->Running()) << "no handler yet";
    timer->SetOnTimer([](QObject*) {});
    EXPECT_TRUE(timer->Running());
    timer->SetInterval(0);
    EXPECT_FALSE(timer->Running());
    timer->SetInterval(50);
    EXPECT_TRUE(timer->Running());
    timer->SetEnabled(false);
    EXPECT_FALSE(timer->Running());
    // Enabled again first, so that the missing handler alone explains the stop that follows.
    timer->SetEnabled(true);
    timer->SetOnTimer({});
    EXPECT_FALSE(timer->Running());
}

TEST(Timer, RaisesOnTimerWithItselfAsSender) {
    TTimer timer(nullptr);
    QList<QObject*> senders;
    timer.SetInterval(20);
    timer.SetOnTimer([&](QObject* sender) { senders.append(sender); });
    ASSERT_TRUE(RunLoopUntil([&] { return senders.size() >= 3; }));
    for (QObject* sender : senders) EXPECT_EQ(sender, &timer);
    timer.SetEnabled(false);
    // The count is taken after the timer is disabled. The 100 ms that follow would hold about five
    // ticks at 20 ms.
    const qsizetype ticks = senders.size();
    RunFor(100);
    EXPECT_EQ(senders.size(), ticks) << "no tick once disabled";
}

TEST(Timer, ARefusedTimerIsOutOfResources) {
    TTimer timer(nullptr);
    SetWindowTimersRefused(true);
    try {
        // A new timer is enabled with an interval already, so setting the handler is the step that
        // asks for a window timer and meets the refusal.
        timer.SetOnTimer([](QObject*) {});
        ADD_FAILURE() << "no error raised";
    } catch (const EOutOfResources& error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
    // The refusal is switched by a free function and not on this timer, so it is lifted here
    // before other tests need window timers.
    SetWindowTimersRefused(false);
    EXPECT_FALSE(timer.Running());
}

}  // namespace
