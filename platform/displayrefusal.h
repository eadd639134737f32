#pragma once

#include <QString>

// Qt ends a program whose application object finds no display to use (none named, or one that
// cannot be reached) with an abort and a sentence about its plugins. While a refusal is in place,
// that end says the program's own sentence instead and exits with status 1; Qt's other messages
// pass as before. Put in place before the application object is made, lifted once it is.
class TDisplayRefusal {
public:
    TDisplayRefusal(const char* command, const QString& message);
    ~TDisplayRefusal() { Lift(); }
    TDisplayRefusal(const TDisplayRefusal&) = delete;
    TDisplayRefusal& operator=(const TDisplayRefusal&) = delete;

    void Lift();

private:
    bool inPlace_ = true;
};
