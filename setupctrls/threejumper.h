#pragma once

#include <QImage>
#include <QWidget>

#include "platform/colors.h"
#include "platform/controltypes.h"
#include "setupctrls/setupctrlstypes.h"

// A three-pin jumper header as it looks on the board: a base with rounded ends, three pins in
// a row and a shunt over the first two, the last two or none. A click moves the shunt. Drawn
// lying horizontally in DrawBitmap, turned into ViewBitmap for its orientation and put on the
// screen in one block copy, so it never shows half drawn.
class TThreeJumper : public QWidget {
    Q_OBJECT
    Q_PROPERTY(SetupCtrls::TJumperState JumperState READ JumperState WRITE SetJumperState)
    Q_PROPERTY(uint BaseColor READ BaseColor WRITE SetBaseColor)
    Q_PROPERTY(uint PinColor READ PinColor WRITE SetPinColor)
    Q_PROPERTY(uint JumperColor READ JumperColor WRITE SetJumperColor)
    Q_PROPERTY(SetupCtrls::TOrientationType Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(Controls::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(bool AllowOpen READ AllowOpen WRITE SetAllowOpen)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick)

public:
    explicit TThreeJumper(QWidget* parent = nullptr);

    SetupCtrls::TJumperState JumperState() const { return jumperState_; }
    // jsOpen is refused while AllowOpen is off. Never raises OnClick.
    void SetJumperState(SetupCtrls::TJumperState state);
    TColor BaseColor() const { return baseColor_; }
    void SetBaseColor(TColor color);
    TColor PinColor() const { return pinColor_; }
    void SetPinColor(TColor color);
    TColor JumperColor() const { return jumperColor_; }
    void SetJumperColor(TColor color);
    SetupCtrls::TOrientationType Orientation() const { return orientation_; }
    // Across upright and sideways, Width and Height change places at the next paint once the
    // jumper has been painted; before that the authored size stands.
    void SetOrientation(SetupCtrls::TOrientationType orientation);
    Controls::TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(Controls::TBorderStyle style);
    bool AllowOpen() const { return allowOpen_; }
    // Turning it off moves an open jumper to jsLeft.
    void SetAllowOpen(bool allow);
    TNotifyEvent OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    // Moves the shunt one step, then raises OnClick, so that handlers see the new state.
    void Click();

    // The picture of the last paint, as it went to the screen, in the screen's device pixels.
    const QImage& ViewBitmap() const { return viewBitmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor BackgroundColor() const;
    // Draws the jumper lying horizontally, `size` in the control's pixels, into DrawBitmap.
    void DrawJumper(QSize size);
    void TurnDrawing();

    SetupCtrls::TOrientationType orientation_ = SetupCtrls::otUp;
    SetupCtrls::TJumperState jumperState_ = SetupCtrls::jsOpen;
    QImage viewBitmap_;
    QImage drawBitmap_;
    bool swapPending_ = false;
    bool paintedOnce_ = false;
    TColor baseColor_ = clGray;
    TColor jumperColor_ = clMaroon;
    TColor pinColor_ = clYellow;
    Controls::TBorderStyle borderStyle_ = Controls::bsSingle;
    bool allowOpen_ = true;
    TNotifyEvent onClick_;
    bool leftPressed_ = false;
};
