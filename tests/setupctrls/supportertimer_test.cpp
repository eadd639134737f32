// The support component's timer ticks every 100 ms: counted over about a second of the real
// event loop, against the time that actually passed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cmath>

#include "tests/setupctrls/supporterhost.h"

namespace {

TEST(SupporterTimer, TicksTenTimesASecond) {
    HostForm host;
    int passes = 0;
    host.sup->SetOnBeginCalib([&](QObject*) { ++passes; });
    host.sup->SetOnGetCalibString([](QObject*, quint8, bool& itsAllBad) {
        itsAllBad = false;
        return QStringLiteral("ok");
    });
    QElapsedTimer clock;
    clock.start();
    host.sup->StartCalibration();
    RunFor(1000);
    host.sup->StopCalibration();
    const qint64 elapsed = clock.elapsed();

    // Late ticks keep to their schedule; only a loop held up for longer than the interval
    // loses one. An interval of 70 or 130 ms falls outside.
    const double expected = elapsed / 100.0;
    EXPECT_GE(passes, std::floor(expected * 0.8)) << elapsed << " ms";
    EXPECT_LE(passes, std::ceil(expected * 1.2)) << elapsed << " ms";

    const int stopped = passes;
    RunFor(300);
    EXPECT_EQ(passes, stopped) << "no tick once calibration stopped";
}

}  // namespace
