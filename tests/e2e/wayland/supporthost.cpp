// A board's settings window with the support component's two features that the settings
// program's board description leaves off: the installed-cards list, read through the PCI driver
// library (the loader's search finds a stand-in), and calibration, started by the window's
// Start button, on a board whose channels give no reading, so that the first pass asks the user
// whether to retry. Its windows are the components' own; only this main window is the host's.
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/idle.h"
#include "platform/menu.h"
#include "setupctrls/setupsupporter.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    // The component keeps where these are, so they outlive it.
    QPlainTextEdit* readings = nullptr;
    QPushButton* start = nullptr;
    QWidget* hiddenWhileCalibrating = nullptr;

    TForm board;
    board.SetCaption(QStringLiteral("Setup"));
    board.SetClientSize(QSize(400, 200));
    auto* menu = new TMainMenu(&board);
    auto* file = new TMenuItem(&board);
    file->SetCaption(QStringLiteral("&File"));
    menu->Add(file);
    auto* exit = new TMenuItem(&board);
    exit->SetCaption(QStringLiteral("&Exit"));
    exit->SetOnClick([&board](QObject*) { board.Close(); });
    file->Add(exit);
    board.SetMenu(menu);
    readings = new QPlainTextEdit(board.Client());
    readings->setObjectName(QStringLiteral("Readings"));
    readings->setGeometry(8, 40, 305, 89);
    start = new QPushButton(board.Client());
    start->setObjectName(QStringLiteral("StartButton"));
    start->setGeometry(8, 140, 73, 25);

    auto* support = new TSetupSupporter(&board);
    support->SetCompanyName(QStringLiteral("BREXO"));
    support->SetCardNameA(QStringLiteral("USB-TR16-LX"));
    support->SetChannels(4);
    support->SetChangeButtons(true);
    support->SetOnGetCardString(
        [](QObject*, int card) { return QStringLiteral("USB-TR16-LX #%1").arg(card + 1); });
    support->SetOnGetCalibString(
        [](QObject*, quint8, bool&) { return QStringLiteral("no reading"); });
    support->AddCalibDisplay(&readings, &start, &hiddenWhileCalibrating);
    support->SetOnStartButtonClick([support](QObject*) { support->StartCalibration(); });
    support->SetOnStopButtonClick([support](QObject*) { support->StopCalibration(); });
    // Gives the Start button its caption and click handler.
    support->StopCalibration();
    SetApplicationOnIdle(
        [support](QObject* sender, bool& done) { support->StartupIdle(sender, done); });

    board.Show();
    return application.exec();
}
