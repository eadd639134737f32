#pragma once

#include <chrono>
#include <csignal>
#include <optional>

// The signals pollix takes itself when it runs with --console or a window: SIGINT and SIGTERM
// stop it, SIGHUP reopens its log (when it has one; without, SIGHUP keeps its default). They are
// blocked in every thread and read from a descriptor, so that a signal never cuts a line short
// and a wait for output that cannot be written still ends on a stop. They stay blocked until the
// process ends: a second stop while the log closes changes nothing.
class TSignals {
public:
    using TClock = std::chrono::steady_clock;
    enum class TWake { Ready, Signal, Deadline };

    // Call before any thread is started: a thread started earlier would take them unblocked.
    explicit TSignals(bool reopen);
    ~TSignals();
    TSignals(const TSignals&) = delete;
    TSignals& operator=(const TSignals&) = delete;

    // Readable when a signal has arrived, for an event loop to watch.
    int Descriptor() const { return descriptor_; }
    // Takes the signals that have arrived, without waiting.
    void Collect();
    // Whether SIGINT or SIGTERM has arrived.
    bool Stopped() const { return stopped_; }
    // Whether SIGHUP has arrived since the last call.
    bool TakeReopen();

    // Waits until the descriptor (none when negative) can be written (Ready), the deadline has
    // passed (Deadline), or a signal has come that the caller must act on (Signal): a stop, or
    // a SIGHUP when there is no descriptor to wait for. A SIGHUP that comes while a write waits
    // is kept for TakeReopen. Once stopped, answers Signal at once.
    TWake Wait(int descriptor, std::optional<TClock::time_point> deadline);

private:
    int descriptor_ = -1;
    bool stopped_ = false;
    bool reopen_ = false;
};

// Makes a write to a pipe whose reader has gone fail with EPIPE, and one beyond the file size
// limit fail with EFBIG, to be told like any other failure, instead of ending the program
// unannounced.
void IgnoreWriteSignals();
