#pragma once

#include <QByteArray>
#include <QString>

// Each reader run on bytes from outside, then checked for results that cannot be right. Empty
// when all is well, else what is wrong. Shared by the fuzzers and the corpus replay test.
QString CheckJpegDecoder(const QByteArray& bytes);
QString CheckRtfReader(const QByteArray& bytes);
