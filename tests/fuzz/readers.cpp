/*
 * Runs arbitrary bytes through the program's readers and tests rules that must hold whether the
 * input is accepted or refused. Each check returns an empty string when its rules hold, or else a
 * few words on the broken one, which FuzzOne turns into an abort; the corpus test compares the
 * same result with an empty string. The board file check reuses one memory file and an environment
 * variable, so its calls must not overlap.
 */
#include "tests/fuzz/readers.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "bxusb/bxusb.h"
#include "platform/commandline.h"
#include "platform/jpegdecoder.h"
#include "platform/rtfreader.h"

QString CheckJpegDecoder(const QByteArray& bytes) {
    const JpegDecodeResult result = DecodeJpeg(bytes);
    // Image and error exclude each other: a failed decode may not hand out a partial picture.
    if (!result.ok()) return result.image.isNull() ? QString() : "an image with an error";
    if (result.image.isNull()) return "no image and no error";
    if (result.image.format() != QImage::Format_RGB32) return "not a 32-bit image";
    return {};
}

// Every character of the document needs at least one byte of input; the layout is what the
// help window will do with it.
QString CheckRtfReader(const QByteArray& bytes) {
    QTextDocument document;
    // Loading must replace this text. For empty input the limit below is 1, the paragraph end that
    // an empty document counts, while leftover text would count 16.
    document.setPlainText("earlier content");
    LoadRtf(document, bytes);
    if (document.characterCount() > bytes.size() + 1) return "more characters than bytes read";
    document.setTextWidth(305);
    if (document.documentLayout()->documentSize().isEmpty()) return "nothing laid out";
    return {};
}

// The bytes go to a file in memory that the library opens by name, as it opens a board's file.
QString CheckBoardFile(const QByteArray& bytes) {
    static const int file = memfd_create("board", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(file);
    if (file < 0) return "no file in memory";
    // Without emptying the file first, a 4-byte input after a 10-byte one would keep the last 6
    // bytes of the earlier one.
    if (ftruncate(file, 0) != 0 ||
        pwrite(file, bytes.constData(), std::size_t(bytes.size()), 0) != bytes.size())
        return "the file in memory could not be written";
    setenv(BXUSB_SIMULATION_VARIABLE, path.c_str(), 1);

    // A marker that shows whether the call wrote to the word: on an error it must still be there.
    constexpr std::uint16_t kUntouched = 0xA5A5;
    std::uint16_t word = kUntouched;
    const std::uint32_t status = DIO_ReadAll(-3, &word);
    if (status != BXUSB_SUCCESS)
        return word == kUntouched ? QString() : "inputs given with an error";
    // From here on the read has succeeded, so these are conditions that every accepted file has to
    // meet.
    if (!bytes.endsWith('\n')) return "read a file whose last line has no line break";
    if (bytes.size() > 4096) return "read a file longer than 4096 bytes";
    if (!bytes.contains("inputs")) return "inputs read from a file without them";
    return {};
}

QString CheckCommandLine(const QByteArray& bytes) {
    std::vector<std::string> words;
    // Arguments are separated by NUL: "a\0b\0" splits into "a", "b" and an empty rest, which is
    // dropped. Empty arguments in the middle stay. Empty input ends up as one empty program name.
    for (const QByteArray& word : bytes.split('\0')) words.push_back(word.toStdString());
    if (words.back().empty()) words.pop_back();  // the last argument's terminating NUL
    if (words.empty()) words.emplace_back("");
    // Filled only once words has stopped growing, since moving the strings would leave these
    // pointers dangling.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());

    TCommandLine commandLine({"usbtr16-fuzz", "1.0.0", "Fuzzing the command line."});
    bool rateGiven = false;
    commandLine.AddOption({{"r", "rate"}, "A rate.", "hertz", [&](const QString&) {
                               rateGiven = true;
                               return std::optional<int>();
                           }});
    commandLine.AddHelpAndVersion();
    const std::optional<int> status = commandLine.Read(int(argv.size()), argv.data());
    if (status && *status != 0 && *status != 2) return "exit status " + QString::number(*status);
    // Status 2 stands for a wrong command line, so the whole line has to be checked before the
    // first handler runs: a good rate followed by an unknown option must leave rateGiven false.
    if (rateGiven && status == 2) return "a handler ran for a wrong command line";
    return {};
}

int FuzzOne(const char* what, QString (*check)(const QByteArray&), const unsigned char* data,
            std::size_t size) {
    const QString problem =
        check(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", what, qPrintable(problem));
        // The abort is what makes the fuzzer report the input and save it.
        std::abort();
    }
    return 0;
}
