// The main window's menus as the user meets them: in each menu, the menu bar's own included, the
// accelerator letters differ, and an entry whose source text has one keeps one in translation.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "settings/template.h"
#include "tests/support/eventloop.h"
#include "tests/support/offscreen.h"
#include "tests/support/qtprinters.h"
#include "tests/support/translated.h"

namespace {

// One menu's entries, in the order they show.
struct MenuTexts {
    QString name;
    QStringList entries;
};

// The menu bar, then each of its menus, read from the widgets of the shown main window with its
// support windows built.
QList<MenuTexts> MenusOfTheMainWindow() {
    TMainForm form;
    form.Show();
    PaintNow(&form);
    RunLoopUntil([&] { return form.SetSup->HelpForm() != nullptr; });
    const QMenuBar* bar = form.MainMenu1->Bar();
    QList<MenuTexts> menus{{QStringLiteral("the menu bar"), {}}};
    for (QAction* action : bar->actions()) {
        menus[0].entries << action->text();
        if (!action->menu()) continue;
        MenuTexts menu{action->text(), {}};
        for (QAction* entry : action->menu()->actions())
            if (!entry->isSeparator()) menu.entries << entry->text();
        menus << menu;
    }
    return menus;
}

// The letter that Alt or the menu's own key press chooses: the one after a single '&'. Null
// where there is none; '&' where there are several, which no reader could tell apart.
QChar Accelerator(const QString& text) {
    QChar found;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        if (!found.isNull()) return u'&';
        found = text[i + 1].toCaseFolded();
    }
    return found;
}

TEST(MenuAccelerators, UniqueInEachMenuAndKeptWhereTheSourceHasOne) {
    QList<MenuTexts> source;
    {
        const SourceTexts english;
        source = MenusOfTheMainWindow();
    }
    const QList<MenuTexts> shown = MenusOfTheMainWindow();
    const std::string language = InSourceLanguage() ? "en" : Catalogue::Language().toStdString();
    ASSERT_EQ(shown.size(), source.size()) << language;

    for (qsizetype m = 0; m < shown.size(); ++m) {
        const MenuTexts& menu = shown[m];
        SCOPED_TRACE(language + ", " + menu.name.toStdString());
        ASSERT_EQ(menu.entries.size(), source[m].entries.size());
        QHash<QChar, QString> taken;
        for (qsizetype e = 0; e < menu.entries.size(); ++e) {
            const QString& text = menu.entries[e];
            const QChar key = Accelerator(text);
            if (key.isNull()) {
                EXPECT_TRUE(Accelerator(source[m].entries[e]).isNull())
                    << '"' << text.toStdString() << "\" has no accelerator, its source \""
                    << source[m].entries[e].toStdString() << "\" has one";
                continue;
            }
            if (key == u'&') {
                ADD_FAILURE() << '"' << text.toStdString() << "\" has several accelerators";
                continue;
            }
            EXPECT_TRUE(key.isLetterOrNumber()) << '"' << text.toStdString() << '"';
            EXPECT_FALSE(taken.contains(key))
                << '"' << text.toStdString() << "\" and \"" << taken.value(key).toStdString()
                << "\" share their accelerator";
            taken.insert(key, text);
        }
    }
}

}  // namespace
