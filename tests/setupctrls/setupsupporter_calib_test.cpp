// Calibration passes on the support component's timer, with the message boxes answered.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/application.h"
#include "platform/messagebox.h"
#include "tests/setupctrls/supporterhost.h"

namespace {

// Two displays, each with its memo, its button and a control hidden while calibration runs;
// the memos start with one line per channel except the second, which starts empty.
struct CalibHost : HostForm {
    QPlainTextEdit* memo[2];
    QPushButton* button[2];
    QWidget* hidden[2];
    QStringList log;  // what the handlers saw, in order
    int boxes = 0;
    // Taken from the front, one for each box, so a test lists them in the order it expects the
    // boxes.
    QList<int> answers;  // what the boxes answer, in turn; OK or Cancel when none is left

    CalibHost() {
        for (int i = 0; i < 2; ++i) {
            memo[i] = new QPlainTextEdit(Client());
            button[i] = new QPushButton(QStringLiteral("Start"), Client());
            hidden[i] = new QWidget(Client());
        }
        memo[0]->setPlainText("a\nb\nc\nd");
        // Registers the addresses of the array elements, not the widgets themselves, so the
        // elements are filled in before this call.
        sup->AddCalibDisplay(&memo[0], &button[0], &hidden[0]);
        sup->AddCalibDisplay(&memo[1], &button[1], &hidden[1]);
        sup->SetOnBeginCalib([this](QObject* sender) {
            EXPECT_EQ(sender, sup);
            log << "begin";
        });
        sup->SetOnStartButtonClick(
            [this](QObject* sender) { log << "start " + sender->objectName(); });
        // Stopping is left to this handler: a click on a button reading Stop ends calibration
        // because the handler calls StopCalibration.
        sup->SetOnStopButtonClick([this](QObject*) { sup->StopCalibration(); });
        button[0]->setObjectName("button0");
        SetMessageBoxResponder([this](const QString& text, const QString& caption, unsigned flags) {
            ++boxes;
            log << "box " + caption + ": " + text + " " + QString::number(flags, 16);
            EXPECT_FALSE(sup->Calibrating()) << "the timer is stopped while a box is open";
            // The low four bits of the flags select the button set. A retry box with no answer
            // queued gets Cancel, which ends the calibration, so a test cannot loop on failures by
            // accident; other boxes get OK.
            const bool retryCancel = (flags & 0xF) == MB_RETRYCANCEL;
            if (!answers.isEmpty()) return answers.takeFirst();
            return int(retryCancel ? IDCANCEL : IDOK);
        });
        show();
    }
    // The responder captures this host and is installed globally, so it has to be removed before
    // the host goes.
    ~CalibHost() { SetMessageBoxResponder({}); }

    // A handler that answers channel N with "vN" and gives a usable reading unless failing.
    void AnswerChannels(bool failing) {
        // The flag arrives true for channel 0, and one usable reading clears it for the pass. When
        // failing, the handler leaves it true through the last channel, which leads to the total
        // failure box.
        sup->SetOnGetCalibString([this, failing](QObject*, quint8 channel, bool& itsAllBad) {
            EXPECT_TRUE(itsAllBad || channel > 0) << "set before the first channel";
            log << "channel " + QString::number(channel);
            if (!failing) itsAllBad = false;
            return "v" + QString::number(channel);
        });
    }

    // Compares whole entries, so "begin" does not count a box whose text merely contains that
    // word.
    int Count(const QString& entry) const { return log.count(entry); }
};

// Spelled exactly as the responder logs a box: caption, text, then the flags in hexadecimal. A
// changed default button or icon therefore fails the comparison too.
const QString kTotalFailure =
    "box Total A/D failure: Total A/D failure. The card may not be installed, or it may be "
    "installed at a different base address. " +
    QString::number(
        MB_RETRYCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2 | MB_TOPMOST | MB_SETFOREGROUND, 16);

TEST(SetupSupporterCalibration, PassesAskEveryChannelInOrderAndWriteEveryDisplay) {
    CalibHost host;
    int ownClicks = 0;  // the host's own connection, which the component leaves alone
    QObject::connect(host.button[0], &QPushButton::clicked, [&] { ++ownClicks; });
    host.AnswerChannels(false);
    host.sup->StartCalibration();
    EXPECT_EQ(host.button[0]->text(), "Stop");
    // The second "begin" proves that the first pass has finished, so the order of channels and the
    // memo text can be checked as a whole.
    ASSERT_TRUE(RunLoopUntil([&] { return host.Count("begin") >= 2; }));
    EXPECT_EQ(host.log.mid(0, 6),
              QStringList({"begin", "channel 0", "channel 1", "channel 2", "channel 3", "begin"}));
    EXPECT_TRUE(host.sup->Calibrating());
    EXPECT_EQ(host.memo[0]->toPlainText(),
              "Channel 0\tv0\nChannel 1\tv1\nChannel 2\tv2\nChannel 3\tv3");
    EXPECT_EQ(host.memo[1]->toPlainText(), host.memo[0]->toPlainText()) << "grown to four lines";
    EXPECT_TRUE(host.hidden[0]->isHidden());
    EXPECT_TRUE(host.hidden[1]->isHidden());

    host.button[0]->click();  // Stop
    EXPECT_FALSE(host.sup->Calibrating());
    EXPECT_EQ(host.button[0]->text(), "Start");
    EXPECT_EQ(host.button[1]->text(), "Start");
    // Counted after the stop and compared again after 300 ms of running events, so a timer still
    // ticking would show as an extra pass.
    const int passes = host.Count("begin");
    RunFor(300);
    EXPECT_EQ(host.Count("begin"), passes) << "no pass after the stop";
    // The button reads Start again, so this click reaches the start handler, which only logs. It
    // is also the second click seen by the host's own connection, after the Stop above.
    host.button[0]->click();
    EXPECT_EQ(host.log.last(), "start button0") << "Start handler bound, the button as Sender";
    EXPECT_EQ(host.Count("start button0"), 1);
    EXPECT_EQ(ownClicks, 2);
    EXPECT_EQ(host.boxes, 0);
}

TEST(SetupSupporterCalibration, MissingChannelHandlerEndsCalibration) {
    CalibHost host;
    // No channel handler was set, so the pass logs its beginning and then reports the omission.
    // The wait after the first box shows that no second pass or box follows.
    host.sup->StartCalibration();
    ASSERT_TRUE(RunLoopUntil([&] { return host.boxes > 0; }));
    RunFor(300);
    EXPECT_EQ(
        host.log,
        QStringList(
            {"begin",
             "box OnGetCalibString Not Assigned: Error: calibration begun, "
             "but OnGetCalibString isn't assigned. " +
                 QString::number(MB_OK | MB_ICONEXCLAMATION | MB_TOPMOST | MB_SETFOREGROUND, 16)}));
    EXPECT_FALSE(host.sup->Calibrating());
    EXPECT_EQ(host.button[0]->text(), "Start");
}

TEST(SetupSupporterCalibration, TotalFailureRetryResumesCancelResets) {
    CalibHost host;
    host.AnswerChannels(true);
    // Retry answers the first box and starts a second failing pass; Cancel answers the second box
    // and ends it. That gives two boxes, two beginnings and two readings of channel 3.
    host.answers = {IDRETRY, IDCANCEL};
    host.sup->StartCalibration();
    ASSERT_TRUE(RunLoopUntil([&] { return host.boxes == 2; }));
    // Without this wait the exact counts below would hold even if passes went on after Cancel.
    RunFor(300);
    EXPECT_EQ(host.boxes, 2);
    EXPECT_EQ(host.Count(kTotalFailure), 2);
    EXPECT_EQ(host.Count("begin"), 2) << "Retry ran one more pass, Cancel none";
    EXPECT_EQ(host.Count("channel 3"), 2);
    EXPECT_FALSE(host.sup->Calibrating());
    EXPECT_EQ(host.button[0]->text(), "Start");
    EXPECT_EQ(host.button[1]->text(), "Start");
}

TEST(SetupSupporterCalibration, WithoutChangeButtonsTheButtonsStayAsTheyAre) {
    CalibHost host;
    host.sup->SetChangeButtons(false);
    // Every reading fails and no answer is queued, so the single box gets Cancel and calibration
    // ends by itself. The caption is thus checked both while running and after the reset.
    host.AnswerChannels(true);
    host.button[0]->setText("Mine");
    host.sup->StartCalibration();
    EXPECT_EQ(host.button[0]->text(), "Mine");
    ASSERT_TRUE(RunLoopUntil([&] { return host.boxes == 1; }));
    EXPECT_EQ(host.button[0]->text(), "Mine");
    EXPECT_FALSE(host.sup->Calibrating());
}

TEST(SetupSupporterCalibration, WithoutDisplaysPassesStillAskEveryChannel) {
    // Uses the bare form, so no display is registered and the number of channels cannot come from
    // a memo's lines. It also means that the responder is removed by hand.
    HostForm host;
    QStringList log;
    int boxes = 0;
    SetMessageBoxResponder([&](const QString&, const QString&, unsigned) {
        ++boxes;
        return int(IDCANCEL);
    });
    // Leaves the flag alone, so the one pass ends in the failure box, and Cancel keeps the log at
    // exactly four channels.
    host.sup->SetOnGetCalibString([&](QObject*, quint8 channel, bool&) {
        log << QString::number(channel);
        return QString("x");
    });
    host.show();
    host.sup->StartCalibration();
    ASSERT_TRUE(RunLoopUntil([&] { return boxes == 1; }));
    SetMessageBoxResponder({});
    EXPECT_EQ(log, QStringList({"0", "1", "2", "3"}));
    EXPECT_FALSE(host.sup->Calibrating());
}

// A handler that raises on every pass, a standard error or any other thrown value: one report
// at a time, however long it stays open, and calibration keeps running.
TEST(SetupSupporterCalibration, RaisingHandlerGivesOneReportAtATime) {
    struct Case {
        std::function<void()> raise;
        QString report;
    };
    for (const Case& c :
         {Case{[] { throw std::runtime_error("reading failed"); }, "reading failed"},
          Case{[] { throw 42; }, "Unknown error"}}) {
        HostForm host;
        int passes = 0, reports = 0, open = 0, passesWhileOpen = 0;
        host.sup->SetOnBeginCalib([&](QObject*) {
            ++passes;
            // Counts passes that begin while a report is open. The open report runs its own event
            // loop, in which a live timer would fire.
            if (open) ++passesWhileOpen;
            c.raise();
        });
        SetMessageBoxResponder([&](const QString& text, const QString&, unsigned flags) {
            EXPECT_EQ(text, c.report);
            EXPECT_TRUE(flags & MB_ICONSTOP);
            ++reports;
            ++open;
            RunFor(350);  // the report stays open, with its own loop, for several intervals
            --open;
            return int(IDOK);
        });
        host.show();
        host.sup->StartCalibration();
        // Three reports need at least three passes, so calibration must have resumed after each of
        // the first two was closed.
        ASSERT_TRUE(RunLoopUntil([&] { return reports >= 3; }));
        // The responder refers to locals of this loop, so it is removed before they go out of
        // scope.
        SetMessageBoxResponder({});
        EXPECT_TRUE(host.sup->Calibrating());
        host.sup->StopCalibration();
        EXPECT_EQ(passesWhileOpen, 0);
        // Every pass raises, so each owes one report; the one extra allows for a pass whose report
        // has not been shown yet.
        EXPECT_LE(passes, reports + 1);
    }
}

}  // namespace
