#pragma once

#include <functional>

#include "platform/form.h"
#include "platform/stdctrls.h"
#include "platform/timer.h"
#include "pollix/inputmonitor.h"

// Pollix's window (unit MainUnit): ten times a second (PollTime's interval) it reads the board's
// sixteen inputs and shows them as binary digits, input 15 on the left, or the library's error
// code.
class TForm1 : public TForm {
    Q_OBJECT
public:
    explicit TForm1(TDIOReadAll readAll = DIO_ReadAll, QWidget* parent = nullptr);

    // The window's components, in declaration order; the window owns them.
    TLabel* MainLabel;
    TTimer* PollTime;
    TLabel* Label1;

    // Raised by a tick whose reading is the first or differs from the last, once MainLabel
    // shows it.
    using TInputChangeEvent = std::function<void(const TInputChange& change)>;
    void SetOnInputChange(TInputChangeEvent handler) { onInputChange_ = std::move(handler); }

public slots:
    // PollTime's OnTimer: one read, its result shown in MainLabel.
    void PollTimeTimer(QObject* Sender);

private:
    TInputMonitor monitor_;  // knows the reading MainLabel's caption shows
    TInputChangeEvent onInputChange_;
};
