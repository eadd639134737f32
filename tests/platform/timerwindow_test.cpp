// The hidden timer window: ticks as timer messages, restarts, refusal, other messages.
#include <gtest/gtest.h>

#include <QTimer>

#include "platform/timerwindow.h"
#include "tests/support/eventloop.h"

namespace {

TEST(TimerWindow, TicksArriveAsTimerMessagesWithTheIdentifier) {
    QList<quintptr> ticks;
    TTimerWindow window([&](WindowMessage& message) {
        if (message.Msg == WM_TIMER) ticks.append(message.WParam);
    });
    ASSERT_TRUE(window.SetTimer(1, 20));
    ASSERT_TRUE(window.SetTimer(7, 20));
    // Both timers have the same 20 ms interval, so only the identifier in WParam tells their ticks
    // apart.
    RunFor(150);
    EXPECT_TRUE(ticks.contains(1));
    EXPECT_TRUE(ticks.contains(7));
    EXPECT_TRUE(window.KillTimer(7));
    EXPECT_FALSE(window.KillTimer(7));
    // Earlier ticks of 7 are dropped, so the checks see only what comes after it was stopped,
    // while 1 must go on ticking.
    ticks.clear();
    RunFor(100);
    EXPECT_FALSE(ticks.isEmpty());
    EXPECT_FALSE(ticks.contains(7));
}

TEST(TimerWindow, RestartBeginsAFreshInterval) {
    int ticks = 0;
    TTimerWindow window([&](WindowMessage&) { ++ticks; });
    window.SetTimer(1, 1000);
    // Restarted every 150 ms, a one-second timer never falls due, though 1.2 s pass.
    for (int i = 0; i < 8; ++i) {
        RunFor(150);
        // Setting a running identifier replaces its timer. Otherwise the first one would tick in
        // the seventh round, at about 1,050 ms.
        window.SetTimer(1, 1000);
    }
    EXPECT_EQ(ticks, 0);
}

TEST(TimerWindow, RefusedTimersAndOtherMessages) {
    WindowMessage* seen = nullptr;
    TTimerWindow window([&](WindowMessage& message) {
        seen = &message;
        message.Result = 42;
    });
    SetWindowTimersRefused(true);
    EXPECT_FALSE(window.SetTimer(1, 10));
    SetWindowTimersRefused(false);
    EXPECT_FALSE(window.TimerRunning(1));
    // The refusal is lifted by now, so this failure comes from the negative interval.
    EXPECT_FALSE(window.SetTimer(1, -5)) << "the toolkit's own refusal";

    // The window's handler also gets messages that are not WM_TIMER, and its Result travels back
    // to the sender.
    EXPECT_EQ(SendWindowMessage(&window, WM_USER + 1, 3, 4), 42);
    EXPECT_NE(seen, nullptr);
}

}  // namespace
