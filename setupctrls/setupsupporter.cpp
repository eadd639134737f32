/*
 * Builds the support windows at the first idle moment and runs calibration from a timer.
 * BuildWindows creates the heading, the help and support windows and, if the host supplies card
 * texts, the installed-cards window with its menu entry. One timer serves two jobs: it shows the
 * help window on its first tick after that, then makes a calibration pass per tick while
 * calibrating_ is set. Changes to calibrating_ and helpPending_ must be followed by UpdateTimer,
 * or the timer won't match them. Host handlers supply the readings, and the registered displays
 * show them.
 */
#include "setupctrls/setupsupporter.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <stdexcept>

#include "driver/llbxwdm.h"
#include "platform/anchors.h"
#include "platform/application.h"
#include "platform/components.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/guarded.h"
#include "platform/idle.h"
#include "platform/menu.h"
#include "platform/messagebox.h"
#include "platform/startuptrace.h"
#include "platform/timerwindow.h"
#include "setupctrls/boardmenucaptions.h"
#include "setupctrls/supporttexts.h"

namespace {

constexpr quintptr kTimerId = 1;
constexpr int kTimerInterval = 100;

// Replaces line Line of the memo, adding empty lines up to it where the memo has fewer.
void ReplaceLine(QPlainTextEdit* memo, int line, const QString& text) {
    QTextDocument* document = memo->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    while (document->blockCount() <= line) cursor.insertBlock();
    cursor = QTextCursor(document->findBlockByNumber(line));
    // The selection stops short of the block's end mark, so the lines around it stay separate.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

// The click handler the component gives a display button. It hangs on a context object of its
// own on the button, so replacing it leaves the host's other connections alone.
void SetClickHandler(QAbstractButton* button, const TNotifyEvent& handler) {
    static const QString kContextName = QStringLiteral("CalibClickHandler");
    // Deleting the context also drops its connection. An empty handler therefore leaves the button
    // without a click handler from here.
    delete button->findChild<QObject*>(kContextName, Qt::FindDirectChildrenOnly);
    if (!handler) return;
    auto* context = new QObject(button);
    context->setObjectName(kContextName);
    QObject::connect(button, &QAbstractButton::clicked, context,
                     Guarded([button, handler] { handler(button); }));
}

}  // namespace

TSetupSupporter::TSetupSupporter(QObject* owner)
    : QObject(owner),
      cardSource_(LLBXWDM::InstalledCards),
      timerWindow_(std::make_unique<TTimerWindow>(
          [this](WindowMessage& message) { TimerWndProc(message); })) {
    if (owner) SetComponentOwner(this, owner);
}

TSetupSupporter::~TSetupSupporter() {
    // Only stopped: a restart here for a pending help window could raise from a destructor.
    calibrating_ = false;
    timerWindow_->KillTimer(kTimerId);
}

void TSetupSupporter::SetOnBeginCalib(TNotifyEvent handler) {
    onBeginCalib_ = std::move(handler);
    UpdateTimer();
}

void TSetupSupporter::StartupIdle(QObject*, bool&) {
    // Cleared before the windows are built, so another idle moment during the building can't start
    // it a second time.
    SetApplicationOnIdle({});
    StartupTrace::Mark("first idle moment");
    BuildWindows();
    StartupTrace::Mark("support windows built");
}

TForm* TSetupSupporter::MainWindow() const {
    auto* form = qobject_cast<TForm*>(ComponentOwner(this));
    if (!form) throw std::logic_error("The support component's owner must be a form");
    return form;
}

void TSetupSupporter::BuildWindows() {
    TForm* mainWindow = MainWindow();
    // One line wherever it shows: the heading label, the menu entry, the window captions.
    const QString cardName = OneLine(CardName());

    auto* label = new QLabel(mainWindow->Client());
    headerLabel_ = label;
    label->setObjectName(QStringLiteral("HeaderLabel"));
    label->setTextFormat(Qt::PlainText);  // the card's name is text, never markup
    SetComponentOwner(label, mainWindow);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(QFont(QStringLiteral("Tahoma"), 18, QFont::Bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    // The height comes from the font's metrics, so the font has to be set first.
    label->setGeometry(0, 0, mainWindow->Client()->width(), label->fontMetrics().height());
    SetAnchors(label, Controls::akLeft | Controls::akTop | Controls::akRight);
    label->lower();  // a label lies under the window's other controls
    label->show();

    helpForm_ = new THelpForm(mainWindow, HelpText({companyName_, cardName, bSeries_, multiPort_,
                                                    bool(onGetCardString_)}));
    techForm_ = new TTechForm(mainWindow, SupportText(companyName_, callHow_));
    connect(techForm_->CloseButton(), &QAbstractButton::clicked, this,
            Guarded([this, button = techForm_->CloseButton()] { CloseButtonClick(button); }));

    // Without a card text handler the installed-cards window and its menu entry are not built, and
    // the heading is the one for a found card.
    const bool found = !onGetCardString_ || BuildInstalledCards(mainWindow, cardName);
    label->setText(found ? SettingsProgramTitle(cardName, bSeries_)
                         : NoCardFoundTitle(cardName, bSeries_));

    // The help window waits for a timer tick, so it is raised after the installed-cards window,
    // which is already shown by now.
    helpPending_ = true;
    UpdateTimer();
}

bool TSetupSupporter::BuildInstalledCards(TForm* mainWindow, const QString& cardName) {
    AddDisplayPCIEntry(mainWindow, cardName);

    pciForm_ = new TPCIForm(mainWindow, cardName);
    connect(pciForm_->CloseButton(), &QAbstractButton::clicked, this,
            Guarded([this, button = pciForm_->CloseButton()] { CloseButtonClick(button); }));
    pciForm_->show();

    // No source, a count of zero or below, and a count above the limit all end in the "No Card
    // Found" line.
    int count = cardSource_ ? cardSource_() : 0;
    // More cards than a machine can hold is the library's error, reported as no card, not a
    // start stalled by asking for billions of card texts.
    if (count > kMaxInstalledCards) count = 0;
    QPlainTextEdit* memo = pciForm_->PCIMemo();
    bool found = false;
    if (count > 0) {
        memo->clear();
        // The copy keeps the handler alive even if a call to it assigns a new one.
        const TPCIEvent cardText = onGetCardString_;
        for (int card = 0; card < count; ++card) {
            const QString text = cardText(this, card);
            // Cards without a text leave no gap: the texts "A", "" and "C" give two lines.
            if (text.isEmpty()) continue;
            memo->appendPlainText(text);
            found = true;
        }
    }
    if (!found) memo->setPlainText(tr("No Card Found"));
    return found;
}

void TSetupSupporter::AddDisplayPCIEntry(TForm* mainWindow, const QString& cardName) {
    const TMainMenu* menu = mainWindow->Menu();
    if (!menu) return;
    for (int i = 0; i < menu->Count(); ++i) {
        TMenuItem* file = menu->Item(i);
        // The File menu is found by its caption, so both sides must come from the same text.
        // Without a match no entry is added.
        if (file->Caption() != BoardMenu::FileCaption()) continue;
        auto* entry = new TMenuItem(file);
        entry->setObjectName(QStringLiteral("DisplayPCI"));
        SetComponentOwner(entry, file);
        entry->SetCaption(InstalledCardsEntry(cardName));
        // The entry belongs to the menu and may outlive this component, so it holds a guarded
        // pointer instead of a plain this.
        entry->SetOnClick([self = QPointer(this)](QObject* sender) {
            if (self) self->DisplayPCIClick(sender);
        });
        file->Insert(0, entry);
        return;
    }
}

void TSetupSupporter::CloseButtonClick(QObject* Sender) {
    auto* control = qobject_cast<QWidget*>(Sender);
    if (!control) throw EInvalidCast();
    // Hidden rather than destroyed, so that the same window can be shown again.
    control->window()->hide();
}

void TSetupSupporter::DisplayPCIClick(QObject*) {
    // Null until BuildInstalledCards has run.
    if (!pciForm_) return;
    pciForm_->show();
    pciForm_->raise();
    pciForm_->activateWindow();
}

void TSetupSupporter::UpdateTimer() {
    // Always stopped first, so a timer that is still needed starts a full interval afresh, and one
    // with neither job left stays off.
    timerWindow_->KillTimer(kTimerId);
    if ((calibrating_ || helpPending_) && !timerWindow_->SetTimer(kTimerId, kTimerInterval))
        throw TTimerWindow::TimerRefused();
}

void TSetupSupporter::SetCalibrating(bool value) {
    // Setting the same value again must not restart the interval.
    if (value == calibrating_) return;
    calibrating_ = value;
    UpdateTimer();
}

void TSetupSupporter::TimerWndProc(WindowMessage& message) {
    if (message.Msg != WM_TIMER) {
        message.Result = TTimerWindow::DefWindowProc(message);
        return;
    }
    // The report runs its own message loop, in which ticks keep arriving; without this test a
    // failing tick could pile up one report after another.
    if (reportOpen_) return;
    try {
        TimerTick();
    } catch (...) {
        // The exception is caught here so that it does not travel out through the window
        // procedure.
        reportOpen_ = true;
        TApplication::ShowCurrentException();
        reportOpen_ = false;
    }
}

void TSetupSupporter::TimerTick() {
    if (helpPending_) {
        if (helpForm_) {
            helpForm_->show();
            helpForm_->raise();
            helpForm_->activateWindow();
            StartupTrace::Mark("help window shown");
        }
        helpPending_ = false;
        // The timer goes on only if calibration was switched on meanwhile; its first pass comes
        // with a later tick.
        UpdateTimer();
        return;
    }
    CalibrationPass();
}

void TSetupSupporter::CalibrationPass() {
    // Runs before onGetCalibString_ is read, so a handler assigned during this call is used in the
    // same pass.
    if (const TNotifyEvent begin = onBeginCalib_) begin(this);

    const TCalibEvent channelText = onGetCalibString_;
    if (!channelText) {
        // Stopped before the message box opens, as its message loop would otherwise deliver more
        // ticks and start further passes.
        SetCalibrating(false);
        ShowMessageBox(tr("Error: calibration begun, but OnGetCalibString isn't assigned."),
                       tr("OnGetCalibString Not Assigned"),
                       MB_OK | MB_ICONEXCLAMATION | MB_TOPMOST | MB_SETFOREGROUND);
        ResetButtons();
        return;
    }

    // The loop walks a copy of the list, so a change to calibDisplays_ along the way does not
    // upset it.
    for (const TCalibDisplay& display : QList(calibDisplays_))
        if (QWidget* hide = display.Hide()) hide->hide();
    // One channel that clears this is enough to keep calibration going. With channels_ at 0
    // nothing can clear it, and the pass ends in the failure message.
    bool itsAllBad = true;
    for (int channel = 0; channel < channels_; ++channel)
        ShowChannelText(quint8(channel), channelText(this, quint8(channel), itsAllBad));
    if (!itsAllBad) return;

    SetCalibrating(false);
    const int answer = ShowMessageBox(
        tr("Total A/D failure. The card may not be installed, or it may be installed at a "
           "different base address."),
        tr("Total A/D failure"),
        MB_RETRYCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON2 | MB_TOPMOST | MB_SETFOREGROUND);
    // A retry only restarts the timer, as the buttons still have their Stop state. Any other
    // answer puts them back to Start.
    if (answer == IDRETRY)
        SetCalibrating(true);
    else
        ResetButtons();
}

void TSetupSupporter::ShowChannelText(quint8 channel, const QString& text) {
    //: A line of the calibration memo: %1 is the channel's number, %2 its reading
    const QString line = tr("Channel %1\t%2").arg(QString::number(channel), text);
    for (const TCalibDisplay& display : QList(calibDisplays_))
        if (QPlainTextEdit* memo = display.Display()) ReplaceLine(memo, channel, line);
}

void TSetupSupporter::ResetButtons() {
    //: The calibration button
    SwitchCalibration(false, onStartButtonClick_, tr("Start"));
}

void TSetupSupporter::AddCalibDisplay(TCalibDisplay display) {
    // The display's button is left as it is until the next switch gives it a handler and caption.
    calibDisplays_.append(std::move(display));
}

void TSetupSupporter::StartCalibration() {
    //: The calibration button
    SwitchCalibration(true, onStopButtonClick_, tr("Stop"));
}

void TSetupSupporter::SwitchCalibration(bool on, const TNotifyEvent& buttonClick,
                                        const QString& caption) {
    // With changeButtons_ off the host's buttons keep their captions and handlers, and just the
    // timer follows the switch.
    if (changeButtons_) {
        for (const TCalibDisplay& display : QList(calibDisplays_)) {
            QAbstractButton* button = display.Button();
            if (!button) continue;
            // Replaces the opposite handler, so a click on Stop no longer runs the start handler
            // as well.
            SetClickHandler(button, buttonClick);
            button->setText(caption);
        }
    }
    SetCalibrating(on);
}
