// The kit's controls as assistive technology sees them, through Qt's accessibility API.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>

#include "setupctrls/popupform.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/threejumper.h"
#include "tests/setupctrls/boardfixture.h"

namespace {

using namespace SetupCtrls;

// Checks what each control reports through the accessible interface Qt answers for it: role, name,
// description, value, state and actions. Accessible fetches that interface and records a failure
// if there is none; Press goes through it to work a control as a screen reader would. The
// highlight tests share a board window with one titled highlight and its panel, while the jumper
// tests build a bare panel. Each press is followed by a look at both the reported state and the
// control's own, so the two cannot drift apart unnoticed.
QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

// Demands that press is the sole action on offer, so a control that also listed a toggle would
// fail here. A failed ASSERT returns from this helper only; the calling test runs on and its later
// expectations fail as well.
void Press(QAccessibleInterface* iface) {
    ASSERT_NE(iface->actionInterface(), nullptr);
    ASSERT_EQ(iface->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Holds one highlight whose title has a menu ampersand and whose panel has a blank middle line, so
// the tests can see what the accessible name and description keep of each.
struct AccessibleBoard : BoardWindow {
    TRadioPanel* panel;
    TBoardHighlight* usb;

    AccessibleBoard() {
        QAccessible::setActive(true);
        AddMenu({"&Help"});
        panel = new TRadioPanel(form.Client());
        panel->setGeometry(10, 400, 200, 60);
        panel->SetLines({"Plug the USB cable in here.", "", "It also powers the board."});
        usb = Add("&USB Connector", htOptions, QRect(0, 40, 60, 50));
        usb->SetRadioPanel(panel);
    }
};

TEST(Accessibility, HighlightIsAButtonNamedAndDescribedAfterItsPanel) {
    AccessibleBoard window;
    window.Show();
    QAccessibleInterface* iface = Accessible(window.usb);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    // The title is "&USB Connector": the ampersand is dropped from the name. Of the panel's three
    // lines just the first becomes the description.
    EXPECT_EQ(iface->text(QAccessible::Name), "USB Connector");
    EXPECT_EQ(iface->text(QAccessible::Description), "Plug the USB cable in here.");
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_FALSE(iface->state().checked);

    auto* bare = window.Add("LED", htOptions, QRect(100, 40, 30, 30));
    EXPECT_EQ(Accessible(bare)->text(QAccessible::Description), "") << "no panel, no description";
}

// The press does what a click does: OnClick, the group's popup shown and pinned, its menu entry
// checked; the button reads checked until the popup closes, on every member of the group.
TEST(Accessibility, PressingAHighlightShowsAndPinsThePopup) {
    AccessibleBoard window;
    // The same title and kind as usb make this a member of its group. It gets no panel of its own.
    auto* second = window.Add("&USB Connector", htOptions, QRect(100, 40, 60, 50));
    int clicks = 0;
    window.usb->SetOnClick([&](QObject*) { ++clicks; });
    window.Show();

    Press(Accessible(window.usb));
    EXPECT_EQ(clicks, 1);
    // Asserted rather than expected because the next line dereferences the popup.
    ASSERT_NE(window.usb->Popup(), nullptr);
    EXPECT_TRUE(window.usb->Popup()->isVisible());
    EXPECT_TRUE(window.usb->Pinned());
    EXPECT_TRUE(Accessible(window.usb)->state().checked);
    EXPECT_TRUE(Accessible(second)->state().checked) << "the member without the popup";

    window.usb->Popup()->Close();
    EXPECT_FALSE(Accessible(window.usb)->state().checked);
    EXPECT_FALSE(Accessible(second)->state().checked);

    // The press goes to the second member, yet it is the first one's popup that must reopen:
    // either member works the popup they share.
    Press(Accessible(second));
    EXPECT_TRUE(window.usb->Popup()->isVisible()) << "a closed popup opens again";
    EXPECT_TRUE(Accessible(window.usb)->state().checked);
}

TEST(Accessibility, BoardImageIsAGraphicNamedAfterTheBoard) {
    BoardWindow window;
    window.board->setAccessibleName("USB-TR16-LX board");
    window.Show();
    QAccessibleInterface* iface = Accessible(window.board);
    EXPECT_EQ(iface->role(), QAccessible::Graphic);
    EXPECT_EQ(iface->text(QAccessible::Name), "USB-TR16-LX board");
    ASSERT_NE(iface->imageInterface(), nullptr);
    // The image description repeats the accessible name, and the size is that of the fixture's
    // default 300 by 200 picture.
    EXPECT_EQ(iface->imageInterface()->imageDescription(), "USB-TR16-LX board");
    EXPECT_EQ(iface->imageInterface()->imageSize(), QSize(300, 200));
}

// The power panel's layout: "VEXT" above the jumper's left half, "VUSB" above its right half.
struct JumperPanel {
    TRadioPanel panel;
    TThreeJumper* jumper;

    JumperPanel() {
        panel.resize(265, 97);
        auto* vext = new QLabel("VEXT", &panel);
        vext->setGeometry(0, 16, 49, 17);
        auto* vusb = new QLabel("VUSB", &panel);
        vusb->setGeometry(64, 16, 49, 17);
        jumper = new TThreeJumper(&panel);
        // The jumper spans x 36 to 78, so its middle lies near 57. VEXT ends at 48 and VUSB starts
        // at 64, which puts one label over each half; moving any of the three can change the value
        // that is read out.
        jumper->setGeometry(36, 32, 43, 18);
        jumper->SetJumperState(jsRight);
    }
    QString Value() { return Accessible(jumper)->text(QAccessible::Value); }
};

TEST(Accessibility, JumperValueIsThePositionItsLabelsName) {
    JumperPanel power;
    EXPECT_EQ(Accessible(power.jumper)->role(), QAccessible::Button);
    EXPECT_EQ(power.Value(), "VUSB");
    // Starts as the state before the press, so finding jsOpen later proves that the handler ran
    // and ran after the change.
    SetupCtrls::TJumperState seen = jsRight;
    power.jumper->SetOnClick([&](QObject*) { seen = power.jumper->JumperState(); });

    Press(Accessible(power.jumper));
    EXPECT_EQ(seen, jsOpen) << "the press is a click: OnClick sees the new state";
    EXPECT_EQ(power.Value(), "open");
    // The second press moves on from open to the left position, completing the path right, open,
    // left.
    Press(Accessible(power.jumper));
    EXPECT_EQ(power.Value(), "VEXT");

    // The state is still jsLeft; only the side on which that pin pair lies has changed, and so the
    // label it meets.
    power.jumper->SetOrientation(otDown);
    EXPECT_EQ(power.Value(), "VUSB") << "turned half round, the first pair lies on the right";
}

TEST(Accessibility, JumperWithoutLabelsNamesItsPins) {
    TRadioPanel panel;
    auto* jumper = new TThreeJumper(&panel);
    jumper->SetJumperState(jsLeft);
    EXPECT_EQ(Accessible(jumper)->text(QAccessible::Value), "pins 1 and 2");
    jumper->SetJumperState(jsRight);
    EXPECT_EQ(Accessible(jumper)->text(QAccessible::Value), "pins 2 and 3");
}

}  // namespace
