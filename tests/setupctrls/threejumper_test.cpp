/*
 * Checks a three-pin jumper control from outside: single pixels of its grabbed drawing are
 * compared with expected colours, and its state and size are read back after property writes,
 * mouse events and paints. The fixture puts a fresh control of 43 x 18 on a shown window, and the
 * click and turn suites reuse it for each table row. The background suite builds its own parent
 * instead, since the corner colour depends on it. Some size tests hinge on whether a paint came
 * before the turn, so their order of calls matters.
 */
#include "setupctrls/threejumper.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <vector>

#include "setupctrls/radiopanel.h"
#include "tests/support/offscreen.h"
#include "tests/support/paintcounter.h"

using namespace SetupCtrls;
using Controls::bsNone;

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGray = qRgb(0x80, 0x80, 0x80);
const QRgb kYellow = qRgb(0xFF, 0xFF, 0x00);
const QRgb kMaroon = qRgb(0x80, 0x00, 0x00);
const QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);

QRgb Face() {
    return ToQColor(clBtnFace).rgb();
}

struct Sample {
    int x, y;
    QRgb colour;
};

void ExpectPixels(const QImage& image, const std::vector<Sample>& samples) {
    for (const Sample& s : samples)
        EXPECT_EQ(QColor(image.pixel(s.x, s.y)).name().toStdString(),
                  QColor(s.colour).name().toStdString())
            << "at " << s.x << "," << s.y;
}

// A default jumper on a shown plain window.
class ThreeJumperTest : public ::testing::Test {
protected:
    // The jumper is made before the window is shown, because a child added to a visible widget
    // stays hidden until shown itself. The window owns it and deletes it with the fixture.
    void SetUp() override {
        window.resize(200, 100);
        jumper = new TThreeJumper(&window);
        jumper->move(20, 20);
        window.show();
    }

    // grab() has the control paint into a pixmap, so property changes are in the image without an
    // event loop pass.
    QImage Screen() { return jumper->grab().toImage(); }

    QWidget window;
    TThreeJumper* jumper = nullptr;
};

TEST_F(ThreeJumperTest, NewJumperDefaults) {
    EXPECT_EQ(jumper->size(), QSize(43, 18));
    EXPECT_EQ(jumper->JumperState(), jsOpen);
    EXPECT_EQ(jumper->Orientation(), otUp);
    EXPECT_EQ(jumper->BaseColor(), clGray);
    EXPECT_EQ(jumper->PinColor(), clYellow);
    EXPECT_EQ(jumper->JumperColor(), clMaroon);
    EXPECT_EQ(jumper->BorderStyle(), Controls::bsSingle);
    EXPECT_TRUE(jumper->AllowOpen());
}

// The pixels that pin down each pin's box: (c - 3 .. c + 2) x (6 .. 11) for c = 10, 21, 33.
std::vector<Sample> PinSamples(QRgb around) {
    std::vector<Sample> samples;
    for (const int c : {10, 21, 33}) {
        // For c = 10 the yellow box ends at columns 7 and 12 and rows 6 and 11; the samples at
        // columns 6 and 13 and rows 5 and 12 lie one pixel outside, so a box shifted or grown by
        // one pixel fails.
        samples.insert(samples.end(), {{c - 3, 9, kYellow},
                                       {c + 2, 9, kYellow},
                                       {c - 1, 6, kYellow},
                                       {c - 1, 11, kYellow},
                                       {c - 4, 9, around},
                                       {c + 3, 9, around},
                                       {c - 1, 5, around},
                                       {c - 1, 12, around}});
    }
    return samples;
}

TEST_F(ThreeJumperTest, OpenDrawsBaseAndPins) {
    const QImage image = Screen();
    // The base's black outline runs one pixel inside the control, at columns 1 and 41 and rows 1
    // and 16; column 42 and row 17 still show the background.
    ExpectPixels(image, {{0, 0, Face()},
                         {1, 1, Face()},  // outside the base's rounded corner
                         {0, 9, Face()},
                         {42, 9, Face()},
                         {21, 17, Face()},
                         {1, 9, kBlack},
                         {41, 9, kBlack},
                         {21, 1, kBlack},
                         {21, 16, kBlack},
                         {4, 9, kGray},
                         {27, 3, kGray}});
    ExpectPixels(image, PinSamples(kGray));
}

// Right and bottom are exclusive: the shunt's edge is at column 26 and row 17, and column 27 is
// base again. Column 15 lies between the pin boxes 7 to 12 and 18 to 23, so it shows the shunt's
// fill.
TEST_F(ThreeJumperTest, LeftShuntCoversFirstTwoPins) {
    jumper->SetJumperState(jsLeft);
    const QImage image = Screen();
    // Shunt (0, 0, 27, 18), outlined in black, pins over it.
    ExpectPixels(image, {{0, 0, kBlack},
                         {26, 0, kBlack},
                         {0, 17, kBlack},
                         {26, 17, kBlack},
                         {26, 9, kBlack},
                         {27, 9, kGray},
                         {1, 1, kMaroon},
                         {25, 16, kMaroon},
                         {15, 9, kMaroon},
                         {41, 9, kBlack}});
    ExpectPixels(image, {{10, 9, kYellow}, {21, 9, kYellow}, {33, 9, kYellow}});
}

// This shunt is 28 columns wide, 15 to 42, against 27 for the left one, and both include the
// middle pin at 18 to 23.
TEST_F(ThreeJumperTest, RightShuntCoversLastTwoPins) {
    jumper->SetJumperState(jsRight);
    const QImage image = Screen();
    // Shunt (15, 0, 43, 18).
    ExpectPixels(image, {{15, 0, kBlack},
                         {42, 17, kBlack},
                         {15, 9, kBlack},
                         {14, 9, kGray},
                         {16, 1, kMaroon},
                         {41, 16, kMaroon},
                         {27, 9, kMaroon},
                         {1, 9, kBlack}});
    ExpectPixels(image, {{10, 9, kYellow}, {21, 9, kYellow}, {33, 9, kYellow}});
}

TEST_F(ThreeJumperTest, NoBorderDropsTheBaseOutlineButNotTheShunts) {
    jumper->SetBorderStyle(bsNone);
    jumper->SetJumperState(jsLeft);
    ExpectPixels(Screen(), {{41, 9, kGray},
                            {21, 17, kBlack},  // the shunt keeps its edge
                            {30, 1, kGray},
                            {30, 16, kGray},
                            {26, 9, kBlack},
                            {0, 0, kBlack}});
}

TEST_F(ThreeJumperTest, ColoursComeFromTheProperties) {
    jumper->SetBaseColor(clBlue);
    jumper->SetPinColor(clWhite);
    jumper->SetJumperColor(clRed);
    jumper->SetJumperState(jsRight);
    ExpectPixels(Screen(), {{4, 9, qRgb(0, 0, 0xFF)}, {10, 9, kWhite}, {27, 9, qRgb(0xFF, 0, 0)}});
}

struct ClickCase {
    const char* name;
    bool allowOpen;
    TJumperState start;
    // The state expected after each click; its length is also the number of clicks made.
    std::vector<TJumperState> after;
};

// Stable test names: the case name, not the bytes.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class JumperClickTest : public ThreeJumperTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(JumperClickTest, MouseClicksCycleAndHandlersSeeTheNewState) {
    // The order matters: refusing open first moves the default open jumper to jsLeft, and the
    // start state written next then stands.
    jumper->SetAllowOpen(GetParam().allowOpen);
    jumper->SetJumperState(GetParam().start);
    std::vector<TJumperState> seen;
    jumper->SetOnClick([&](QObject* sender) {
        EXPECT_EQ(sender, jumper);
        seen.push_back(jumper->JumperState());
    });
    for (size_t i = 0; i < GetParam().after.size(); ++i) QTest::mouseClick(jumper, Qt::LeftButton);
    EXPECT_EQ(seen, GetParam().after);
}

// Five clicks run past the full cycle of three states, left, right, open; with open refused the
// cycle is just left and right.
INSTANTIATE_TEST_SUITE_P(
    Cycles, JumperClickTest,
    ::testing::Values(
        ClickCase{"OpenAllowed", true, jsOpen, {jsLeft, jsRight, jsOpen, jsLeft, jsRight}},
        ClickCase{"OpenRefused", false, jsLeft, {jsRight, jsLeft, jsRight}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreeJumperTest, OnlyALeftPressAndReleaseOnTheControlClicks) {
    int clicks = 0;
    jumper->SetOnClick([&](QObject*) { ++clicks; });
    QTest::mouseClick(jumper, Qt::RightButton);
    QTest::mousePress(jumper, Qt::LeftButton, {}, QPoint(5, 5));
    // x = 80 is beyond the control's 43 columns, so the press ends outside and must not count.
    QTest::mouseRelease(jumper, Qt::LeftButton, {}, QPoint(80, 5));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(jumper->JumperState(), jsOpen);
}

TEST_F(ThreeJumperTest, OpenRefusedWhileNotAllowed) {
    int clicks = 0;
    jumper->SetOnClick([&](QObject*) { ++clicks; });
    jumper->SetAllowOpen(false);
    EXPECT_EQ(jumper->JumperState(), jsLeft) << "an open jumper closes on the left pair";
    jumper->SetJumperState(jsRight);
    jumper->SetJumperState(jsOpen);
    // A refused write leaves jsRight alone; it does not fall back to jsLeft as withdrawing the
    // permission from an open jumper does.
    EXPECT_EQ(jumper->JumperState(), jsRight);
    jumper->SetAllowOpen(true);
    jumper->SetJumperState(jsOpen);
    EXPECT_EQ(jumper->JumperState(), jsOpen);
    EXPECT_EQ(clicks, 0) << "writing the state is not a click";
}

TEST_F(ThreeJumperTest, WritingTheCurrentValueDoesNotRepaint) {
    // Uses up the paints that showing the window caused, so the counter attached next starts on a
    // quiet control.
    PaintNow(&window);
    PaintCounter counter(jumper);
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"JumperState", [&] { jumper->SetJumperState(jsOpen); }},
        {"BaseColor", [&] { jumper->SetBaseColor(clGray); }},
        {"PinColor", [&] { jumper->SetPinColor(clYellow); }},
        {"JumperColor", [&] { jumper->SetJumperColor(clMaroon); }},
        {"Orientation", [&] { jumper->SetOrientation(otUp); }},
        {"BorderStyle", [&] { jumper->SetBorderStyle(Controls::bsSingle); }},
        {"AllowOpen", [&] { jumper->SetAllowOpen(true); }},
    };
    for (const auto& [name, write] : writes) {
        write();
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints, 0) << name;
    }
    jumper->SetBaseColor(clBlue);
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0) << "a change does repaint";
}

struct TurnCase {
    const char* name;
    TOrientationType to;
    QSize afterFirstPaint;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class JumperTurnTest : public ThreeJumperTest, public ::testing::WithParamInterface<TurnCase> {};

// Left and Right exchange 43 x 18 for 18 x 43, while Down still lies flat and keeps its size. The
// first PaintNow is what separates this from the next test.
TEST_P(JumperTurnTest, SizeExchangedOnlyAfterTheFirstPaint) {
    PaintNow(&window);
    jumper->SetOrientation(GetParam().to);
    PaintNow(&window);
    EXPECT_EQ(jumper->size(), GetParam().afterFirstPaint);
}

TEST_P(JumperTurnTest, BeforeTheFirstPaintTheSizeStands) {
    jumper->SetOrientation(GetParam().to);
    PaintNow(&window);
    EXPECT_EQ(jumper->size(), QSize(43, 18));
}

INSTANTIATE_TEST_SUITE_P(Orientations, JumperTurnTest,
                         ::testing::Values(TurnCase{"Left", otLeft, QSize(18, 43)},
                                           TurnCase{"Right", otRight, QSize(18, 43)},
                                           TurnCase{"Down", otDown, QSize(43, 18)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreeJumperTest, TurningBackBeforeThePaintKeepsTheSize) {
    PaintNow(&window);
    jumper->SetOrientation(otLeft);
    jumper->SetOrientation(otUp);
    PaintNow(&window);
    EXPECT_EQ(jumper->size(), QSize(43, 18));
}

// Half a turn maps (x, y) to (42 - x, 17 - y): the left shunt's columns 0 and 26 become 42 and 16,
// row 9 becomes 8 and the pin sample at 10 moves to 32.
TEST_F(ThreeJumperTest, UpsideDownLeftCoversTheRightAndMiddlePins) {
    jumper->SetOrientation(otDown);
    jumper->SetJumperState(jsLeft);
    const QImage image = Screen();
    ExpectPixels(image, {{16, 8, kBlack},
                         {42, 8, kBlack},
                         {15, 8, kGray},
                         {17, 8, kMaroon},
                         {40, 8, kMaroon},
                         {32, 8, kYellow},
                         {21, 8, kYellow},
                         {9, 8, kYellow}});
    EXPECT_EQ(image, jumper->ViewBitmap());
}

// Authored standing up: the drawing lies along the height.
TEST_F(ThreeJumperTest, SidewaysPutsTheFirstPinAtTheBottomOrTop) {
    jumper->SetJumperState(jsLeft);
    // Sized by hand, since turning before the first paint does not exchange the sides.
    jumper->resize(18, 43);
    jumper->SetOrientation(otLeft);
    // Facing left, column x of the flat drawing becomes row 42 - x: the shunt's edge at 26 lands
    // on 16 and the first pin at 10 on 32. Facing right, x becomes the row itself.
    ExpectPixels(Screen(), {{8, 42, kBlack}, {8, 16, kBlack}, {8, 15, kGray}, {8, 32, kYellow}});
    jumper->SetOrientation(otRight);
    ExpectPixels(Screen(), {{8, 0, kBlack}, {8, 26, kBlack}, {8, 27, kGray}, {8, 10, kYellow}});
    EXPECT_EQ(jumper->size(), QSize(18, 43));
}

// Degenerate sizes must paint without touching memory outside the bitmaps.
TEST_F(ThreeJumperTest, TinySizesPaintInEveryOrientation) {
    jumper->SetJumperState(jsLeft);
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(5, 3), QSize(2, 9)}) {
        for (const TOrientationType orientation : {otUp, otDown, otLeft, otRight}) {
            jumper->SetOrientation(orientation);
            jumper->resize(size);
            PaintNow(&window);
            const QSize view = jumper->ViewBitmap().size();
            // The bitmap may lie along either side of the control, so its size is accepted either
            // way round.
            EXPECT_TRUE(view == jumper->size() || view == jumper->size().transposed());
        }
    }
}

// Q_OBJECT gives this subclass a class name and meta-object of its own, so its run-time type
// differs from TRadioPanel while it adds no behaviour. It is also why the .moc file is included at
// the end.
class TDerivedPanel : public TRadioPanel {
    Q_OBJECT
public:
    using TRadioPanel::TRadioPanel;
};

// The parent and the colour come from functions because the table is built while GoogleTest
// initialises, before the application exists, and a widget cannot be created without one; they run
// inside the test.
struct BackgroundCase {
    const char* name;
    std::function<QWidget*()> makeParent;
    std::function<QRgb()> corner;
};

void PrintTo(const BackgroundCase& c, std::ostream* os) {
    *os << c.name;
}

class JumperBackgroundTest : public ::testing::TestWithParam<BackgroundCase> {};

TEST_P(JumperBackgroundTest, CornersAroundTheBase) {
    std::unique_ptr<QWidget> parent(GetParam().makeParent());
    parent->resize(100, 50);
    auto* jumper = new TThreeJumper(parent.get());
    parent->show();
    const QImage image = jumper->grab().toImage();
    ExpectPixels(image, {{0, 0, GetParam().corner()}, {42, 17, GetParam().corner()}});
}

TRadioPanel* WhitePanel(TRadioPanel* panel) {
    panel->SetColor(clWhite);
    return panel;
}

// The derived panel is white as well yet expects the button face: among these parents, only
// TRadioPanel itself passes its colour on.
INSTANTIATE_TEST_SUITE_P(
    Parents, JumperBackgroundTest,
    ::testing::Values(BackgroundCase{"WhiteRadioPanel", [] { return WhitePanel(new TRadioPanel); },
                                     [] { return kWhite; }},
                      BackgroundCase{"DerivedWhitePanel",
                                     [] { return WhitePanel(new TDerivedPanel); }, Face},
                      BackgroundCase{"PlainWidget", [] { return new QWidget; }, Face}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include "threejumper_test.moc"
