// Every text of the settings program shows whole at the sizes its windows are made at, in the
// language the test runs in. The windows keep their sizes in every language: a translation that
// does not fit is to be shortened. The windows' captions are drawn by the window manager, in its
// own font and frame: the window table measures them there (tests/e2e/window_table.sh).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>

#include "settings/template.h"
#include "setupctrls/helpform.h"
#include "setupctrls/pciform.h"
#include "setupctrls/popupform.h"
#include "setupctrls/techform.h"
#include "tests/settings/startedform.h"
#include "tests/support/eventloop.h"
#include "tests/support/offscreen.h"
#include "tests/support/translated.h"

namespace {

// A button or menu shows "&&" as '&' and a single '&' not at all: it underlines the next letter.
QString ShownWithMnemonic(const QString& text) {
    static const QRegularExpression kMark(QStringLiteral("&(.)"));
    return QString(text).replace(kMark, QStringLiteral("\\1"));
}

// The control as a reader finds it: its window by name and caption, then the control by class
// and name; a menu by the caption it drops down from.
QString Where(const QWidget* control) {
    if (const auto* menu = qobject_cast<const QMenu*>(control))
        return QStringLiteral("menu \"%1\"").arg(menu->title());
    const QWidget* window = control->window();
    QString where = QStringLiteral("\"%1\", ").arg(window->windowTitle());
    if (!window->objectName().isEmpty()) where.prepend(window->objectName() + u' ');
    return where + QString::fromLatin1(control->metaObject()->className()) + u' ' +
           control->objectName();
}

// The texts that do not fit, one line each.
class Misfits {
public:
    void Check(const QWidget* control, const QString& text, const char* dimension, int needed,
               int room) {
        if (needed <= room) return;
        lines_ << QStringLiteral("%1: \"%2\" needs %3 px %4, has %5 (%6 short)")
                      .arg(Where(control), text, QString::number(needed),
                           QString::fromLatin1(dimension), QString::number(room),
                           QString::number(needed - room));
    }
    const QStringList& Lines() const { return lines_; }

private:
    QStringList lines_;
};

bool IsRichText(const QLabel* label) {
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

void CheckLabel(const QLabel* label, Misfits& misfits) {
    if (label->text().isEmpty() || IsRichText(label)) return;
    const QString text = label->buddy() ? ShownWithMnemonic(label->text()) : label->text();
    const QFontMetrics metrics(label->font());
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX),
                                                  int(label->alignment()) | Qt::TextWordWrap, text);
        misfits.Check(label, text, "wide", needed.width(), room.width());
        misfits.Check(label, text, "high", needed.height(), room.height());
        return;
    }
    int width = 0;
    for (const QString& line : text.split(u'\n'))
        width = std::max(width, metrics.horizontalAdvance(line));
    misfits.Check(label, text, "wide", width, room.width());
}

// The room a button's style leaves its text: within the frame, and beside the indicator of a
// radio button or check box.
QRect TextRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox*>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return button->style()->subElementRect(contents, &option, button);
}

void CheckButton(const QAbstractButton* button, Misfits& misfits) {
    if (button->text().isEmpty()) return;
    const QString text = ShownWithMnemonic(button->text());
    misfits.Check(button, text, "wide", QFontMetrics(button->font()).horizontalAdvance(text),
                  TextRoom(button).width());
}

void CheckMenus(const QMenuBar* bar, Misfits& misfits) {
    // Captions that do not fit go behind the bar's overflow button, out of sight.
    QStringList captions;
    for (const QAction* action : bar->actions()) captions << ShownWithMnemonic(action->text());
    misfits.Check(bar, captions.join(u' '), "wide", bar->sizeHint().width(), bar->width());
    // A menu is as wide as its widest entry, up to the screen's width.
    const int screenWidth = bar->screen()->availableGeometry().width();
    for (const QAction* action : bar->actions())
        if (const QMenu* menu = action->menu()) {
            QStringList entries;
            for (const QAction* entry : menu->actions()) entries << entry->text();
            misfits.Check(menu, entries.join(QStringLiteral(", ")), "wide",
                          menu->sizeHint().width(), screenWidth);
        }
}

// Every text shown on the window itself.
void CheckWindow(const QWidget* window, Misfits& misfits) {
    ASSERT_TRUE(window->isVisible()) << window->objectName().toStdString();
    PaintNow(const_cast<QWidget*>(window));
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || !control->isVisible()) continue;
        if (const auto* label = qobject_cast<const QLabel*>(control)) CheckLabel(label, misfits);
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            CheckButton(button, misfits);
        if (const auto* bar = qobject_cast<const QMenuBar*>(control)) CheckMenus(bar, misfits);
    }
}

TEST(TextsFit, EveryTextShowsWholeAtTheWindowsSizes) {
    TMainForm form;
    ASSERT_TRUE(StartAsAtStartUp(form));
    Misfits misfits;
    CheckWindow(&form, misfits);
    CheckWindow(form.SetSup->HelpForm(), misfits);
    form.TechnicalSupport1->Click();
    CheckWindow(form.SetSup->TechForm(), misfits);
    // The board's description gives no card handler, so the support component offers no
    // installed-cards window; it is made here as the component makes it for a card that has one.
    TPCIForm cards(&form, form.SetSup->CardNameA());
    cards.show();
    CheckWindow(&cards, misfits);

    int popups = 0;
    for (TBoardHighlight* highlight :
         form.BoardImage1->findChildren<TBoardHighlight*>(Qt::FindDirectChildrenOnly)) {
        highlight->MouseEnter(0);
        if (TPopupForm* popup = highlight->Popup()) {
            CheckWindow(popup, misfits);
            popup->Close();
            ++popups;
        }
    }
    EXPECT_GT(popups, 0);

    const QString language = InSourceLanguage() ? QStringLiteral("en") : Catalogue::Language();
    EXPECT_TRUE(misfits.Lines().isEmpty()) << "in " << language.toStdString() << ":\n"
                                           << misfits.Lines().join(u'\n').toStdString();
}

}  // namespace
