#include "setupctrls/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <limits>

#include "setupctrls/boardhighlight.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/radiopanel.h"
#include "setupctrls/threejumper.h"

namespace {

// A highlight: a button that does what a click does (shows and pins its group's popup), checked
// while that popup is shown pinned, described by the first line of its panel.
class HighlightAccessible : public QAccessibleWidget {
public:
    explicit HighlightAccessible(TBoardHighlight* highlight)
        : QAccessibleWidget(highlight, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Highlight()->DisplayTitle();
        if (t == QAccessible::Description) {
            const TRadioPanel* panel = Highlight()->RadioPanel();
            return panel && !panel->Lines().isEmpty() ? panel->Lines().first() : QString();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Highlight()->PopupPinned();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) Highlight()->Click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TBoardHighlight* Highlight() const { return static_cast<TBoardHighlight*>(widget()); }
};

// The board picture: a graphic, named as the description names it.
class BoardImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit BoardImageAccessible(TBoardImage* board)
        : QAccessibleWidget(board, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return Board()->PictureRect().size(); }
    QPoint imagePosition() const override {
        return Board()->mapToGlobal(Board()->PictureRect().topLeft());
    }

private:
    TBoardImage* Board() const { return static_cast<TBoardImage*>(widget()); }
};

// The jumper: a button whose press is a click; its value names the covered pin pair by the
// label beside it, as a sighted user reads it ("VEXT", "VUSB"), or "open".
class JumperAccessible : public QAccessibleWidget {
public:
    explicit JumperAccessible(TThreeJumper* jumper)
        : QAccessibleWidget(jumper, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Position();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) Jumper()->Click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TThreeJumper* Jumper() const { return static_cast<TThreeJumper*>(widget()); }
    QString Position() const;
};

// Where the middle of the covered pin pair lies in the jumper's parent: a quarter of the length
// in from the covered end, turned as the jumper is turned.
QPoint CoveredPairCentre(const TThreeJumper* jumper) {
    using namespace SetupCtrls;
    const bool first = jumper->JumperState() == jsLeft;
    const QRect r = jumper->geometry();
    const int alongX = first ? r.left() + r.width() / 4 : r.right() - r.width() / 4;
    const int alongY = first ? r.top() + r.height() / 4 : r.bottom() - r.height() / 4;
    switch (jumper->Orientation()) {
        case otUp:
            return {alongX, r.center().y()};
        case otDown:  // half a turn: the first pin on the right
            return {r.right() - (alongX - r.left()), r.center().y()};
        case otLeft:  // the first pin at the bottom
            return {r.center().x(), r.bottom() - (alongY - r.top())};
        case otRight:  // the first pin at the top
            return {r.center().x(), alongY};
    }
    return r.center();
}

QString JumperAccessible::Position() const {
    if (Jumper()->JumperState() == SetupCtrls::jsOpen) return QStringLiteral("open");
    const QPoint pair = CoveredPairCentre(Jumper());
    QString nearest;
    qint64 best = std::numeric_limits<qint64>::max();
    if (const QWidget* parent = Jumper()->parentWidget()) {
        for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->text().isEmpty()) continue;
            const QPoint offset = label->geometry().center() - pair;
            const qint64 distance =
                qint64(offset.x()) * offset.x() + qint64(offset.y()) * offset.y();
            if (distance < best) {
                best = distance;
                nearest = label->text();
            }
        }
    }
    if (!nearest.isEmpty()) return nearest;
    return Jumper()->JumperState() == SetupCtrls::jsLeft ? QStringLiteral("pins 1 and 2")
                                                         : QStringLiteral("pins 2 and 3");
}

QAccessibleInterface* SetupCtrlsAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TBoardHighlight"))
        return new HighlightAccessible(static_cast<TBoardHighlight*>(object));
    if (className == QLatin1String("TBoardImage"))
        return new BoardImageAccessible(static_cast<TBoardImage*>(object));
    if (className == QLatin1String("TThreeJumper"))
        return new JumperAccessible(static_cast<TThreeJumper*>(object));
    return nullptr;
}

}  // namespace

void InstallSetupCtrlsAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(SetupCtrlsAccessible);
}
