#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

// Each reader run on bytes from outside, then checked for results that cannot be right. Empty
// when all is well, else what is wrong. Shared by the fuzzers and the corpus replay test.
QString CheckJpegDecoder(const QByteArray& bytes);
QString CheckRtfReader(const QByteArray& bytes);
// The stand-in USB library reading the bytes as its simulated board's file.
QString CheckBoardFile(const QByteArray& bytes);
// The command-line reader with the programs' options; the bytes are the arguments, each ended
// by a NUL byte (the first is the program's name).
QString CheckCommandLine(const QByteArray& bytes);

// Runs a check on a fuzzer's input and aborts, naming what went wrong, when it fails.
int FuzzOne(const char* what, QString (*check)(const QByteArray&), const unsigned char* data,
            std::size_t size);
