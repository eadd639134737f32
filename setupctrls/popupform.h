#pragma once

#include <QPointer>
#include <functional>

#include "platform/form.h"

class QPlainTextEdit;
class QPushButton;
class QStatusBar;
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

    // What the popup calls on the one who opened it: its activation and deactivation, its
    // three buttons, and its closing.
    struct Handlers {
        std::function<void(bool active)> activated;
        std::function<void()> previous;
        std::function<void()> next;
        std::function<void()> done;
        std::function<void()> closed;
    };

    // Builds the popup, sized with the window frame counted. The owner (the highlight that opens
    // it) destroys the popup with itself.
    TPopupForm(QWidget* owner, const Content& content, Handlers handlers);

    QStatusBar* PopupStatus = nullptr;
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
    QPushButton* AddButton(const char* name, const QString& caption, std::function<void()> handler);

    const Handlers handlers_;
    QPointer<TRadioPanel> panel_;
    QSize panelSize_;
    int memoHeight_ = 0;
    QPushButton* previousButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* doneButton_ = nullptr;
    QPlainTextEdit* statusMemo_ = nullptr;
};
