#pragma once

#include <functional>

// A real event loop waits for events and so has idle moments, which the application's idle
// event needs; QTest::qWaitFor only processes what is queued and never waits, so it has none.

// Runs a real event loop for a while.
void RunFor(int milliseconds);

// Runs a real event loop until the condition holds or the time is up; answers the condition.
bool RunLoopUntil(const std::function<bool()>& condition, int timeoutMs = 5000);
