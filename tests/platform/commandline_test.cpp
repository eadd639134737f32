// The shared command-line reader with options that a program adds: listed by the help, their
// handlers run in the order added, with their values; the table of options that --help shows,
// wrapped in Latin and in Chinese script. The programs' own --help and --version are checked end
// to end, in English and in other languages, by tests/commandline.
#include "platform/commandline.h"

#include <gtest/gtest.h>

#include "platform/optiontable.h"
#include "tests/support/qtprinters.h"

#include <string>
#include <vector>

namespace {

const TProgramInfo kProgram{"usbtr16-test", "9.8.7", "A program for the test."};

// Turns words into the argc and argv of a main function. The pointers lead into the strings held
// here, so the object must outlive the call that reads them, and a copy would still point into the
// first object's strings.
struct Arguments {
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {
        // Runs over the member, not the parameter, which has been moved from by now.
        for (std::string& word : words_) pointers_.push_back(word.data());
    }
    int argc() { return int(pointers_.size()); }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
};

// A reader with two options whose handlers log their calls. The handlers capture this, so a Host
// must stay where it was made and not be copied.
struct Host {
    TCommandLine commandLine{kProgram};
    QStringList calls;
    Host() {
        commandLine.AddOption({{"r", "rate"},
                               "Read this many times a second.",
                               "hertz",
                               [this](const QString& value) -> std::optional<int> {
                                   calls << "rate " + value;
                                   // No value means carry on: the next handler runs, and Read
                                   // itself returns nothing if none ends the program.
                                   return std::nullopt;
                               }});
        // Without a value name the option takes no value, so its handler gets an empty string and
        // logs "quiet " with the space at the end. The 5 it returns is the exit code that Read
        // passes on.
        commandLine.AddOption({{"quiet"}, "Say nothing.", {}, [this](const QString& value) {
                                   calls << "quiet " + value;
                                   return std::optional<int>(5);
                               }});
    }
    std::optional<int> Read(std::vector<std::string> words) {
        // Argument zero is the program's name, not an option, so the tests leave it out of their
        // lists.
        words.insert(words.begin(), "usbtr16-test");
        Arguments arguments(words);
        return commandLine.Read(arguments.argc(), arguments.argv());
    }
};

TEST(CommandLine, HelpListsTheProgramsOwnOptionsInOrder) {
    Host host;
    // Called after the host's own options were added, which puts help and version at the end of
    // the list.
    host.commandLine.AddHelpAndVersion();
    const QString help = host.commandLine.HelpText();
    EXPECT_TRUE(help.startsWith("Usage: usbtr16-test [options]\nA program for the test.\n"));
    const qsizetype rate = help.indexOf("-r, --rate <hertz>");
    const qsizetype quiet = help.indexOf("--quiet");
    const qsizetype helpLine = help.indexOf("-h, --help");
    const qsizetype version = help.indexOf("-v, --version");
    ASSERT_GE(rate, 0) << help.toStdString();
    EXPECT_TRUE(help.contains("Read this many times a second."));
    // Also proves that the other three were found: indexOf gives -1 for a missing text, and rate
    // is known to be at least 0.
    EXPECT_TRUE(rate < quiet && quiet < helpLine && helpLine < version) << help.toStdString();
    EXPECT_FALSE(help.contains("-platform <value>")) << "Qt's own options stay out of the list";
}

TEST(CommandLine, HandlersRunInTheOrderAddedWithTheirValues) {
    Host host;
    EXPECT_EQ(host.Read({}), std::nullopt);
    EXPECT_TRUE(host.calls.isEmpty());

    // Qt's -platform is accepted along with its value, though the program never added it, and it
    // reaches no handler.
    EXPECT_EQ(host.Read({"--rate", "20", "-platform", "offscreen"}), std::nullopt);
    EXPECT_EQ(host.calls, QStringList{"rate 20"});

    host.calls.clear();
    // --quiet is typed first but was added second, so the rate handler runs before it.
    EXPECT_EQ(host.Read({"--quiet", "-r", "5"}), 5) << "the first handler that ends the program";
    EXPECT_EQ(host.calls, QStringList({"rate 5", "quiet "}));
}

// The whole line is checked before a handler runs: --quiet is valid and stands before the unknown
// option, yet it leaves no entry in the log.
TEST(CommandLine, AWrongArgumentEndsWithTwoAndRunsNoHandler) {
    Host host;
    testing::internal::CaptureStderr();
    EXPECT_EQ(host.Read({"--rate"}), 2);
    EXPECT_EQ(host.Read({"--quiet", "--bogus"}), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_NE(err.find("usbtr16-test: Missing value after '--rate'."), std::string::npos) << err;
    EXPECT_NE(err.find("Try 'usbtr16-test --help'"), std::string::npos) << err;
}

// A value's bytes come back as given, UTF-8 or not (a file name in Latin-1, a cut sequence, an
// encoded surrogate, an overlong form), and valid UTF-8 reads as its text.
TEST(CommandLine, AValueGivesBackItsBytesWhateverTheirEncoding) {
    for (const std::string bytes :
         {"plain.csv", "caf\xc3\xa9 \xe6\x97\xa5\xe5\xbf\x97 \xf0\x9f\x98\x80.csv", "old\xe9.csv",
          "cut\xe6\x97", "\xed\xb3\xa9", "\xc0\xaf", "\xf4\x90\x80\x80", "\xff\xfe",
          "\xee\xb6\x80"}) {
        Host host;
        ASSERT_EQ(host.Read({"--rate", bytes}), std::nullopt);
        ASSERT_EQ(host.calls.size(), 1);
        // Drops the five characters of "rate " that the handler put before the value.
        const QString value = host.calls[0].mid(5);
        EXPECT_EQ(ArgumentBytes(value).toStdString(), bytes);
        // Text is compared just for valid UTF-8, since decoding other bytes puts replacement
        // characters in their place.
        if (QUtf8StringView(bytes).isValidUtf8()) {
            EXPECT_EQ(value, QString::fromStdString(bytes)) << bytes;
        }
    }
}

// The full-width brackets count twice as well: two brackets and two ideographs make 8, the space
// and three digits 4, together 12.
TEST(OptionTable, TerminalColumnsCountWideCharactersTwice) {
    const struct {
        const char* text;
        int columns;
    } cases[] = {
        {"", 0},           {"--log <FILE>", 12}, {"Änderung", 8}, {"中文", 4}, {"（默认 100）", 12},
        {"\U00020000", 2},  // an ideograph beyond the 16-bit range
        {"—", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(TerminalColumns(QString::fromUtf8(c.text)), c.columns) << c.text;
}

// A row of the table: the names indented by two, the description from the column on.
QString Row(const QString& names, const QString& description, int column) {
    // For column 10 the names are padded to 8 after the indent of 2. Empty names give the row of a
    // continued description.
    return "  " + names.leftJustified(column - 2) + description + "\n";
}

// The column is the indent of 2, the longest names and a gap of 2: 10 for "--once", which leaves
// 79 - 10 = 69. Sixty letters, a space and "--console" need 70, so the option moves down whole.
// Ideographs fit 34 to a line, in 68 columns. A full stop after the 34th would not fit, so that
// ideograph moves down with it and 33 remain.
TEST(OptionTable, DescriptionsStandInAColumnWrappedWithinSeventyNineColumns) {
    const QString a60(60, 'a');
    const QString b70(70, 'b');
    const QString one = QString::fromUtf8("一");
    const QString stop = QString::fromUtf8("。");
    const struct {
        const char* what;
        std::vector<TOptionTableRow> rows;
        QString table;
    } cases[] = {
        {"the column two spaces after the longest names",
         {{"-h, --help", "Show this help and exit."}, {"--log <FILE>", "Append to FILE."}},
         "  -h, --help    Show this help and exit.\n"
         "  --log <FILE>  Append to FILE.\n"},
        // Column 10, 69 columns for the description.
        {"Latin text breaks at a space, never inside an option",
         {{"--once", a60 + " --console and more"}},
         Row("--once", a60, 10) + Row("", "--console and more", 10)},
        {"a word longer than the line is cut",
         {{"--once", b70}},
         Row("--once", b70.left(69), 10) + Row("", "b", 10)},
        {"Chinese breaks between characters, two columns each",
         {{"--once", one.repeated(40)}},
         Row("--once", one.repeated(34), 10) + Row("", one.repeated(6), 10)},
        {"a full stop never begins a line",
         {{"--once", one.repeated(34) + stop + one.repeated(5)}},
         Row("--once", one.repeated(33), 10) + Row("", one + stop + one.repeated(5), 10)},
        {"a line break in a description begins a line of the column",
         {{"--once", "first\nsecond"}},
         Row("--once", "first", 10) + Row("", "second", 10)},
    };
    for (const auto& c : cases) EXPECT_EQ(OptionTable(c.rows), c.table) << c.what;
}

}  // namespace
