/*
 * Takes signals through a signalfd and keeps them as two flags. Collect drains the descriptor into
 * stopped_ and reopen_; Wait collects before every poll, so a stop already pending wins over a
 * descriptor that is ready; TakeReopen reads and clears the reopen flag in one step.
 */
#include "pollix/signals.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

TSignals::TSignals(bool reopen) {
    sigset_t taken;
    sigemptyset(&taken);
    sigaddset(&taken, SIGINT);
    sigaddset(&taken, SIGTERM);
    if (reopen) sigaddset(&taken, SIGHUP);
    // Blocked signals stay pending for the descriptor; unblocked, their default action would end
    // the process.
    pthread_sigmask(SIG_BLOCK, &taken, nullptr);
    descriptor_ = signalfd(-1, &taken, SFD_NONBLOCK | SFD_CLOEXEC);
}

TSignals::~TSignals() {
    if (descriptor_ >= 0) close(descriptor_);
}

void TSignals::Collect() {
    signalfd_siginfo info;
    for (;;) {
        const ssize_t got = read(descriptor_, &info, sizeof info);
        if (got < 0 && errno == EINTR) continue;
        if (got != ssize_t(sizeof info)) return;  // EAGAIN: none left
        if (info.ssi_signo == SIGHUP)
            reopen_ = true;
        else
            stopped_ = true;
    }
}

bool TSignals::TakeReopen() {
    return std::exchange(reopen_, false);
}

TSignals::TWake TSignals::Wait(int descriptor, std::optional<TClock::time_point> deadline) {
    for (;;) {
        Collect();
        if (stopped_ || (descriptor < 0 && reopen_)) return TWake::Signal;
        int timeout = -1;
        if (deadline) {
            const auto left = *deadline - TClock::now();
            if (left <= TClock::duration::zero()) return TWake::Deadline;
            // Rounded up: a wait never ends before the deadline.
            timeout = int(std::chrono::ceil<std::chrono::milliseconds>(left).count());
        }
        // With a negative descriptor only the first entry is polled.
        pollfd watched[2] = {{descriptor_, POLLIN, 0}, {descriptor, POLLOUT, 0}};
        // A timeout, an EINTR or a signal leads back to the top of the loop, where the time left
        // is computed afresh from the deadline, so repeated wake-ups do not lengthen the wait.
        const int ready = poll(watched, descriptor < 0 ? 1 : 2, timeout);
        if (ready < 0 && errno != EINTR) {  // cannot wait at all: better stopped than stuck
            stopped_ = true;
            return TWake::Signal;
        }
        // A descriptor in error is "ready": the write then says what is wrong.
        if (descriptor >= 0 && ready > 0 && watched[1].revents != 0) return TWake::Ready;
    }
}

void IgnoreWriteSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}
