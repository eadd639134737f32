// A seeded random walk over the settings program's main window, checking after every step the
// rules between highlights, popups, menu entries and power controls.
//
// BXO_WALK_SEED and BXO_WALK_STEPS choose another walk or a longer one, e.g.
//   BXO_WALK_SEED=7 BXO_WALK_STEPS=200000 build/bin/settings_tests --gtest_filter=MainWindowWalk.*
// A failure names its seed and step and lists the steps that led to it; the same seed and step
// count walk the same way again.
#include <gtest/gtest.h>

#include <iostream>

#include "settings/template.h"
#include "tests/settings/boardwalk.h"
#include "tests/settings/startedform.h"
#include "tests/settings/walkinvariants.h"
#include "tests/support/eventloop.h"
#include "tests/support/offscreen.h"

namespace {

constexpr quint64 kDefaultSeed = 20261216;
constexpr quint64 kDefaultSteps = 5000;
// The steps a failure report lists, the last ones before it.
constexpr int kReportedSteps = 60;

quint64 EnvNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

std::string Report(quint64 seed, int step, const QString& broken, const QStringList& trace) {
    QString text = QStringLiteral("seed %1, step %2: %3\n").arg(seed).arg(step).arg(broken);
    text += QStringLiteral("BXO_WALK_SEED=%1 BXO_WALK_STEPS=%2 walks there again.\n")
                .arg(seed)
                .arg(step);
    const int first = std::max(0, int(trace.size()) - kReportedSteps);
    if (first > 0) text += QStringLiteral("  ... %1 earlier steps\n").arg(first);
    for (int i = first; i < trace.size(); ++i)
        text += QStringLiteral("  %1: %2\n").arg(i + 1).arg(trace[i]);
    return text.toStdString();
}

// The offscreen platform says at every popup shown again that it cannot raise windows, which
// the walk's own stacking stands in for; thousands of those lines would bury a failure.
class QuietRaise {
public:
    QuietRaise() { previous_ = qInstallMessageHandler(Drop); }
    ~QuietRaise() { qInstallMessageHandler(previous_); }

private:
    static void Drop(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.startsWith(QLatin1String("This plugin does not support")))
            previous_(type, context, text);
    }
    static inline QtMessageHandler previous_ = nullptr;
};

TEST(MainWindowWalk, KeepsItsRulesAtEveryStep) {
    const QuietRaise quiet;
    const quint64 seed = EnvNumber("BXO_WALK_SEED", kDefaultSeed);
    const int steps = int(EnvNumber("BXO_WALK_STEPS", kDefaultSteps));

    TMainForm form;
    ASSERT_TRUE(StartAsAtStartUp(form));
    BoardWalk walk(form, seed);
    ASSERT_EQ(BrokenInvariant(form, walk.ActiveWindow()).toStdString(), "")
        << "before the first step";

    QStringList trace;
    for (int step = 1; step <= steps; ++step) {
        trace << walk.Step();
        const QString broken = BrokenInvariant(form, walk.ActiveWindow());
        if (!broken.isEmpty()) FAIL() << Report(seed, step, broken, trace);
    }

    const WalkCounts& counts = walk.Counts();
    std::cout << "seed " << seed << ", " << steps << " steps: " << counts.popupsOpened
              << " popups opened, " << counts.pinnedByMovingIn << " pinned by moving in, "
              << counts.closedByLeaving << " closed by leaving, " << counts.checkMarksSet
              << " check marks set, " << counts.checkMarksCleared << " cleared, "
              << counts.jumperMoves << " jumper moves, " << counts.helpStarts
              << " starts from the help window, " << counts.entriesPressedInOpenMenu
              << " entries pressed in an open menu\n";
    if (steps < int(kDefaultSteps)) return;
    // A walk that no longer reaches these transitions would check little.
    EXPECT_GT(counts.popupsOpened, 0);
    EXPECT_GT(counts.pinnedByMovingIn, 0);
    EXPECT_GT(counts.closedByLeaving, 0);
    EXPECT_GT(counts.checkMarksSet, 0);
    EXPECT_GT(counts.checkMarksCleared, 0);
    EXPECT_GT(counts.jumperMoves, 0);
    EXPECT_GT(counts.helpStarts, 0);
    EXPECT_GT(counts.entriesPressedInOpenMenu, 0);
}

}  // namespace
