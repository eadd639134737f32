// The settings program's main window as its board description builds it.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/windowgeometry.h"
#include "settings/boarddescription.h"
#include "settings/template.h"
#include "setupctrls/helpform.h"
#include "setupctrls/popupform.h"
#include "setupctrls/techform.h"
#include "setupctrls/titletext.h"
#include "tests/support/eventloop.h"
#include "tests/support/offscreen.h"
#include "tests/support/qtprinters.h"
#include "tests/support/translated.h"

namespace {

using SetupCtrls::htOptions;
using SetupCtrls::htSettings;

struct Shown {
    TMainForm form;
    Shown() {
        form.Show();
        PaintNow(&form);
    }
};

QStringList Captions(const TMainMenu* menu) {
    QStringList captions;
    for (int i = 0; i < menu->Count(); ++i) captions << menu->Item(i)->Caption();
    return captions;
}
QStringList Captions(const TMenuItem* item) {
    QStringList captions;
    for (int i = 0; i < item->Count(); ++i) captions << item->Item(i)->Caption();
    return captions;
}

QList<TBoardHighlight*> Highlights(const TMainForm& form) {
    return form.BoardImage1->findChildren<TBoardHighlight*>(Qt::FindDirectChildrenOnly);
}

QList<TPopupForm*> VisiblePopups(const TMainForm& form) {
    QList<TPopupForm*> open;
    for (TPopupForm* popup : form.findChildren<TPopupForm*>())
        if (popup->isVisible()) open << popup;
    return open;
}

// A highlight as the board description gives it.
struct DescribedHighlight {
    QString name;
    QRect bounds;
    SetupCtrls::THighlightType type = htSettings;
    QString title;
    QString panel;
};

QList<DescribedHighlight> DescribedHighlights() {
    QList<DescribedHighlight> highlights;
    for (const Description::Component& component : BoardDescription().components) {
        if (component.className != QLatin1String("TBoardHighlight")) continue;
        DescribedHighlight highlight;
        highlight.name = component.name;
        QHash<QByteArray, QVariant> values;
        for (const Description::Setting& setting : component.settings)
            values.insert(setting.property, setting.value);
        highlight.bounds = QRect(values["Left"].toInt(), values["Top"].toInt(),
                                 values["Width"].toInt(), values["Height"].toInt());
        if (values.contains("HighlightType"))
            highlight.type = SetupCtrls::THighlightType(
                QMetaEnum::fromType<SetupCtrls::THighlightType>().keyToValue(
                    values["HighlightType"].toString().toLatin1()));
        highlight.title = values["Title"].toString();
        highlight.panel = values["RadioPanel"].value<Description::Ref>().name;
        highlights << highlight;
    }
    return highlights;
}

// The titles of the described highlights' groups of one kind, in the board's order: one menu
// entry each.
QStringList DescribedGroupTitles(SetupCtrls::THighlightType type) {
    QStringList titles;
    for (const DescribedHighlight& highlight : DescribedHighlights())
        if (highlight.type == type && !titles.contains(highlight.title)) titles << highlight.title;
    return titles;
}

// The names of the board description's components of one class.
QStringList DescribedNames(const char* className) {
    QStringList names;
    for (const Description::Component& component : BoardDescription().components)
        if (component.className == QLatin1String(className)) names << component.name;
    return names;
}

TEST(MainForm, IsTheMaximisedWhiteSetupWindow) {
    Shown shown;
    TMainForm& form = shown.form;
    EXPECT_EQ(form.objectName(), "MainForm");
    EXPECT_EQ(form.Caption(), Translated("MainForm", "Setup"));
    EXPECT_EQ(form.Color(), clWhite);
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.Client()->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST(MainForm, BoardImageIsCentredWithItsHighlightsOverIt) {
    Shown shown;
    TMainForm& form = shown.form;
    TBoardImage* board = form.BoardImage1;
    EXPECT_EQ(board->size(), QSize(600, 536));
    EXPECT_EQ(board->DesignLeft(), 200);
    EXPECT_EQ(board->DesignTop(), 32);
    const QSize outer = OuterSize(&form);
    EXPECT_EQ(board->pos(), QPoint((outer.width() - 600) / 2, (outer.height() - 536) / 2));
    EXPECT_EQ(board->First(), form.FilterHighlight);
    EXPECT_EQ(board->Picture().Width(), 600);
    EXPECT_EQ(board->Picture().Height(), 536);

    // Each highlight where the description puts it, of its kind, title and panel, in its order.
    const QList<DescribedHighlight> described = DescribedHighlights();
    ASSERT_EQ(board->children().size(), described.size());
    for (qsizetype i = 0; i < described.size(); ++i) {
        const DescribedHighlight& row = described[i];
        SCOPED_TRACE(row.name.toStdString());
        auto* highlight = qobject_cast<TBoardHighlight*>(board->children().at(i));
        ASSERT_NE(highlight, nullptr);
        EXPECT_EQ(highlight, form.findChild<TBoardHighlight*>(row.name));
        EXPECT_EQ(highlight->geometry(), row.bounds);
        EXPECT_EQ(highlight->HighlightType(), row.type);
        EXPECT_EQ(highlight->Title(), row.title);
        ASSERT_NE(highlight->RadioPanel(), nullptr);
        EXPECT_EQ(highlight->RadioPanel()->objectName(), row.panel);
        EXPECT_TRUE(highlight->CreatePopup());
        EXPECT_TRUE(highlight->ImagesBuilt());
    }
}

// The menu bar: a group item for each kind the description's highlights have, in kind order,
// with an entry for each of its groups, named from its title.
TEST(MainForm, MenuBarAfterTheFirstPaint) {
    Shown shown;
    const TMainMenu* menu = shown.form.MainMenu1;
    QStringList top = {Translated("BoardMenu", "&File")};
    QList<SetupCtrls::THighlightType> kinds;
    for (const auto& [type, caption] :
         {std::pair{htSettings, "&Settings"}, std::pair{SetupCtrls::htCalibration, "&Calibration"},
          std::pair{htOptions, "&Options"}}) {
        if (DescribedGroupTitles(type).isEmpty()) continue;
        top << Translated("BoardMenu", caption);
        kinds << type;
    }
    top << Translated("BoardMenu", "&Help");
    ASSERT_EQ(Captions(menu), top);
    EXPECT_EQ(Captions(menu->Item(0)), Translated("MainForm", {"&Exit"}));
    for (int i = 0; i < kinds.size(); ++i) {
        const TMenuItem* kind = menu->Item(1 + i);
        SCOPED_TRACE(kind->Caption().toStdString());
        EXPECT_EQ(Captions(kind), DescribedGroupTitles(kinds[i]));
        for (int entry = 0; entry < kind->Count(); ++entry)
            EXPECT_TRUE(kind->Item(entry)->objectName().startsWith(
                MakeIdentifier(kind->Item(entry)->Caption())))
                << kind->Item(entry)->objectName().toStdString();
    }
    EXPECT_EQ(Captions(menu->Item(menu->Count() - 1)),
              Translated("MainForm", {"H&ow to use this program", "&Technical Support"}));
    EXPECT_EQ(menu->Item(1)->objectName(), "Settings1");
}

TEST(MainForm, PanelsStayHiddenOnTheMainWindow) {
    Shown shown;
    TMainForm& form = shown.form;
    const QStringList panels = DescribedNames("TRadioPanel");
    ASSERT_FALSE(panels.isEmpty());
    for (const QString& name : panels) {
        auto* panel = form.findChild<TRadioPanel*>(name);
        ASSERT_NE(panel, nullptr) << name.toStdString();
        EXPECT_EQ(panel->parentWidget(), form.Client()) << name.toStdString();
        EXPECT_FALSE(panel->isVisible()) << name.toStdString();
    }
    EXPECT_EQ(form.PowerPanel->geometry(), QRect(0, 552, 265, 97));
    EXPECT_EQ(form.FilterPanel->geometry(), QRect(752, 152, 201, 9));
    EXPECT_EQ(form.PowerPanel->Lines().size(), 3);
}

TEST(MainForm, PowerJumperAndRadioButtonsKeepInStep) {
    Shown shown;
    TMainForm& form = shown.form;
    EXPECT_EQ(form.BusPowerJumper->JumperState(), SetupCtrls::jsRight);
    EXPECT_TRUE(form.BusPowerRadio->isChecked());
    using S = SetupCtrls::TJumperState;
    const std::pair<S, TRadioButton*> expected[] = {{SetupCtrls::jsLeft, form.ExtPowerRadio},
                                                    {SetupCtrls::jsRight, form.BusPowerRadio},
                                                    {SetupCtrls::jsLeft, form.ExtPowerRadio}};
    for (const auto& [state, radio] : expected) {
        form.BusPowerJumper->Click();
        EXPECT_EQ(form.BusPowerJumper->JumperState(), state);
        EXPECT_TRUE(radio->isChecked());
    }
    form.BusPowerRadio->click();
    EXPECT_EQ(form.BusPowerJumper->JumperState(), SetupCtrls::jsRight);
    form.ExtPowerRadio->click();
    EXPECT_EQ(form.BusPowerJumper->JumperState(), SetupCtrls::jsLeft);
}

TEST(MainForm, ExternalPowerPopupShowsThePowerPanelFromEitherHighlight) {
    Shown shown;
    TMainForm& form = shown.form;
    form.PowerHighlightJack->MouseEnter(0);
    TPopupForm* popup = form.PowerHighlightJack->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(form.PowerHighlightSel->Popup(), nullptr) << "one popup for the group";
    EXPECT_EQ(popup->Caption(), WithoutAccelerator(Translated("MainForm", "External Power")));
    EXPECT_EQ(form.PowerPanel->parentWidget(), popup->Client());
    EXPECT_TRUE(form.PowerPanel->isVisible());
    EXPECT_EQ(form.Image1->geometry(), QRect(136, 24, 112, 48));
    auto* memo = popup->findChild<QPlainTextEdit*>("StatusMemo");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText().split('\n'), form.PowerPanel->Lines());
    EXPECT_EQ(memo->blockCount(), 3);
    popup->Close();
    form.PowerHighlightSel->MouseEnter(0);
    EXPECT_TRUE(popup->isVisible()) << "the same window from the other highlight";
    EXPECT_EQ(form.PowerHighlightSel->Popup(), nullptr);
}

TEST(MainForm, EachGroupHasOnePopupForAllItsMembers) {
    Shown shown;
    TMainForm& form = shown.form;
    QHash<QString, TPopupForm*> popupOfGroup;
    for (TBoardHighlight* highlight : Highlights(form)) {
        const QString group =
            highlight->Title() + '/' + QString::number(highlight->HighlightType());
        SCOPED_TRACE(group.toStdString());
        highlight->MouseEnter(0);
        const QList<TPopupForm*> open = VisiblePopups(form);
        ASSERT_EQ(open.size(), 1);
        EXPECT_EQ(open[0]->Caption(), highlight->DisplayTitle());
        EXPECT_EQ(popupOfGroup.value(group, open[0]), open[0]) << "the group's one popup";
        popupOfGroup.insert(group, open[0]);
        open[0]->Close();
    }
    EXPECT_EQ(form.findChildren<TPopupForm*>().size(), popupOfGroup.size());
}

// A title bar underlines no letter: a popup's caption is its title without the accelerator, in
// whichever way the language marks it.
TEST(MainForm, PopupCaptionsAreTheTitlesWithoutTheirAccelerators) {
    Shown shown;
    for (TBoardHighlight* highlight : Highlights(shown.form)) {
        highlight->MouseEnter(0);
        const QList<TPopupForm*> open = VisiblePopups(shown.form);
        ASSERT_EQ(open.size(), 1) << highlight->objectName().toStdString();
        EXPECT_EQ(open[0]->Caption(), WithoutAccelerator(highlight->Title()));
        open[0]->Close();
    }
}

// Next and Previous go through the entries of a kind's menu in the menu's order, round and
// round, each popup pinned with its entry checked; Done closes and clears the check mark.
TEST(MainForm, PopupButtonsWalkEachKindsMenuInItsOrder) {
    Shown shown;
    auto clickInTheOpenPopup = [&](const char* button) {
        const QList<TPopupForm*> open = VisiblePopups(shown.form);
        ASSERT_EQ(open.size(), 1) << button;
        open[0]->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    };
    auto checkedEntry = [](const TMenuItem* kind) -> const TMenuItem* {
        const TMenuItem* checked = nullptr;
        for (int i = 0; i < kind->Count(); ++i)
            if (kind->Item(i)->Checked()) {
                EXPECT_EQ(checked, nullptr) << "a second checked entry";
                checked = kind->Item(i);
            }
        return checked;
    };
    for (const TMenuItem* kind : {shown.form.MainMenu1->Item(1), shown.form.MainMenu1->Item(2)}) {
        SCOPED_TRACE(kind->Caption().toStdString());
        const int count = kind->Count();
        ASSERT_GT(count, 1);
        kind->Item(0)->Action()->trigger();
        for (int step = 1; step <= count; ++step) {
            clickInTheOpenPopup("NextButton");
            EXPECT_EQ(checkedEntry(kind), kind->Item(step % count)) << "Next, step " << step;
        }
        for (int step = 1; step <= count; ++step) {
            clickInTheOpenPopup("PreviousButton");
            EXPECT_EQ(checkedEntry(kind), kind->Item((count - step) % count))
                << "Previous, step " << step;
        }
        clickInTheOpenPopup("DoneButton");
        EXPECT_TRUE(VisiblePopups(shown.form).isEmpty());
        EXPECT_EQ(checkedEntry(kind), nullptr);
    }
}

TEST(MainForm, SupportWindowsAreBuiltAtTheFirstIdleMomentAndTheHelpCommandsShowThem) {
    TMainForm form;
    form.Howtousethisprogram1->Click();  // nothing built yet: nothing happens
    form.TechnicalSupport1->Click();
    EXPECT_EQ(form.SetSup->HelpForm(), nullptr);
    form.Show();
    ASSERT_TRUE(RunLoopUntil([&] { return form.SetSup->HelpForm() != nullptr; }));
    auto* heading = form.findChild<QLabel*>("HeaderLabel");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(),
              Translated("SupportTexts", "%1 Series Settings Program").arg("USB-TR16-LX"));
    THelpForm* help = form.SetSup->HelpForm();
    ASSERT_TRUE(RunLoopUntil([&] { return help->isVisible(); })) << "shows itself";
    EXPECT_EQ(form.SetSup->PCIForm(), nullptr) << "no card-string handler in this description";
    EXPECT_EQ(form.File1->Count(), 1);

    form.Closehelpdialog1Click(nullptr);
    EXPECT_FALSE(help->isVisible());
    form.Howtousethisprogram1->Click();
    EXPECT_TRUE(help->isVisible());
    const QPoint at = help->pos();
    form.Howtousethisprogram1->Click();
    EXPECT_EQ(help->pos(), at) << "a second choice changes nothing";
    form.TechnicalSupport1->Click();
    EXPECT_TRUE(form.SetSup->TechForm()->isVisible());
    form.DisplayClick(nullptr);  // no installed-cards window: nothing happens

    // Start hides the help window and opens the first highlight's popup, pinned.
    help->findChild<QPushButton*>("StartButton")->click();
    EXPECT_FALSE(help->isVisible());
    TPopupForm* filter = form.FilterHighlight->Popup();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->isVisible());
    EXPECT_EQ(filter->Caption(), WithoutAccelerator(Translated("MainForm", "Filter Jumpers")));
    EXPECT_TRUE(form.FilterHighlight->Pinned());
    EXPECT_TRUE(form.MainMenu1->Item(1)->Item(1)->Checked()) << "its entry under Settings";
}

TEST(MainForm, FileExitEndsTheProgramWithoutAQuestion) {
    Shown shown;
    QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
    bool closed = false;
    QTimer::singleShot(0, [&] {
        shown.form.Exit2->Click();
        closed = !shown.form.isVisible();
    });
    QTimer::singleShot(2000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(closed);
    EXPECT_EQ(quit.count(), 1);
}

}  // namespace
