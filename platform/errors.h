#pragma once

#include <stdexcept>

// The platform's error classes that components raise.

// The windowing system refused a resource, such as a window timer.
class EOutOfResources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An object was not of the class that a handler requires.
class EInvalidCast : public std::runtime_error {
public:
    EInvalidCast() : std::runtime_error("Invalid class typecast") {}
};
