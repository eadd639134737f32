#pragma once

#include <utility>

#include "platform/application.h"

// Qt does not let an error pass through its own event and signal code. Every place where Qt
// calls code of ours (event handlers, connected functions, timer ticks) runs it through here:
// an error of any type that escapes goes to the standard error report and the loop goes on.
// Answers whether the code ran to its end.
template <class Code>
bool RunGuarded(Code&& code) noexcept {
    try {
        std::forward<Code>(code)();
        return true;
    } catch (...) {
        TApplication::ShowCurrentException();
        return false;
    }
}

// The function to connect to a signal: runs the given one guarded. It takes the arguments the
// given one takes, so Qt passes a signal's arguments only where they are wanted.
template <class Function>
class Guarded {
public:
    explicit Guarded(Function function) : function_(std::move(function)) {}

    template <class... Arguments>
    auto operator()(Arguments&&... arguments) const
        -> decltype(std::declval<const Function&>()(std::forward<Arguments>(arguments)...),
                    void()) {
        RunGuarded([&] { function_(std::forward<Arguments>(arguments)...); });
    }

private:
    Function function_;
};
