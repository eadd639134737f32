#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/colors.h"
#include "platform/controltypes.h"

class QPlainTextEdit;

using TRadioPanelChangeEvent = TNotifyEvent;

// What a highlight's popup shows about one feature of the board: child controls on the panel
// and explanatory lines for the popup's memo. Authored hidden on the main window; the popup takes
// it in at its first opening and it stays there, Hosted, for the rest of the run.
class TRadioPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE SetRadioEnabled)
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE SetMemoHeight)
    Q_PROPERTY(Controls::TAnchors FinalAnchors READ FinalAnchors WRITE SetFinalAnchors)
    Q_PROPERTY(TNotifyEvent OnRadioChange READ OnRadioChange WRITE SetOnRadioChange)
    Q_PROPERTY(TNotifyEvent OnActivate READ OnActivate WRITE SetOnActivate)
    Q_PROPERTY(TNotifyEvent OnDeactivate READ OnDeactivate WRITE SetOnDeactivate)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(Controls::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(Controls::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(Controls::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(uint Color READ Color WRITE SetColor)

public:
    // The height of the popup's memo unless the description sets MemoHeight.
    static constexpr int kDefaultMemoHeight = 58;

    explicit TRadioPanel(QWidget* parent = nullptr);

    bool RadioEnabled() const { return radioEnabled_; }
    void SetRadioEnabled(bool enabled) { radioEnabled_ = enabled; }
    const QStringList& Lines() const { return lines_; }
    void SetLines(const QStringList& lines) { lines_ = lines; }
    int MemoHeight() const { return memoHeight_; }
    void SetMemoHeight(int height) { memoHeight_ = height; }
    Controls::TAnchors FinalAnchors() const { return finalAnchors_; }
    // Takes effect at once when the panel is hosted; before that the popup applies it.
    void SetFinalAnchors(Controls::TAnchors anchors);

    TRadioPanelChangeEvent OnRadioChange() const { return onRadioChange_; }
    void SetOnRadioChange(TRadioPanelChangeEvent handler) { onRadioChange_ = std::move(handler); }
    TNotifyEvent OnActivate() const { return onActivate_; }
    void SetOnActivate(TNotifyEvent handler) { onActivate_ = std::move(handler); }
    TNotifyEvent OnDeactivate() const { return onDeactivate_; }
    void SetOnDeactivate(TNotifyEvent handler) { onDeactivate_ = std::move(handler); }

    // The panel's own visibility flag, whether or not its window is on screen.
    bool Visible() const;

    Controls::TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(Controls::TBevelCut bevel);
    Controls::TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(Controls::TBevelCut bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    Controls::TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(Controls::TBorderStyle style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Set by the popup that takes the panel in; never cleared.
    bool Hosted() const { return hosted_; }
    void SetHosted(bool hosted) { hosted_ = hosted; }
    // The popup's memo showing the lines; it belongs to the popup.
    QPlainTextEdit* PopupMemo() const;
    void SetPopupMemo(QPlainTextEdit* memo);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool radioEnabled_ = false;
    TRadioPanelChangeEvent onRadioChange_;
    QStringList lines_;
    QPointer<QPlainTextEdit> popupMemo_;
    int memoHeight_ = kDefaultMemoHeight;
    TNotifyEvent onActivate_;
    TNotifyEvent onDeactivate_;
    Controls::TAnchors finalAnchors_ = Controls::akLeft | Controls::akTop;
    bool hosted_ = false;

    Controls::TBevelCut bevelOuter_ = Controls::bvNone;
    Controls::TBevelCut bevelInner_ = Controls::bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    Controls::TBorderStyle borderStyle_ = Controls::bsNone;
    TColor color_ = clBtnFace;
};
