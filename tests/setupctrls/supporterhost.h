#pragma once

// A main window for the support component: "&File" (with "&Exit") and "&Help" menus, the
// component with the board description's values.

#include "platform/form.h"
#include "platform/idle.h"
#include "platform/menu.h"
#include "setupctrls/helpform.h"
#include "setupctrls/setupsupporter.h"
#include "tests/support/eventloop.h"

struct HostForm : TForm {
    TMainMenu* menu = nullptr;
    TMenuItem* file = nullptr;
    TMenuItem* exit = nullptr;
    TSetupSupporter* sup;

    explicit HostForm(const QString& fileCaption = QStringLiteral("&File"), bool withMenu = true) {
        resize(700, 500);
        if (withMenu) {
            menu = new TMainMenu(this);
            file = NewItem(fileCaption);
            menu->Add(file);
            exit = NewItem(QStringLiteral("&Exit"));
            file->Add(exit);
            menu->Add(NewItem(QStringLiteral("&Help")));
            SetMenu(menu);
        }
        sup = new TSetupSupporter(this);
        sup->SetCardSource([] { return 0; });  // the same on every machine, driver or not
        sup->SetCompanyName(QStringLiteral("BREXO"));
        sup->SetCardNameA(QStringLiteral("USB-TR16-LX"));
        sup->SetCardNameB(QStringLiteral("USB-TR16-LX"));
        sup->SetCallHow(QStringLiteral("between 8 am and 5 pm Pacific Time at (800) 555-0100"));
        sup->SetChannels(4);
        sup->SetChangeButtons(true);
    }

    TMenuItem* NewItem(const QString& caption) {
        auto* item = new TMenuItem(this);
        item->SetCaption(caption);
        return item;
    }

    // Shows the window and builds the support windows at the first idle moment, as the
    // settings program's creation handler arranges.
    void StartUp() {
        SetApplicationOnIdle(
            [this](QObject* sender, bool& done) { sup->StartupIdle(sender, done); });
        show();
    }

    // Shows the window, builds the support windows at once and shows the help window.
    THelpForm* ShowHelp() {
        show();
        sup->BuildWindows();
        THelpForm* help = sup->HelpForm();
        help->show();
        RunFor(20);
        return help;
    }
};
