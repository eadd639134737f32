#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <random>

class TBoardHighlight;
class TForm;
class TMainForm;
class TMenuItem;

// How often the walk reached the transitions that matter, so that a walk which stopped
// reaching them is noticed.
struct WalkCounts {
    int popupsOpened = 0;
    int pinnedByMovingIn = 0;
    int closedByLeaving = 0;
    int checkMarksSet = 0;
    int checkMarksCleared = 0;
    int jumperMoves = 0;
    int helpStarts = 0;
    int entriesPressedInOpenMenu = 0;
};

// A random walk over the shown main window: the pointer moves onto circles, popups, their
// controls and the empty board; clicks, the popups' buttons, menu entries, close boxes, Enter
// and Esc, activations and WM_OPENFIRSTPOPUP; menus opened and their entries pressed through
// the accessibility interface, as a screen reader does, which leaves the menu open for the steps
// that follow. A click while a menu is open closes the menu first, and keys go to the menu. The
// pointer is the pointer seam's; the windows under it get their enter and leave notifications as
// the window system would send them, with the pointer already at its new place, also when a window
// appears under it or goes away, and only once the menu that holds the pointer has closed.
// Offscreen hit-testing ignores stacking, so the walk keeps the stacking order itself: a window
// that is shown goes on top.
class BoardWalk {
public:
    BoardWalk(TMainForm& form, quint64 seed);
    ~BoardWalk();
    BoardWalk(const BoardWalk&) = delete;
    BoardWalk& operator=(const BoardWalk&) = delete;

    // Takes one step, lets the events it caused run, and answers what it did.
    QString Step();
    const WalkCounts& Counts() const { return counts_; }
    // The window that the window system holds active, as a window manager shows it: the one
    // given the focus last, a popup menu aside, which never becomes the active window.
    QWidget* ActiveWindow() const { return activeWindow_; }

private:
    // What the pointer is over: a highlight, or a window other than the main window and perhaps
    // one of its controls; neither is the main window's own surface.
    struct Place {
        QPointer<QWidget> target;
        QPointer<QWidget> control;
        bool operator==(const Place& o) const { return target == o.target && control == o.control; }
    };

    int Pick(int n) { return int(rng_() % quint64(n)); }
    QPoint PointIn(const QRect& r) {
        return r.topLeft() + QPoint(Pick(r.width()), Pick(r.height()));
    }

    QString MovePointer();
    // The pointer's targets; a target that is not there (no window shown) answers nothing.
    QString OntoCircle();
    std::optional<QString> IntoWindow();
    std::optional<QString> OntoControl();
    std::optional<QString> OntoEmptyBoard();
    QString BesideTheBoard();
    QString ClickAtPointer();
    QString PopupButton();
    QString MenuEntry();
    QString CloseBox();
    QString Key();
    QString OpenFirstPopup();
    QString Activate();
    QString PowerControl();
    // Opens a menu of the menu bar, or presses an entry of the open menu, through the
    // accessibility interface.
    QString AccessibleMenu();
    QString OpenMenuAccessibly();
    // Activates the window, as a window manager does on a click or a key.
    void ActivateWindow(QWidget* window);

    // The popups, the help and the technical-support window, in a fixed order.
    QList<TForm*> Windows() const;
    QList<TForm*> VisibleWindows() const;
    Place Under(const QPoint& screenPos) const;
    QString OverText() const;
    void MoveTo(const QPoint& screenPos);
    // Delivers the leave and enter notifications for the pointer's move from over_ to there.
    void Cross(const Place& there);
    // Runs the events that the step caused and follows windows that appeared or went away under
    // the pointer.
    void Settle();
    // What the counts are made from, taken before and after each step.
    struct Snapshot {
        QList<bool> shown, closeOnLeave, checked;
        int jumper = 0;
    };
    Snapshot Take() const;
    void Count(const Snapshot& before, const Snapshot& after, bool pointerMoved);

    TMainForm& form_;
    QList<TBoardHighlight*> highlights_;
    // The group entries of the board menu.
    QList<TMenuItem*> entries_;
    std::mt19937_64 rng_;
    QPoint pointer_;
    Place over_;
    // Top first.
    QList<QPointer<TForm>> stack_;
    QPointer<QWidget> activeWindow_;
    QMetaObject::Connection focusFollower_;
    WalkCounts counts_;
};
