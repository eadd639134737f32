#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/align.h"
#include "platform/controltypes.h"
#include "platform/menu.h"
#include "platform/picture.h"
#include "setupctrls/boardhighlight.h"

// The board picture of a settings window: draws one picture, hosts the highlights as its
// children, keeps itself centred on its window and remembers where the description placed it.
class TBoardImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TBoardHighlight* First READ First WRITE SetFirst)
    Q_PROPERTY(TMainMenu* Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(bool CenterOnForm READ CenterOnForm WRITE SetCenterOnForm)
    Q_PROPERTY(bool Scale READ Scale WRITE SetScale)
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(PictureData Picture READ PictureSource WRITE SetPicture)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick READ OnDblClick WRITE SetOnDblClick)

public:
    explicit TBoardImage(QWidget* parent = nullptr);
    ~TBoardImage() override;

    TBoardHighlight* First() const { return first_; }
    void SetFirst(TBoardHighlight* first) { first_ = first; }
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu) { menu_ = menu; }
    bool CenterOnForm() const { return centerOnForm_; }
    void SetCenterOnForm(bool value) { centerOnForm_ = value; }
    bool Scale() const { return scale_; }
    void SetScale(bool value);
    Controls::TAlign Align() const { return align_; }
    // Also lays the control out as the platform aligns every control.
    void SetAlign(Controls::TAlign align) {
        align_ = align;
        SetControlAlign(this, align);
    }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool Center() const { return center_; }
    void SetCenter(bool value);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }
    // Loads the picture from a description's data; a damaged file leaves it empty and throws.
    void SetPicture(const PictureData& data);
    PictureData PictureSource() const { return pictureSource_; }

    TNotifyEvent OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    TNotifyEvent OnDblClick() const { return onDblClick_; }
    void SetOnDblClick(TNotifyEvent handler) { onDblClick_ = std::move(handler); }

    // Where the description placed the control, recorded at its first paint (parent's client
    // coordinates); the popups are placed from it.
    int DesignLeft() const { return designLeft_; }
    int DesignTop() const { return designTop_; }
    bool DesignPositionRecorded() const { return designRecorded_; }

    // Where the picture is drawn, in the control's coordinates.
    QRect PictureRect() const;
    // The natural size while AutoSize is set; always answers yes.
    bool CanAutoSize(int& newWidth, int& newHeight) const;
    void RefreshPicture();
    // Counts the changes to what the control draws (picture and the way it is drawn).
    int PictureGeneration() const { return pictureGeneration_; }
    // Answers whether the picture's palette had to be realised; pictures here are true colour.
    bool NotifyPaletteChange();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void OpenFirstPopup();
    // Records the design position the first time, then centres the control on its window;
    // answers whether it moved.
    bool PlaceForPaint();
    // Answers whether the control moved.
    bool CenterOnParent();
    // The highlights' first-paint work, for the window's first paint to show its result whole.
    void PrepareHighlightsForPaint();
    void SetOpaqueHint(bool opaque);

    TPicture picture_;
    PictureData pictureSource_;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
    bool drawing_ = false;
    int pictureGeneration_ = 0;
    bool scale_ = true;
    QPointer<TMainMenu> menu_;
    bool centerOnForm_ = true;
    bool designRecorded_ = false;
    QPointer<TBoardHighlight> first_;
    int designLeft_ = 0;
    int designTop_ = 0;
    bool autoSize_ = false;
    Controls::TAlign align_ = Controls::alNone;
    bool pressed_ = false;
    TNotifyEvent onClick_;
    TNotifyEvent onDblClick_;
};
