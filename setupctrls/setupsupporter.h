#pragma once

#include <QLabel>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "platform/controltypes.h"
#include "platform/windowmessage.h"
#include "setupctrls/helpform.h"
#include "setupctrls/pciform.h"
#include "setupctrls/techform.h"

class QAbstractButton;
class QPlainTextEdit;
class TTimerWindow;

// The text that describes card CardIndex (from 0); empty when the card is not to be listed.
using TPCIEvent = std::function<QString(QObject* Sender, int CardIndex)>;
Q_DECLARE_METATYPE(TPCIEvent)
// Answers how many cards of the board are installed; 0 or less means none.
using TCardSource = std::function<int()>;
// The text to show for Channel. ItsAllBad is shared by all channels of one pass and comes in
// true; a handler clears it when its channel gave a usable reading.
using TCalibEvent = std::function<QString(QObject* Sender, quint8 Channel, bool& ItsAllBad)>;
Q_DECLARE_METATYPE(TCalibEvent)

// A calibration display, looked up through the host's fields at every use, so that a host may
// replace a control without registering again; a field that is empty at the time is passed
// over.
struct TCalibDisplay {
    std::function<QPlainTextEdit*()> Display;  // one line per channel
    std::function<QAbstractButton*()> Button;  // its Start/Stop button
    std::function<QWidget*()> Hide;            // hidden while calibration runs
};

// The support component of a board's settings window. Once the application runs (StartupIdle,
// installed as the application's idle handler) it builds, on its owner the main window, the
// heading label, the help and technical-support windows and, when OnGetCardString is assigned,
// the installed-cards window with its File menu entry; about 100 ms later it shows the help
// window by itself. It also runs calibration passes on its timer for hosts that register
// displays. It owns only its timer window; the label and the windows are the main window's.
class TSetupSupporter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString CompanyName READ CompanyName WRITE SetCompanyName)
    Q_PROPERTY(QString CardNameA READ CardNameA WRITE SetCardNameA)
    Q_PROPERTY(QString CardNameB READ CardNameB WRITE SetCardNameB)
    Q_PROPERTY(bool UseCardNameB READ UseCardNameB WRITE SetUseCardNameB)
    Q_PROPERTY(QString CallHow READ CallHow WRITE SetCallHow)
    Q_PROPERTY(bool MultiPort READ MultiPort WRITE SetMultiPort)
    Q_PROPERTY(quint8 Channels READ Channels WRITE SetChannels)
    Q_PROPERTY(bool ChangeButtons READ ChangeButtons WRITE SetChangeButtons)
    Q_PROPERTY(bool bSeries READ bSeries WRITE SetbSeries)
    Q_PROPERTY(TNotifyEvent OnBeginCalib READ OnBeginCalib WRITE SetOnBeginCalib)
    Q_PROPERTY(TPCIEvent OnGetCardString READ OnGetCardString WRITE SetOnGetCardString)
    Q_PROPERTY(TCalibEvent OnGetCalibString READ OnGetCalibString WRITE SetOnGetCalibString)
    Q_PROPERTY(TNotifyEvent OnStopButtonClick READ OnStopButtonClick WRITE SetOnStopButtonClick)
    Q_PROPERTY(TNotifyEvent OnStartButtonClick READ OnStartButtonClick WRITE SetOnStartButtonClick)

public:
    // With an owner, the component is the owner's and its Qt child; the description loader
    // creates it without one and gives it to the main window afterwards.
    explicit TSetupSupporter(QObject* owner = nullptr);
    ~TSetupSupporter() override;

    QString CompanyName() const { return companyName_; }
    void SetCompanyName(const QString& value) { companyName_ = value; }
    QString CardNameA() const { return cardNameA_; }
    void SetCardNameA(const QString& value) { cardNameA_ = value; }
    QString CardNameB() const { return cardNameB_; }
    void SetCardNameB(const QString& value) { cardNameB_ = value; }
    bool UseCardNameB() const { return useCardNameB_; }
    void SetUseCardNameB(bool value) { useCardNameB_ = value; }
    QString CallHow() const { return callHow_; }
    void SetCallHow(const QString& value) { callHow_ = value; }
    bool MultiPort() const { return multiPort_; }
    void SetMultiPort(bool value) { multiPort_ = value; }
    quint8 Channels() const { return channels_; }
    void SetChannels(quint8 value) { channels_ = value; }
    bool ChangeButtons() const { return changeButtons_; }
    void SetChangeButtons(bool value) { changeButtons_ = value; }
    bool bSeries() const { return bSeries_; }
    void SetbSeries(bool value) { bSeries_ = value; }

    TNotifyEvent OnBeginCalib() const { return onBeginCalib_; }
    // Also re-evaluates the timer.
    void SetOnBeginCalib(TNotifyEvent handler);
    TPCIEvent OnGetCardString() const { return onGetCardString_; }
    void SetOnGetCardString(TPCIEvent handler) { onGetCardString_ = std::move(handler); }
    TCalibEvent OnGetCalibString() const { return onGetCalibString_; }
    void SetOnGetCalibString(TCalibEvent handler) { onGetCalibString_ = std::move(handler); }
    // Becomes the display buttons' click handler while calibration runs (StartCalibration).
    TNotifyEvent OnStopButtonClick() const { return onStopButtonClick_; }
    void SetOnStopButtonClick(TNotifyEvent handler) { onStopButtonClick_ = std::move(handler); }
    // Becomes the display buttons' click handler when calibration ends.
    TNotifyEvent OnStartButtonClick() const { return onStartButtonClick_; }
    void SetOnStartButtonClick(TNotifyEvent handler) { onStartButtonClick_ = std::move(handler); }

    // The application's idle handler for start-up: removes itself, then runs BuildWindows.
    // Done is left as it is.
    void StartupIdle(QObject* Sender, bool& Done);
    // Builds the label, the windows and the menu entry on the owner, which must be a form,
    // and arms the timer that shows the help window. Runs once per main window.
    void BuildWindows();

    // The most cards that the installed-cards window takes from the count; a larger count is
    // the library's error and lists no card.
    static constexpr int kMaxInstalledCards = 256;
    // Where the installed-cards window learns how many cards there are: the driver library
    // unless replaced (a test's stand-in, another board's own count).
    void SetCardSource(TCardSource source) { cardSource_ = std::move(source); }

    // Empty until BuildWindows; PCIForm stays empty without OnGetCardString.
    QLabel* HeaderLabel() const { return headerLabel_; }
    THelpForm* HelpForm() const { return helpForm_; }
    TTechForm* TechForm() const { return techForm_; }
    TPCIForm* PCIForm() const { return pciForm_; }

    // Hides the window that holds the control Sender.
    Q_INVOKABLE void CloseButtonClick(QObject* Sender);
    // Shows the installed-cards window and brings it to the front.
    Q_INVOKABLE void DisplayPCIClick(QObject* Sender);

    // Calibration. A host registers its displays, then starts calibration (typically from
    // OnStartButtonClick) and stops it (typically from OnStopButtonClick). While it runs,
    // every 100 ms a pass raises OnBeginCalib, hides each display's Hide control, asks
    // OnGetCalibString for each channel and writes "Channel N", a tab and the text into line N
    // of each display (a display with fewer lines gets empty lines up to N). A pass in which
    // no channel gave a usable reading stops and asks the user whether to retry.
    //
    // An error that a handler raises is reported by the standard error report; calibration
    // keeps running, and ticks that fall due while the report is open are passed over, so a
    // handler that fails on every pass gives one report at a time.
    void AddCalibDisplay(TCalibDisplay display);
    // Registers the places where the host keeps a display's controls, given as the fields'
    // addresses, e.g. AddCalibDisplay(&Memo1, &StartButton1, &Panel1). The fields must outlive
    // the component.
    template <class Display, class Button, class Hidden>
    void AddCalibDisplay(Display* const* display, Button* const* button, Hidden* const* hide) {
        AddCalibDisplay(TCalibDisplay{[display] { return *display; }, [button] { return *button; },
                                      [hide] { return *hide; }});
    }
    // With ChangeButtons, the display buttons become Stop buttons (caption "Stop", click
    // handler OnStopButtonClick); then the passes start, the first 100 ms later.
    void StartCalibration();
    // The display buttons become Start buttons again (with ChangeButtons) and passes stop.
    void StopCalibration() { ResetButtons(); }
    bool Calibrating() const { return calibrating_; }

    // The timer window's procedure: a timer message runs one tick, and an error escaping it
    // goes to the standard error report; other messages get the system's default answer.
    void TimerWndProc(WindowMessage& message);

private:
    QString CardName() const { return useCardNameB_ ? cardNameB_ : cardNameA_; }
    TForm* MainWindow() const;
    // Answers whether a card was found.
    bool BuildInstalledCards(TForm* mainWindow, const QString& cardName);
    void AddDisplayPCIEntry(TForm* mainWindow, const QString& cardName);

    // Stops the timer, then starts it afresh while calibrating or while the help is pending.
    void UpdateTimer();
    void SetCalibrating(bool value);
    void TimerTick();
    void CalibrationPass();
    void ShowChannelText(quint8 channel, const QString& text);
    void ResetButtons();
    // Calibration starts or stops: the display buttons (with ChangeButtons) take the handler
    // and caption of the button that ends the new state, then the passes follow it.
    void SwitchCalibration(bool on, const TNotifyEvent& buttonClick, const QString& caption);

    QString companyName_;
    QString cardNameA_;
    QString cardNameB_;
    bool useCardNameB_ = false;
    QString callHow_;
    bool multiPort_ = false;
    quint8 channels_ = 8;
    bool changeButtons_ = true;
    bool bSeries_ = true;
    TPCIEvent onGetCardString_;
    TCardSource cardSource_;
    TCalibEvent onGetCalibString_;
    TNotifyEvent onStopButtonClick_;
    TNotifyEvent onStartButtonClick_;
    bool helpPending_ = false;
    bool calibrating_ = false;
    bool reportOpen_ = false;
    std::unique_ptr<TTimerWindow> timerWindow_;
    TNotifyEvent onBeginCalib_;
    QPointer<QLabel> headerLabel_;
    QPointer<TPCIForm> pciForm_;
    QPointer<THelpForm> helpForm_;
    QPointer<TTechForm> techForm_;
    QList<TCalibDisplay> calibDisplays_;
};
