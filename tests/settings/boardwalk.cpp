#include "tests/settings/boardwalk.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>

#include "platform/pointer.h"
#include "platform/windowmessage.h"
#include "settings/template.h"
#include "setupctrls/popupform.h"

namespace {

QRect ScreenRect(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QString At(const QPoint& p) {
    return QStringLiteral(" at %1,%2").arg(p.x()).arg(p.y());
}

QString NameOf(const QWidget* widget) {
    if (const auto* form = qobject_cast<const TForm*>(widget)) return '"' + form->Caption() + '"';
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The controls of a window that a pointer can be moved onto.
QList<QWidget*> ControlsOf(const TForm* window) {
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<QAbstractButton*>(child) || qobject_cast<TThreeJumper*>(child) ||
            qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QTextEdit*>(child);
        if (control && child->isVisible()) controls.append(child);
    }
    return controls;
}

bool InMenuBar(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const QMenuBar*>(widget)) return true;
    return false;
}

QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Does an action of the accessibility interface of one of the widget's children, the one that
// stands for this menu action, as a screen reader does.
void DoAccessibleAction(QWidget* widget, QAction* action, const QString& name) {
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(widget);
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (!child || child->object() != action) continue;
        if (QAccessibleActionInterface* actions = child->actionInterface()) actions->doAction(name);
        return;
    }
}

QWidget* TopLevelOf(QWindow* window) {
    QWidget* widget = window ? QWidget::find(window->winId()) : nullptr;
    return widget ? widget->window() : nullptr;
}

}  // namespace

BoardWalk::BoardWalk(TMainForm& form, quint64 seed)
    : form_(form),
      highlights_(form.BoardImage1->findChildren<TBoardHighlight*>(Qt::FindDirectChildrenOnly)),
      rng_(seed) {
    for (int i = 0; i < form.MainMenu1->Count(); ++i) {
        const TMenuItem* item = form.MainMenu1->Item(i);
        if (item == form.File1 || item == form.Help1) continue;
        for (int j = 0; j < item->Count(); ++j) entries_.append(item->Item(j));
    }
    // Start on the main window, below its left end, away from the board and the menu bar.
    const QRect client = ScreenRect(form.Client());
    pointer_ = QPoint(client.left() + 5, client.bottom() - 5);
    SetPointerSource([this] { return pointer_; });
    for (TForm* window : VisibleWindows()) stack_.append(window);
    over_ = Under(pointer_);
    activeWindow_ = TopLevelOf(QGuiApplication::focusWindow());
    focusFollower_ = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &form_,
                                      [this](QWindow* window) {
                                          if (!window || window->type() != Qt::Popup)
                                              activeWindow_ = TopLevelOf(window);
                                      });
}

BoardWalk::~BoardWalk() {
    QObject::disconnect(focusFollower_);
    SetPointerSource(nullptr);
}

QString BoardWalk::Step() {
    const Snapshot before = Take();
    const int roll = Pick(100);
    QString what;
    if (roll < 38)
        what = MovePointer();
    else if (roll < 52)
        what = ClickAtPointer();
    else if (roll < 60)
        what = PopupButton();
    else if (roll < 67)
        what = MenuEntry();
    else if (roll < 72)
        what = CloseBox();
    else if (roll < 79)
        what = Key();
    else if (roll < 82)
        what = OpenFirstPopup();
    else if (roll < 87)
        what = Activate();
    else if (roll < 94)
        what = AccessibleMenu();
    else
        what = PowerControl();
    Settle();
    Count(before, Take(), roll < 38);
    return what + QStringLiteral(" [pointer over ") + OverText() + ']';
}

QString BoardWalk::OverText() const {
    if (!over_.target) return QStringLiteral("the main window");
    QString text = NameOf(over_.target);
    if (over_.control) text += QStringLiteral(", on ") + NameOf(over_.control);
    return text;
}

QList<TForm*> BoardWalk::Windows() const {
    QList<TForm*> windows;
    if (TForm* help = form_.SetSup->HelpForm()) windows.append(help);
    if (TForm* tech = form_.SetSup->TechForm()) windows.append(tech);
    for (const TBoardHighlight* highlight : highlights_)
        if (TPopupForm* popup = highlight->Popup()) windows.append(popup);
    return windows;
}

QList<TForm*> BoardWalk::VisibleWindows() const {
    QList<TForm*> visible;
    for (TForm* window : Windows())
        if (window->isVisible()) visible.append(window);
    return visible;
}

BoardWalk::Place BoardWalk::Under(const QPoint& screenPos) const {
    for (const QPointer<TForm>& window : stack_) {
        if (!window || !window->isVisible() || !window->frameGeometry().contains(screenPos))
            continue;
        QWidget* child = window->childAt(window->mapFromGlobal(screenPos));
        return Place{window.data(), child == window->Client() ? nullptr : child};
    }
    const TBoardImage* board = form_.BoardImage1;
    const QPoint local = board->mapFromGlobal(screenPos);
    if (board->rect().contains(local))
        if (auto* highlight = qobject_cast<TBoardHighlight*>(board->childAt(local)))
            return Place{highlight, nullptr};
    return {};
}

void BoardWalk::MoveTo(const QPoint& screenPos) {
    pointer_ = screenPos;
    Cross(Under(screenPos));
}

void BoardWalk::Cross(const Place& there) {
    // An open menu holds the pointer: the windows hear of where it went once the menu closes.
    if (OpenMenu()) return;
    const Place from = over_;
    over_ = there;
    if (from.target && !(from == there)) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(from.target, &leave);
    }
    if (there.target && there.target != from.target) {
        const QPointF local = there.target->mapFromGlobal(QPointF(pointer_));
        QEnterEvent enter(local, local, QPointF(pointer_));
        QCoreApplication::sendEvent(there.target, &enter);
    }
}

void BoardWalk::Settle() {
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents();
        QList<QPointer<TForm>> stack;
        for (TForm* window : VisibleWindows())
            if (!stack_.contains(window)) stack.append(window);  // newly shown: on top
        for (const QPointer<TForm>& window : std::as_const(stack_))
            if (window && window->isVisible()) stack.append(window);
        stack_ = stack;
        const Place now = Under(pointer_);
        if (now == over_) return;
        Cross(now);
    }
}

QString BoardWalk::MovePointer() {
    std::optional<QString> what;
    switch (Pick(6)) {
        case 2:
            what = IntoWindow();
            break;
        case 3:
            what = OntoControl();
            break;
        case 4:
            what = OntoEmptyBoard();
            break;
        case 5:
            what = BesideTheBoard();
            break;
        default:
            break;
    }
    return what ? *what : OntoCircle();
}

QString BoardWalk::OntoCircle() {
    TBoardHighlight* highlight = highlights_[Pick(highlights_.size())];
    MoveTo(PointIn(ScreenRect(highlight)));
    return QStringLiteral("pointer onto ") + highlight->objectName() + At(pointer_);
}

std::optional<QString> BoardWalk::IntoWindow() {
    const QList<TForm*> windows = VisibleWindows();
    if (windows.isEmpty()) return std::nullopt;
    TForm* window = windows[Pick(windows.size())];
    MoveTo(PointIn(window->frameGeometry()));
    return QStringLiteral("pointer into ") + NameOf(window) + At(pointer_);
}

std::optional<QString> BoardWalk::OntoControl() {
    const QList<TForm*> windows = VisibleWindows();
    if (windows.isEmpty()) return std::nullopt;
    const QList<QWidget*> controls = ControlsOf(windows[Pick(windows.size())]);
    if (controls.isEmpty()) return std::nullopt;
    QWidget* control = controls[Pick(controls.size())];
    MoveTo(PointIn(ScreenRect(control)));
    return QStringLiteral("pointer onto %1 of %2").arg(NameOf(control), NameOf(control->window())) +
           At(pointer_);
}

std::optional<QString> BoardWalk::OntoEmptyBoard() {
    const QRect board = ScreenRect(form_.BoardImage1);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QPoint p = PointIn(board);
        const bool onCircle = std::any_of(
            highlights_.begin(), highlights_.end(),
            [&p](const TBoardHighlight* highlight) { return ScreenRect(highlight).contains(p); });
        if (onCircle) continue;
        MoveTo(p);
        return QStringLiteral("pointer onto the empty board") + At(p);
    }
    return std::nullopt;
}

QString BoardWalk::BesideTheBoard() {
    const QRect client = ScreenRect(form_.Client());
    const QRect board = ScreenRect(form_.BoardImage1);
    QPoint p = PointIn(client);
    if (board.contains(p)) p.setX(p.x() < board.center().x() ? client.left() : client.right());
    MoveTo(p);
    return QStringLiteral("pointer onto the main window beside the board") + At(p);
}

QString BoardWalk::ClickAtPointer() {
    QString what;
    // The open menu takes the click outside it and closes, and the pointer's crossings come
    // in; the window under the pointer then gets the click, as Qt passes it on.
    if (QMenu* menu = OpenMenu()) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->mapFromGlobal(pointer_));
        Settle();
        what = QStringLiteral("menu closed by the click, then ");
    }
    QWidget* widget = over_.control ? over_.control.data() : over_.target.data();
    if (!widget) widget = form_.childAt(form_.mapFromGlobal(pointer_));
    if (!widget) widget = &form_;
    if (InMenuBar(widget)) return what + QStringLiteral("click on the menu bar passed over");
    ActivateWindow(widget->window());
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->mapFromGlobal(pointer_));
    return what + QStringLiteral("click on ") + NameOf(widget) + At(pointer_);
}

void BoardWalk::ActivateWindow(QWidget* window) {
    window->activateWindow();
    QCoreApplication::processEvents();
}

QString BoardWalk::PopupButton() {
    QList<TForm*> popups;
    for (TForm* window : VisibleWindows())
        if (qobject_cast<TPopupForm*>(window)) popups.append(window);
    if (popups.isEmpty()) return MovePointer();
    TForm* popup = popups[Pick(popups.size())];
    static const char* const kButtons[] = {"PreviousButton", "NextButton", "DoneButton"};
    const char* name = kButtons[Pick(3)];
    popup->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    return QStringLiteral("%1 of %2").arg(QString::fromLatin1(name), NameOf(popup));
}

QString BoardWalk::MenuEntry() {
    QList<TMenuItem*> entries = entries_;
    entries << form_.Howtousethisprogram1 << form_.TechnicalSupport1;
    TMenuItem* entry = entries[Pick(entries.size())];
    entry->Action()->trigger();
    return QStringLiteral("menu entry ") + entry->Caption();
}

QString BoardWalk::CloseBox() {
    const QList<TForm*> windows = VisibleWindows();
    if (windows.isEmpty()) return MovePointer();
    TForm* window = windows[Pick(windows.size())];
    window->close();
    return QStringLiteral("close box of ") + NameOf(window);
}

QString BoardWalk::Key() {
    static const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
    const Qt::Key key = kKeys[Pick(3)];
    const QString keyName = key == Qt::Key_Escape  ? QStringLiteral("Esc")
                            : key == Qt::Key_Enter ? QStringLiteral("Enter (keypad)")
                                                   : QStringLiteral("Enter");
    // An open menu holds the keyboard.
    if (QMenu* menu = OpenMenu()) {
        QTest::keyClick(menu, key);
        return keyName + QStringLiteral(" in the open menu ") + menu->title();
    }
    const QList<TForm*> windows = VisibleWindows();
    if (windows.isEmpty()) return MovePointer();
    TForm* window = windows[Pick(windows.size())];
    ActivateWindow(window);
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(focus, key);
    if (window == form_.SetSup->HelpForm() && !window->isVisible()) ++counts_.helpStarts;
    return QStringLiteral("%1 in %2").arg(keyName, NameOf(window));
}

QString BoardWalk::OpenFirstPopup() {
    SendWindowMessage(form_.BoardImage1, WM_OPENFIRSTPOPUP);
    return QStringLiteral("WM_OPENFIRSTPOPUP to the board image");
}

QString BoardWalk::Activate() {
    QList<TForm*> windows = VisibleWindows();
    windows.append(&form_);
    TForm* window = windows[Pick(windows.size())];
    window->activateWindow();
    return QStringLiteral("activate ") + NameOf(window);
}

QString BoardWalk::PowerControl() {
    if (!form_.PowerPanel->isVisible()) return MovePointer();
    QWidget* const controls[] = {form_.BusPowerJumper, form_.BusPowerRadio, form_.ExtPowerRadio};
    QWidget* control = controls[Pick(3)];
    MoveTo(PointIn(ScreenRect(control)));
    Settle();
    return QStringLiteral("pointer onto ") + NameOf(control) + At(pointer_) +
           QStringLiteral(", then ") + ClickAtPointer();
}

QString BoardWalk::AccessibleMenu() {
    QMenu* menu = OpenMenu();
    if (!menu || Pick(4) == 0) return OpenMenuAccessibly();
    QList<QAction*> entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled()) entries.append(action);
    if (entries.isEmpty()) return OpenMenuAccessibly();
    QAction* entry = entries[Pick(entries.size())];
    DoAccessibleAction(menu, entry, QAccessibleActionInterface::pressAction());
    ++counts_.entriesPressedInOpenMenu;
    return QStringLiteral(
               "entry %1 of the open menu %2 pressed through the accessibility "
               "interface")
        .arg(entry->text(), menu->title());
}

QString BoardWalk::OpenMenuAccessibly() {
    // Every menu but File, whose Exit would end the walk.
    QList<TMenuItem*> items;
    for (int i = 0; i < form_.MainMenu1->Count(); ++i)
        if (form_.MainMenu1->Item(i) != form_.File1) items.append(form_.MainMenu1->Item(i));
    TMenuItem* item = items[Pick(items.size())];
    DoAccessibleAction(form_.MainMenu1->Bar(), item->Action(),
                       QAccessibleActionInterface::showMenuAction());
    return QStringLiteral("menu %1 opened through the accessibility interface")
        .arg(item->Caption());
}

BoardWalk::Snapshot BoardWalk::Take() const {
    Snapshot s;
    for (const TBoardHighlight* highlight : highlights_) {
        const TPopupForm* popup = highlight->Popup();
        s.shown.append(popup && popup->isVisible());
        s.closeOnLeave.append(popup && popup->CloseOnLeave);
    }
    for (const TMenuItem* entry : entries_) s.checked.append(entry->Checked());
    s.jumper = int(form_.BusPowerJumper->JumperState());
    return s;
}

void BoardWalk::Count(const Snapshot& before, const Snapshot& after, bool pointerMoved) {
    for (int i = 0; i < after.shown.size(); ++i) {
        counts_.popupsOpened += after.shown[i] && !before.shown[i];
        counts_.pinnedByMovingIn += after.closeOnLeave[i] && !before.closeOnLeave[i];
        counts_.closedByLeaving +=
            pointerMoved && before.shown[i] && before.closeOnLeave[i] && !after.shown[i];
    }
    for (int i = 0; i < after.checked.size(); ++i) {
        counts_.checkMarksSet += after.checked[i] && !before.checked[i];
        counts_.checkMarksCleared += before.checked[i] && !after.checked[i];
    }
    counts_.jumperMoves += after.jumper != before.jumper;
}
