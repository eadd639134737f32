// The Pollix window with a double in place of the USB device library: its settings, the tick's
// text for inputs and errors, the timer that drives it, and its texts in German.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QTranslator>
#include <deque>
#include <vector>

#include "platform/colors.h"
#include "platform/components.h"
#include "platform/errors.h"
#include "platform/timerwindow.h"
#include "platform/windowgeometry.h"
#include "pollix/mainunit.h"
#include "tests/support/offscreen.h"
#include "tests/support/qtprinters.h"

namespace {

// Stands in for DIO_ReadAll: answers from a queue (the last answer repeats), records every call
// with the selector and the input word as it was on entry, and writes the answer's word even
// when the status is an error.
struct FakeLibrary {
    struct Answer {
        std::uint32_t status;
        std::uint16_t word;
    };
    struct Call {
        std::int32_t device;
        std::uint16_t wordOnEntry;
    };
    // Must hold at least one answer before the first call, because front() on an empty deque is
    // undefined.
    std::deque<Answer> answers;
    std::vector<Call> calls;

    // The returned function captures this, so the FakeLibrary must outlive the form that calls it
    // and stay at the same address. The tests declare it before the form, so it is destroyed after
    // it.
    TDIOReadAll Function() {
        return [this](std::int32_t device, std::uint16_t* inputs) -> std::uint32_t {
            // Recorded before the answer is written, otherwise wordOnEntry would hold the answer's
            // word instead of what the form passed in.
            calls.push_back({device, *inputs});
            // A copy, since pop_front would leave a reference dangling.
            const Answer answer = answers.front();
            if (answers.size() > 1) answers.pop_front();
            *inputs = answer.word;
            return answer.status;
        };
    }
};

// 0x8001 is bit 15 plus bit 0. Bit 15 is the leftmost digit and bit 0 the rightmost, with fourteen
// zeros between them.
const QString kBits8001 = QStringLiteral("input 15 on left\r\n1000000000000001");

TEST(PollixForm1, TicksShowTheInputsOrTheErrorAndEachReplacesTheLast) {
    struct Case {
        const char* name;
        std::vector<FakeLibrary::Answer> answers;
        // The number of captions sets the number of ticks in a case.
        std::vector<QString> captions;  // after each tick
    };
    // The error cases carry words such as 0x8001 and 0xFFFF that must not reach the caption. The
    // two large statuses have the top bit set: read as signed, 0xFFFFFFFF would show as -1 instead
    // of 4294967295.
    const std::vector<Case> cases = {
        {"inputs 15 and 0 on", {{0, 0x8001}}, {kBits8001}},
        {"all inputs on", {{0, 0xFFFF}}, {"input 15 on left\r\n1111111111111111"}},
        {"status 1", {{1, 0x8001}}, {"Error 1 from DIO_ReadAll."}},
        {"status with all 32 bits set, never negative",
         {{0xFFFFFFFF, 0}},
         {"Error 4294967295 from DIO_ReadAll."}},
        {"error, then success, then error",
         {{7, 0}, {0, 0x8001}, {0x80000000, 0xFFFF}},
         {"Error 7 from DIO_ReadAll.", kBits8001, "Error 2147483648 from DIO_ReadAll."}},
        {"inputs change between ticks",
         {{0, 0x8001}, {0, 0x0000}},
         {kBits8001, "input 15 on left\r\n0000000000000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLibrary library;
        library.answers.assign(c.answers.begin(), c.answers.end());
        TForm1 form(library.Function());
        for (const QString& caption : c.captions) {
            // The handler is called directly and no event loop runs here, so the form's own timer
            // adds no readings and the call count below is exact.
            form.PollTimeTimer(form.PollTime);
            EXPECT_EQ(form.MainLabel->Caption(), caption);
        }
        ASSERT_EQ(library.calls.size(), c.captions.size());
    }
}

TEST(PollixForm1, EveryCallGetsSelectorMinus3AndAZeroedWord) {
    FakeLibrary library;
    // The answers leave nonzero words behind, one of them with an error status, so a word carried
    // over from one tick to the next would show up as a nonzero wordOnEntry. The fifth tick gets
    // the fourth answer again.
    library.answers = {{0, 0xFFFF}, {3, 0x1234}, {0, 0x8001}, {0, 0xFFFF}};
    TForm1 form(library.Function());
    for (int tick = 0; tick < 5; ++tick) form.PollTimeTimer(form.PollTime);
    ASSERT_EQ(library.calls.size(), 5u);
    for (const FakeLibrary::Call& call : library.calls) {
        EXPECT_EQ(call.device, -3);
        EXPECT_EQ(call.wordOnEntry, 0);
    }
}

TEST(PollixForm1, WindowSettingsAsDesigned) {
    FakeLibrary library;
    // Needed although this test makes no tick itself: should the timer fire while the window is
    // shown and painted, the double must have an answer to give.
    library.answers = {{0, 0}};
    TForm1 form(library.Function());

    EXPECT_EQ(QString(form.metaObject()->className()), "TForm1");
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.Caption(), "Pollix");
    EXPECT_EQ(form.Color(), clBtnFace);
    EXPECT_EQ(form.Client()->palette().color(QPalette::Window), ToQColor(clBtnFace));
    EXPECT_EQ(form.font().family(), "MS Sans Serif");
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.MainLabel->font().pixelSize(), 11);

    // Components in creation order, all owned by the window.
    const QList<QObject*> owned = OwnedComponents(&form);
    // Stops the test on a wrong count, as the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(owned.size(), 3);
    EXPECT_EQ(owned[0], form.MainLabel);
    EXPECT_EQ(owned[1], form.Label1);
    EXPECT_EQ(owned[2], form.PollTime);
    EXPECT_EQ(form.MainLabel->objectName(), "MainLabel");
    EXPECT_EQ(form.Label1->objectName(), "Label1");
    EXPECT_EQ(form.PollTime->objectName(), "PollTime");

    EXPECT_EQ(form.Label1->Caption(), "USB-TR16-LX inputs shown below");
    EXPECT_EQ(form.MainLabel->Caption(), "");
    EXPECT_EQ(form.Label1->alignment(), Qt::AlignCenter);
    EXPECT_EQ(form.MainLabel->alignment(), Qt::AlignCenter);
    EXPECT_EQ(form.Label1->textFormat(), Qt::PlainText);
    EXPECT_EQ(form.MainLabel->textFormat(), Qt::PlainText);
    EXPECT_FALSE(form.Label1->AutoSize());
    EXPECT_FALSE(form.MainLabel->AutoSize());
    EXPECT_EQ(form.PollTime->Interval(), 100);
    EXPECT_TRUE(form.PollTime->Enabled());
    EXPECT_TRUE(form.PollTime->Running());

    // Outer geometry once shown, with the offscreen platform's frame.
    form.Show();
    PaintNow(&form);
    // With an empty frame the outer and client sizes would be equal, and the checks below could
    // not tell one from the other.
    EXPECT_FALSE(FrameMargins(&form).isNull());
    EXPECT_EQ(form.Left(), 194);
    EXPECT_EQ(form.Top(), 128);
    EXPECT_EQ(form.Width(), 256);
    EXPECT_EQ(form.Height(), 278);

    // Label1 a 41-pixel strip at the top, MainLabel the rest of the client area.
    const QSize client = form.ClientSize();
    EXPECT_EQ(client, ClientSizeForOuter(&form, QSize(256, 278)));
    EXPECT_EQ(form.Label1->geometry(), QRect(0, 0, client.width(), 41));
    EXPECT_EQ(form.MainLabel->geometry(), QRect(0, 41, client.width(), client.height() - 41));

    // The labels follow a resize of the window.
    form.SetWidth(300);
    form.SetHeight(400);
    PaintNow(&form);
    // Read again because the client area changes with the outer size. Label1 keeps its 41 pixels
    // and MainLabel takes up the change in height.
    const QSize resized = form.ClientSize();
    EXPECT_EQ(form.Label1->geometry(), QRect(0, 0, resized.width(), 41));
    EXPECT_EQ(form.MainLabel->geometry(), QRect(0, 41, resized.width(), resized.height() - 41));
}

// The bounding box of the pixels of an image that differ from its top-left pixel.
QRect InkBox(const QImage& image) {
    // The image must not be empty, and its top-left pixel must be background, not text.
    const QRgb background = image.pixel(0, 0);
    // Starts as a null rectangle, which a union ignores, so an image of one colour gives an
    // invalid box. Differing pixels at (3, 2) and (7, 5) give QRect(3, 2, 5, 4).
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(PollixForm1, TheInputsShowAsTwoCentredLines) {
    FakeLibrary library;
    library.answers = {{0, 0x8001}};
    TForm1 form(library.Function());
    form.Show();
    form.PollTimeTimer(form.PollTime);
    PaintNow(&form);

    const QImage image = form.MainLabel->grab().toImage();
    const QRect ink = InkBox(image);
    ASSERT_TRUE(ink.isValid());
    const int lineHeight = form.MainLabel->fontMetrics().height();
    // With a line height of 13 the ink must be taller than 19 and shorter than 39 pixels, which
    // rules out a single line as well as three full ones.
    EXPECT_GT(ink.height(), lineHeight + lineHeight / 2) << "two lines";
    EXPECT_LT(ink.height(), 3 * lineHeight) << "two lines";
    // A few pixels of tolerance, because the ink depends on the shapes of the glyphs and is not
    // exactly centred within its lines.
    EXPECT_NEAR(ink.center().x(), image.width() / 2, 3);
    EXPECT_NEAR(ink.center().y(), image.height() / 2, 3);
}

TEST(PollixForm1, TheTimerReadsTenTimesASecondFromCreationAndErrorsDoNotStopIt) {
    FakeLibrary library;
    library.answers = {{2, 0}, {2, 0}, {0, 0x8001}};
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> callTimes;
    const TDIOReadAll recorded = library.Function();
    TForm1 form([&](std::int32_t device, std::uint16_t* inputs) {
        // The clock starts before the form is built, so the first time includes the construction.
        callTimes.push_back(clock.elapsed());
        return recorded(device, inputs);
    });
    // Building the form does not read the inputs; the first reading waits for the timer.
    EXPECT_TRUE(library.calls.empty());
    EXPECT_EQ(form.MainLabel->Caption(), "");

    // qWaitFor runs the event loop, which lets the timer fire. The first two answers are the same
    // error, so a second tick before the caption is checked would not change it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return library.calls.size() >= 1; }, 2000));
    EXPECT_EQ(form.MainLabel->Caption(), "Error 2 from DIO_ReadAll.");
    // Five calls lie beyond both errors, and from the third on the answer repeats, so the caption
    // is the same however many ticks have passed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return library.calls.size() >= 5; }, 3000));
    EXPECT_EQ(form.MainLabel->Caption(), kBits8001);

    // About 100 ms apart, the first about 100 ms after creation (coarse timers may be 5 % early).
    ASSERT_GE(callTimes.size(), 5u);
    EXPECT_GE(callTimes[0], 90);
    // Five calls span four intervals, so at least 360 ms. There is no upper bound, since a busy
    // machine may delay a timer.
    EXPECT_GE(callTimes[4] - callTimes[0], 4 * 90);
}

TEST(PollixForm1, ARefusedTimerIsThePlatformsOutOfResourcesError) {
    SetWindowTimersRefused(true);
    try {
        TForm1 form([](std::int32_t, std::uint16_t*) { return 0u; });
        // Reached when the constructor does not throw; without it the test would pass silently.
        ADD_FAILURE() << "no error";
    } catch (const EOutOfResources& error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
    // Set back so that forms built by later tests get their timers.
    SetWindowTimersRefused(false);
}

// With the German catalogue installed, as the application object installs it for a German user:
// the window's texts and its errors in the catalogue's words, the digits as they are.
TEST(PollixForm1, ItsTextsComeFromTheUsersCatalogue) {
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/translations/usbtr16_de.qm")));
    // Installed before the form is built, so that its caption and label are already German when
    // first checked.
    QCoreApplication::installTranslator(&german);
    // Expected texts are taken from the catalogue itself, not written out here. A missing entry
    // comes back empty and is reported by its source text.
    const auto translated = [&german](const char* context, const char* text) {
        const QString translation = german.translate(context, text);
        EXPECT_FALSE(translation.isEmpty()) << "no translation of " << text;
        return translation;
    };
    FakeLibrary library;
    library.answers = {{0, 0x8001}, {7, 0}};
    TForm1 form(library.Function());
    EXPECT_EQ(form.Caption(), translated("TForm1", "Pollix"));
    EXPECT_EQ(form.Label1->Caption(), translated("TForm1", "USB-TR16-LX inputs shown below"));
    form.PollTimeTimer(form.PollTime);
    EXPECT_EQ(form.MainLabel->Caption(),
              translated("Pollix", "input 15 on left") + "\r\n1000000000000001");
    form.PollTimeTimer(form.PollTime);
    // The number goes in after the translation, so the German text must keep the %1 placeholder.
    EXPECT_EQ(form.MainLabel->Caption(), translated("Pollix", "Error %1 from DIO_ReadAll.").arg(7));

    SetWindowTimersRefused(true);
    try {
        TForm1 refused([](std::int32_t, std::uint16_t*) { return 0u; });
        ADD_FAILURE() << "no error";
    } catch (const EOutOfResources& error) {
        // what() returns bytes, decoded here in the local encoding so that non-ASCII letters
        // compare correctly.
        EXPECT_EQ(QString::fromLocal8Bit(error.what()),
                  translated("TTimerWindow", "Not enough timers available"));
    }
    SetWindowTimersRefused(false);
    // Tests that run later in the same process compare with the English texts.
    QCoreApplication::removeTranslator(&german);
}

}  // namespace
