#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "platform/colors.h"
#include "platform/controltypes.h"
#include "platform/menu.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/setupctrlstypes.h"

class TMenuItem;
class TPopupForm;

// A coloured elliptical ring blended into the board picture over one part of the board. It
// lights under the pointer, opens its group's popup and lists its group in the main menu.
// Highlights of one board image with the same Title and HighlightType form a group.
class TBoardHighlight : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE SetCreatePopup)
    Q_PROPERTY(SetupCtrls::THighlightType HighlightType READ HighlightType WRITE SetHighlightType)
    Q_PROPERTY(TRadioPanel* RadioPanel READ RadioPanel WRITE SetRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(TNotifyEvent OnClick READ OnClick WRITE SetOnClick)

public:
    explicit TBoardHighlight(QWidget* parent = nullptr);
    ~TBoardHighlight() override;

    bool CreatePopup() const { return createPopup_; }
    void SetCreatePopup(bool value) { createPopup_ = value; }
    SetupCtrls::THighlightType HighlightType() const { return highlightType_; }
    void SetHighlightType(SetupCtrls::THighlightType type);
    TRadioPanel* RadioPanel() const { return radioPanel_; }
    // A panel can be shared only within a group: naming one that a highlight of another group
    // already shows is refused, silently.
    void SetRadioPanel(TRadioPanel* panel);
    QString Title() const { return title_; }
    // Also derives DisplayTitle and IdentTitle; a popup or menu entry already made keeps its
    // caption.
    void SetTitle(const QString& title);
    QString DisplayTitle() const { return displayTitle_; }
    QString IdentTitle() const { return identTitle_; }
    TNotifyEvent OnClick() const { return onClick_; }
    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    // The pointer entered or left the control (p = 0), or a group member spread it (p = 1).
    void MouseEnter(int p);
    void MouseLeave(int p);
    // A click on the control: OnClick, then the popup is pinned.
    void Click();
    void PinPopup();
    void SetGroupActive(bool active, bool propagate);
    void Unlight();

    // Shows the group's popup, making it on first use.
    void ShowPopup();
    // The popup's close handling: clears the check mark and unlights the group.
    void PopupClosed();
    // The popup's buttons: close it and open the neighbouring entry of the group menu, or close.
    void PreviousClick();
    void NextClick();
    void DoneClick();

    // Lists the group in the board's main menu, under the group item of its kind.
    void BuildMenuEntry();
    // The menu entry: a switch that opens and pins the popup, or closes it when checked.
    void MenuClick(QObject* sender);
    void SetMenuCheck(bool value);
    // The caption of the group item of this highlight's kind: "&Options", "&Settings", ...
    QString GroupCaption() const;

    TPopupForm* Popup() const;

    bool Lit() const { return lit_; }
    bool Pinned() const { return pinned_; }
    // The group's popup is on the screen and pinned: what the menu entry's check mark shows.
    bool PopupPinned() const;
    bool GroupActive() const { return groupActive_; }
    TColor RingColor() const { return ringColor_; }
    float NormalIntensity() const { return normalIntensity_; }
    float ActiveIntensity() const { return activeIntensity_; }
    float LitIntensity() const { return litIntensity_; }
    const QImage& NormalImage() const { return normalImage_; }
    const QImage& ActiveImage() const {
        CompleteImages();
        return activeImage_;
    }
    const QImage& LitImage() const {
        CompleteImages();
        return litImage_;
    }
    bool ImagesBuilt() const { return imagesBuilt_; }
    TMainMenu* BoardMenu() const { return boardMenu_; }

    // Takes a snapshot of the picture under the control and blends the ring into the normal
    // image, which the first paint shows. The lit and active images are blended from the same
    // snapshot when something first needs them (the pointer's first visit, mostly): at start-up
    // the window's frames at the compositor's size come first.
    void BuildImages();
    // The first paint's work: the images and the menu entry, once. The board image has it done
    // just before the window's first paint, so that the menu bar that paint draws already holds
    // the entry.
    void PrepareFirstPaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The members of this highlight's group, itself included, in the parent's child order;
    // empty unless the parent is exactly a board image.
    QList<TBoardHighlight*> Group() const;
    bool IsGroupMember(const QObject* child) const;
    bool OnBoardImage() const;
    // The group item of this kind in the board menu, and this group's entry in it.
    TMenuItem* GroupItem() const;
    TMenuItem* GroupEntry() const;
    void MoveToNeighbour(int step);
    // Blends the lit and active images from the snapshot that BuildImages kept, once.
    void CompleteImages() const;
    const QImage& ViewOfState() const;
    // What the first paint would snapshot is known once the window is shown: on a board image
    // the normal image is made then, while the window waits to be exposed, so that its first
    // paint only copies it.
    void BuildImagesAhead();

    // What a snapshot was taken from: the first paint takes it again if any of it has changed.
    struct SnapshotBasis {
        QRect devicePixels;  // under the control, in the parent's device pixels
        QSize parentSize;
        qreal ratio = 0;
        int pictureGeneration = 0;
        bool operator==(const SnapshotBasis& other) const {
            return devicePixels == other.devicePixels && parentSize == other.parentSize &&
                   ratio == other.ratio && pictureGeneration == other.pictureGeneration;
        }
    };
    SnapshotBasis CurrentBasis() const;
    // The normal image is made, from what a snapshot would now be made from.
    bool NormalImageCurrent() const;

    QImage normalImage_;
    SnapshotBasis basis_;
    // Made from snapshot_ on first need; snapshot_ is empty once they are.
    mutable QImage activeImage_, litImage_, snapshot_;
    // The same three looks ready for the screen, where the fourth byte means nothing: the image
    // itself where every fourth byte is already opaque.
    mutable QImage normalView_, activeView_, litView_;
    float normalIntensity_ = 0, activeIntensity_ = 0, litIntensity_ = 0;
    TColor ringColor_ = 0;
    SetupCtrls::THighlightType highlightType_ = SetupCtrls::htOptions;
    bool lit_ = false;
    QPointer<TPopupForm> popup_;
    QPointer<TRadioPanel> radioPanel_;
    QString title_;
    QString displayTitle_;
    QString identTitle_;
    QPointer<TMainMenu> boardMenu_;
    bool imagesBuilt_ = false;
    bool painted_ = false;  // the first paint has drawn the control
    bool createPopup_ = true;
    bool pinned_ = false;
    bool groupActive_ = false;
    bool pressed_ = false;
    TNotifyEvent onClick_;
};
