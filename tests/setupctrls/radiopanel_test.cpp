/*
 * Exercises the panel through its setters, its property names and the pixels it paints. The plain
 * tests build a panel of their own, change one aspect and read it back; the fixture tests share a
 * popup that owns one panel and is resized to see whether the panel follows. What the popup cases
 * turn on is order: anchors given before hosting are only remembered, while anchors given
 * afterwards act on the next resize. The last tests cover ownership: lines are copied in, and the
 * memo is only pointed at.
 */
#include "setupctrls/radiopanel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <memory>

#include "platform/anchors.h"
#include "tests/support/offscreen.h"

using namespace Controls;

namespace {

// Every pixel of the image that differs from the colour, as "x,y" for the failure message.
QString PixelsOtherThan(const QImage& image, const QColor& color) {
    // Stops at five entries, so an image that is wrong throughout still gives a short message. An
    // empty string means that every pixel matched.
    QStringList found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != color.rgb() && found.size() < 5)
                found << QStringLiteral("%1,%2").arg(x).arg(y);
    return found.join(' ');
}

TEST(RadioPanelTest, NewPanelDefaults) {
    TRadioPanel panel;
    EXPECT_FALSE(panel.Visible());
    EXPECT_EQ(panel.size(), QSize(194, 100));
    EXPECT_EQ(panel.BevelOuter(), bvNone);
    EXPECT_EQ(panel.BevelInner(), bvNone);
    EXPECT_TRUE(panel.Lines().isEmpty());
    EXPECT_EQ(panel.MemoHeight(), 58);
    EXPECT_EQ(panel.FinalAnchors(), akLeft | akTop);
    EXPECT_EQ(Anchors(&panel), akLeft | akTop);
    EXPECT_FALSE(panel.RadioEnabled());
    EXPECT_FALSE(panel.Hosted());
    EXPECT_EQ(panel.PopupMemo(), nullptr);
    EXPECT_EQ(panel.Color(), clBtnFace);
}

// A description creates the panel without a parent and then places it on the shown window.
TEST(RadioPanelTest, StaysHiddenOnItsAuthoredWindow) {
    // The window is shown first because Qt leaves a child hidden when it is added to a window
    // already on screen; only the later write of Visible may reveal the panel.
    QWidget window;
    window.resize(400, 300);
    window.show();
    auto* panel = new TRadioPanel(nullptr);
    panel->setParent(&window);
    panel->move(10, 20);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->Visible());
    panel->setProperty("Visible", true);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->Visible());
}

// Guards the names the board descriptions write.
TEST(RadioPanelTest, PublishedPropertiesAreWritableByName) {
    TRadioPanel panel;
    const std::pair<const char*, QVariant> settings[] = {
        {"RadioEnabled", true},
        {"Lines", QStringList{"a", "b"}},
        {"MemoHeight", 80},
        {"FinalAnchors", QVariant::fromValue(TAnchors(akLeft | akRight))},
        {"OnRadioChange", QVariant::fromValue(TNotifyEvent([](QObject*) {}))},
        {"OnActivate", QVariant::fromValue(TNotifyEvent([](QObject*) {}))},
        {"OnDeactivate", QVariant::fromValue(TNotifyEvent([](QObject*) {}))},
        {"Visible", false},
        {"BevelOuter", QVariant::fromValue(bvRaised)},
        {"BevelInner", QVariant::fromValue(bvLowered)},
        {"BevelWidth", 2},
        {"BorderWidth", 3},
        {"BorderStyle", QVariant::fromValue(bsSingle)},
        {"Color", uint(clWhite)},
    };
    for (const auto& [name, value] : settings) {
        // setProperty on an undeclared name makes a dynamic property and returns false, so this
        // check tells a missing name from a declared property that refused the value.
        EXPECT_GE(panel.metaObject()->indexOfProperty(name), 0) << name;
        EXPECT_TRUE(panel.setProperty(name, value)) << name;
    }
    EXPECT_EQ(panel.MemoHeight(), 80);
    EXPECT_EQ(panel.FinalAnchors(), akLeft | akRight);
    EXPECT_EQ(panel.BevelOuter(), bvRaised);
    EXPECT_EQ(panel.Color(), clWhite);
    EXPECT_TRUE(panel.OnActivate());
}

TEST(RadioPanelTest, PaintsOnlyItsColourEvenWhenNamed) {
    QWidget window;
    window.resize(300, 200);
    auto* panel = new TRadioPanel(&window);
    panel->setObjectName("PowerPanel");
    panel->SetColor(clWhite);
    panel->show();
    window.show();
    PaintNow(&window);
    EXPECT_TRUE(panel->windowTitle().isEmpty());
    const QImage image = panel->grab().toImage();
    EXPECT_EQ(PixelsOtherThan(image, Qt::white), QString());
}

TEST(RadioPanelTest, RaisedBevelIsLitFromTheTopLeft) {
    // The panel keeps its default 194 x 100, so a bevel of 2 covers columns 0-1 and 192-193 and
    // rows 0-1 and 98-99. The probes sit midway along each side, away from the corners where light
    // and dark meet.
    TRadioPanel panel;
    panel.SetColor(clGray);
    panel.SetBevelOuter(bvRaised);
    panel.SetBevelWidth(2);
    const QImage image = panel.grab().toImage();
    const QPalette palette = panel.palette();
    const QRgb light = palette.color(QPalette::Light).rgb();
    const QRgb dark = palette.color(QPalette::Dark).rgb();
    // With equal colours the four edge checks could not tell a raised bevel from a lowered one.
    ASSERT_NE(light, dark);
    EXPECT_EQ(image.pixel(1, 50), light);
    EXPECT_EQ(image.pixel(97, 1), light);
    EXPECT_EQ(image.pixel(192, 50), dark);
    EXPECT_EQ(image.pixel(97, 99), dark);
    EXPECT_EQ(image.pixel(2, 50), qRgb(0x80, 0x80, 0x80)) << "inside the two-pixel bevel";
}

// The popup's part: place the panel at its origin, size itself around it, then host it.
class HostedPanelTest : public ::testing::Test {
protected:
    // The panel is shown explicitly because setParent hides a widget. Events are processed so that
    // the first layout is over before a test changes anchors or size.
    void SetUp() override {
        popup.resize(194, 209);
        panel = new TRadioPanel(nullptr);
        panel->setParent(&popup);
        panel->move(0, 0);
        panel->show();
        popup.show();
        QCoreApplication::processEvents();
    }

    // Adds 100 to the width and 50 to the height: a panel anchored on all four sides goes from 194
    // x 100 to 294 x 150, one anchored left and top keeps its size.
    void GrowPopup() {
        popup.resize(294, 259);
        QCoreApplication::processEvents();
    }

    QWidget popup;
    // Owned by popup through the Qt parent link, so no test deletes it.
    TRadioPanel* panel = nullptr;
};

TEST_F(HostedPanelTest, FinalAnchorsBeforeHostingOnlyRecorded) {
    panel->SetFinalAnchors(akLeft | akTop | akRight | akBottom);
    EXPECT_EQ(panel->FinalAnchors(), akLeft | akTop | akRight | akBottom);
    EXPECT_EQ(Anchors(panel), akLeft | akTop);
    GrowPopup();
    EXPECT_EQ(panel->size(), QSize(194, 100));
}

TEST_F(HostedPanelTest, FinalAnchorsOnceHostedTakeEffectAtOnce) {
    panel->SetHosted(true);
    panel->SetFinalAnchors(akLeft | akTop | akRight | akBottom);
    EXPECT_EQ(Anchors(panel), akLeft | akTop | akRight | akBottom);
    GrowPopup();
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 294, 150));
}

TEST(RadioPanelTest, WritingLinesCopiesThem) {
    TRadioPanel panel;
    QStringList lines{"first", "", "third"};
    panel.SetLines(lines);
    // Changes both an element and the length, so a panel that kept a reference to the caller's
    // list would show either one.
    lines[0] = "changed";
    lines.append("more");
    EXPECT_EQ(panel.Lines(), (QStringList{"first", "", "third"}));
}

TEST(RadioPanelTest, PopupMemoIsAReferenceOnly) {
    auto memo = std::make_unique<QPlainTextEdit>();
    {
        TRadioPanel panel;
        panel.SetPopupMemo(memo.get());
        EXPECT_EQ(panel.PopupMemo(), memo.get());
    }
    memo->setPlainText("still here");  // the panel's end left the memo alone

    TRadioPanel panel;
    panel.SetPopupMemo(memo.get());
    // Now the memo goes first, and the panel must read null instead of keeping the old address.
    memo.reset();
    EXPECT_EQ(panel.PopupMemo(), nullptr);
}

}  // namespace
