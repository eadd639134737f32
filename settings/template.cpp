#include "template.h"

#include <QApplication>
#include <QCloseEvent>

#include "boarddescription.h"
#include "formloader.h"
#include "setupctrlsclasses.h"
#include "standardclasses.h"

namespace {
const ComponentClasses& Classes() {
    static const ComponentClasses classes = [] {
        ComponentClasses all;
        RegisterStandardClasses(all);
        RegisterSetupCtrls(all);
        return all;
    }();
    return classes;
}
}  // namespace

TMainForm::TMainForm() {
    LoadForm(this, BoardDescription(), Classes());
}

void TMainForm::Exit2Click(QObject*) {
    Close();
}

void TMainForm::BusPowerJumperClick(QObject*) {
    if (BusPowerJumper->JumperState() == SetupCtrls::jsRight)
        BusPowerRadio->setChecked(true);
    else
        ExtPowerRadio->setChecked(true);
}

void TMainForm::BusPowerRadioClick(QObject*) {
    BusPowerJumper->SetJumperState(BusPowerRadio->isChecked() ? SetupCtrls::jsRight
                                                              : SetupCtrls::jsLeft);
}

// The main window's end is the application's end.
void TMainForm::closeEvent(QCloseEvent* event) {
    TForm::closeEvent(event);
    if (event->isAccepted()) QCoreApplication::quit();
}
