// A form's size and place follow the frame the window system tells, also when it is told only
// after the form was sized, laid out and placed.
#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/anchors.h"
#include "platform/form.h"
#include "platform/windowgeometry.h"
#include "tests/support/offscreen.h"

namespace {

// The offscreen platform tells a frame of 2 pixels a side once the native window exists, which
// happens only as the form is shown: sized and placed before, the form derives all again then.
TEST(WindowGeometry, AFrameToldAtShowReDerivesClientSmallestSizeLayoutAndPlace) {
    TForm form(nullptr, Qt::Tool);
    EXPECT_FALSE(form.testAttribute(Qt::WA_WState_Created));
    form.SetClientSize(QSize(150, 90));
    form.GrowToOuterSize(QSize(194, 122));
    form.KeepSizeAsMinimum();
    auto* button = new QPushButton(form.Client());
    button->setGeometry(10, form.ClientSize().height() - 30, 58, 25);
    SetAnchors(button, Controls::akLeft | Controls::akBottom);
    form.MoveTo(QPoint(40, 50));
    EXPECT_EQ(FrameMargins(&form), QMargins()) << "no frame known before the window exists";
    EXPECT_EQ(form.ClientSize(), QSize(194, 122));
    EXPECT_FALSE(form.testAttribute(Qt::WA_WState_Created)) << "sizing made no native window";

    form.show();
    PaintNow(&form);
    const QMargins frame = FrameMargins(&form);
    ASSERT_EQ(frame, QMargins(2, 2, 2, 2));
    const QSize client = QSize(194, 122).shrunkBy(frame);
    EXPECT_EQ(form.ClientSize(), client);
    EXPECT_EQ(form.minimumSize(), client);
    EXPECT_EQ(form.frameGeometry().size(), QSize(194, 122));
    EXPECT_EQ(button->geometry(), QRect(10, client.height() - 30, 58, 25));
    EXPECT_EQ(QPoint(form.Left(), form.Top()), QPoint(40, 50));
}

// A client size asked for stays what it is whatever the frame; an outer size gives up the frame.
TEST(WindowGeometry, ClientAndOuterSizesAgainstTheFrame) {
    TForm asClient;
    asClient.SetClientSize(QSize(300, 200));
    TForm asOuter;
    asOuter.SetOuterSize(QSize(300, 200));
    asClient.show();
    asOuter.show();
    PaintNow(&asClient);
    PaintNow(&asOuter);
    EXPECT_EQ(asClient.ClientSize(), QSize(300, 200));
    EXPECT_EQ(asOuter.ClientSize(), QSize(300, 200).shrunkBy(FrameMargins(&asOuter)));
    EXPECT_EQ(QSize(asOuter.Width(), asOuter.Height()), QSize(300, 200));
}

}  // namespace
