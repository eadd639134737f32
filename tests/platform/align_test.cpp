// Align: controls laid against their parent's edges, and a window laid over the work area.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/align.h"
#include "platform/form.h"
#include "platform/windowgeometry.h"

namespace {

using namespace Controls;

// Shown: Qt tells a hidden widget of its new size only when it is shown.
struct Parent {
    QWidget widget;
    Parent() {
        widget.resize(300, 200);
        widget.show();
    }
    // The control gets its size and is shown before it is aligned: its height counts for alTop and
    // alBottom, its width for alLeft and alRight, and a hidden control would take no room. The
    // order of calls is the stacking order.
    QWidget* Add(TAlign align, QSize size) {
        auto* control = new QWidget(&widget);
        control->resize(size);
        control->show();
        SetControlAlign(control, align);
        return control;
    }
};

// Top and bottom controls take the full width first, whatever the order of the calls: 200 - 20 -
// 15 - 25 leaves 140 for the height of the others. The sides then take 30 and 40, so the client,
// although added first, gets 300 - 70 = 230 of the width.
TEST(Align, EachKindTakesItsEdgeInOrderAndClientFillsTheRest) {
    Parent parent;
    QWidget* client = parent.Add(alClient, QSize(10, 10));
    QWidget* top1 = parent.Add(alTop, QSize(10, 20));
    QWidget* left = parent.Add(alLeft, QSize(30, 10));
    QWidget* bottom = parent.Add(alBottom, QSize(10, 25));
    QWidget* top2 = parent.Add(alTop, QSize(10, 15));
    QWidget* right = parent.Add(alRight, QSize(40, 10));
    QWidget* free = parent.Add(alNone, QSize(7, 8));
    free->move(3, 4);

    EXPECT_EQ(top1->geometry(), QRect(0, 0, 300, 20));
    EXPECT_EQ(top2->geometry(), QRect(0, 20, 300, 15)) << "stacked in the order Align was set";
    EXPECT_EQ(bottom->geometry(), QRect(0, 175, 300, 25));
    EXPECT_EQ(left->geometry(), QRect(0, 35, 30, 140)) << "in the height left over";
    EXPECT_EQ(right->geometry(), QRect(260, 35, 40, 140));
    EXPECT_EQ(client->geometry(), QRect(30, 35, 230, 140));
    EXPECT_EQ(free->geometry(), QRect(3, 4, 7, 8)) << "alNone stays where it is";
}

TEST(Align, FollowsTheParentsSizeAndTheSiblingsChanges) {
    Parent parent;
    QWidget* client = parent.Add(alClient, QSize(10, 10));
    QWidget* top = parent.Add(alTop, QSize(10, 41));

    parent.widget.resize(400, 300);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 400, 41));
    EXPECT_EQ(client->geometry(), QRect(0, 41, 400, 259));

    top->resize(top->width(), 50);
    EXPECT_EQ(client->geometry(), QRect(0, 50, 400, 250)) << "a sibling's new height";

    top->hide();
    EXPECT_EQ(client->geometry(), QRect(0, 0, 400, 300)) << "a hidden control takes no room";
    // Shown again, it takes back the 50 it was last given, not the 41 it was created with.
    top->show();
    EXPECT_EQ(client->geometry(), QRect(0, 50, 400, 250));

    SetControlAlign(top, alNone);
    EXPECT_EQ(ControlAlign(top), alNone);
    EXPECT_EQ(client->geometry(), QRect(0, 0, 400, 300)) << "out of the layout";
}

// Top and bottom keep their 20 pixels in a height of 30, so the bottom one starts at 30 - 20 = 10
// and overlaps the top one. The client would be 30 - 40 = -10 high and has to stop at 0.
TEST(Align, TooLittleRoomNeverGivesNegativeSizes) {
    Parent parent;
    parent.widget.resize(50, 30);
    QWidget* top = parent.Add(alTop, QSize(10, 20));
    QWidget* bottom = parent.Add(alBottom, QSize(10, 20));
    QWidget* client = parent.Add(alClient, QSize(10, 10));
    EXPECT_EQ(top->geometry(), QRect(0, 0, 50, 20));
    EXPECT_EQ(bottom->geometry(), QRect(0, 10, 50, 20));
    EXPECT_EQ(client->geometry(), QRect(0, 20, 50, 0));
}

TEST(Align, AWindowIsLaidAgainstTheWorkArea) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        TAlign align;
        QRect outer;  // for a window 300 x 200
    };
    // QRect's right() and bottom() name the last pixel inside, hence the + 1: in an area from 0 to
    // 599 a window 200 high starts at 599 + 1 - 200 = 400.
    const Case cases[] = {
        {alClient, area},
        {alTop, QRect(area.left(), area.top(), area.width(), 200)},
        {alBottom, QRect(area.left(), area.bottom() + 1 - 200, area.width(), 200)},
        {alLeft, QRect(area.left(), area.top(), 300, area.height())},
        {alRight, QRect(area.right() + 1 - 300, area.top(), 300, area.height())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        TForm form;
        // The place at (40, 50) differs from what the alignments ask for, so a side left at its
        // old value shows up in the comparison.
        form.SetLeft(40);
        form.SetTop(50);
        form.SetOuterSize(QSize(300, 200));
        form.SetAlign(c.align);
        form.Show();
        EXPECT_EQ(QRect(form.Left(), form.Top(), form.Width(), form.Height()), c.outer);
    }
}

// Alignment and maximising both cover the work area, yet neither may overwrite the place kept for
// restoring. normalGeometry() leaves out the window frame, so the margins are added before
// comparing with the outer rectangle that was set.
TEST(Align, AMaximisedWindowIsRestoredToItsOwnPlace) {
    TForm form;
    form.SetLeft(40);
    form.SetTop(50);
    form.SetOuterSize(QSize(300, 200));
    form.SetAlign(alClient);
    form.SetWindowState(Controls::wsMaximized);
    form.Show();
    EXPECT_TRUE(form.isMaximized());
    // What a window manager restores it to; the end-to-end run restores it for real.
    EXPECT_EQ(form.normalGeometry().marginsAdded(FrameMargins(&form)), QRect(40, 50, 300, 200));
}

// The counterpart to the aligned cases: with the same place and size but no alignment set, showing
// the form moves nothing.
TEST(Align, AnUnalignedWindowKeepsItsPlace) {
    TForm form;
    form.SetLeft(40);
    form.SetTop(50);
    form.SetOuterSize(QSize(300, 200));
    form.Show();
    EXPECT_EQ(QRect(form.Left(), form.Top(), form.Width(), form.Height()), QRect(40, 50, 300, 200));
}

}  // namespace
