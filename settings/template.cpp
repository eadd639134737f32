/*
 * Builds the main window from the board description and answers its menu, jumper and radio button
 * events. The constructor loads the components into the form's fields, which the handlers then use
 * without checking them. The help, technical and PCI windows come from SetSup and may still be
 * null, so they are tested at each use.
 */
#include "settings/template.h"

#include <QApplication>
#include <QCloseEvent>

#include "platform/formloader.h"
#include "platform/idle.h"
#include "platform/standardclasses.h"
#include "settings/boarddescription.h"
#include "setupctrls/helpform.h"
#include "setupctrls/pciform.h"
#include "setupctrls/setupctrlsclasses.h"
#include "setupctrls/techform.h"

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

namespace {
void ShowIfBuilt(QWidget* window) {
    if (window) window->setVisible(true);
}
}  // namespace

void TMainForm::Howtousethisprogram1Click(QObject*) {
    ShowIfBuilt(SetSup->HelpForm());
}

void TMainForm::Closehelpdialog1Click(QObject*) {
    if (QWidget* help = SetSup->HelpForm()) help->setVisible(false);
}

void TMainForm::DisplayClick(QObject*) {
    ShowIfBuilt(SetSup->PCIForm());
}

void TMainForm::Exit2Click(QObject*) {
    Close();
}

void TMainForm::TechnicalSupport1Click(QObject*) {
    ShowIfBuilt(SetSup->TechForm());
}

void TMainForm::FormCreate(QObject*) {
    // The idle handler captures this pointer by value, so SetSup must already be bound when
    // FormCreate runs.
    TSetupSupporter* support = SetSup;
    SetApplicationOnIdle(
        [support](QObject* sender, bool& done) { support->StartupIdle(sender, done); });
}

void TMainForm::BusPowerJumperClick(QObject*) {
    // Any state but right, jsOpen included, selects ExtPowerRadio. With jsRight, BusPowerRadio is
    // checked and its handler sets jsRight again, so the two settle.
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
    // The base class may refuse the close, so the event is tested only after it has run.
    if (event->isAccepted()) QCoreApplication::quit();
}
