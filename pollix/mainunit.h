#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "bxusb/bxusb.h"
#include "platform/form.h"
#include "platform/stdctrls.h"
#include "platform/timer.h"

// The one call into the maker's USB device library: DIO_ReadAll(device selector, address of the
// 16-bit input word) -> status, 0 on success. The window takes it as a parameter so that tests
// can put a double in its place; the program uses the library's own.
using TDIOReadAll = std::function<std::uint32_t(std::int32_t device, std::uint16_t* inputs)>;

// The value's binary digits, most significant on the left: at least one digit, at least minimum
// digits (padded with "0" on the left), more only for set bits at or above position minimum.
QString FormatBits(std::uint32_t value, std::uint32_t minimum);

// Pollix's window (unit MainUnit): ten times a second it reads the board's sixteen inputs and
// shows them as binary digits, input 15 on the left, or the library's error code.
class TForm1 : public TForm {
    Q_OBJECT
public:
    explicit TForm1(TDIOReadAll readAll = DIO_ReadAll, QWidget* parent = nullptr);

    // The window's components, in declaration order; the window owns them.
    TLabel* MainLabel;
    TTimer* PollTime;
    TLabel* Label1;

public slots:
    // PollTime's OnTimer: one read, its result shown in MainLabel.
    void PollTimeTimer(QObject* Sender);

private:
    struct Reading {
        std::uint32_t status;
        std::uint16_t inputs;
    };

    TDIOReadAll readAll_;
    std::optional<Reading> shown_;  // what MainLabel's caption shows
};
