#pragma once

#include <QPointer>

#include "form.h"

class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TBoardHighlight;
class TRadioPanel;

// The tool window a highlight group opens: the group's panel on top, its text in a memo below,
// Previous, Next and Done buttons and a status bar. Closing hides it; it is shown again on the
// next opening.
class TPopupForm : public TForm {
    Q_OBJECT
public:
    // What the popup shows: the panel it takes in (none for a highlight without one), its caption
    // and its Tag.
    struct Content {
        TRadioPanel* panel = nullptr;
        QString caption;
        int tag = 0;
    };

    // Builds the popup, sized with the window frame counted. The highlight owns the popup: it is
    // destroyed with it. The buttons call the highlight's PreviousClick, NextClick and
    // DoneClick.
    TPopupForm(TBoardHighlight* highlight, const Content& content);

    QStatusBar* PopupStatus = nullptr;
    TBoardHighlight* const Highlight;
    // Set when the pointer moved from the circle into the popup: leaving the popup closes it.
    bool CloseOnLeave = false;

    QPushButton* DoneButton() const { return doneButton_; }
    QPlainTextEdit* StatusMemo() const { return statusMemo_; }

protected:
    void WindowActivated(bool active) override;
    void leaveEvent(QEvent* event) override;
    // The panel at the top, the memo, buttons and status bar from the bottom up, for the
    // present client size.
    void LayOutControls() override;

private:
    // Sizes the window around the panel, or to the size of a popup without one, then to at
    // least the smallest popup; answers the memo's height.
    int SizeAround(TRadioPanel* panel);
    void BuildControls();
    QPushButton* AddButton(const char* name, const QString& caption,
                           void (TBoardHighlight::*handler)());

    QPointer<TRadioPanel> panel_;
    QSize panelSize_;
    int memoHeight_ = 0;
    QPushButton* previousButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
    QPlainTextEdit* statusMemo_ = nullptr;
};
