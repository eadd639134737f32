// The shared command-line reader with options that a program adds: listed by the help, their
// handlers run in the order added, with their values. The programs' own --help and --version
// are checked end to end by tests/commandline.
#include "platform/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const TProgramInfo kProgram{"usbtr16-test", "9.8.7", "A program for the test."};

struct Arguments {
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {
        for (std::string& word : words_) pointers_.push_back(word.data());
    }
    int argc() { return int(pointers_.size()); }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
};

struct Host {
    TCommandLine commandLine{kProgram};
    QStringList calls;
    Host() {
        commandLine.AddOption({{"r", "rate"},
                               "Read this many times a second.",
                               "hertz",
                               [this](const QString& value) -> std::optional<int> {
                                   calls << "rate " + value;
                                   return std::nullopt;
                               }});
        commandLine.AddOption({{"quiet"}, "Say nothing.", {}, [this](const QString& value) {
                                   calls << "quiet " + value;
                                   return std::optional<int>(5);
                               }});
    }
    std::optional<int> Read(std::vector<std::string> words) {
        words.insert(words.begin(), "usbtr16-test");
        Arguments arguments(words);
        return commandLine.Read(arguments.argc(), arguments.argv());
    }
};

TEST(CommandLine, HelpListsTheProgramsOwnOptionsInOrder) {
    Host host;
    host.commandLine.AddHelpAndVersion();
    const QString help = host.commandLine.HelpText();
    EXPECT_TRUE(help.startsWith("Usage: usbtr16-test [options]\nA program for the test.\n"));
    const qsizetype rate = help.indexOf("-r, --rate <hertz>");
    const qsizetype quiet = help.indexOf("--quiet");
    const qsizetype helpLine = help.indexOf("-h, --help");
    const qsizetype version = help.indexOf("-v, --version");
    ASSERT_GE(rate, 0) << help.toStdString();
    EXPECT_TRUE(help.contains("Read this many times a second."));
    EXPECT_TRUE(rate < quiet && quiet < helpLine && helpLine < version) << help.toStdString();
    EXPECT_FALSE(help.contains("-platform <value>")) << "Qt's own options stay out of the list";
}

TEST(CommandLine, HandlersRunInTheOrderAddedWithTheirValues) {
    Host host;
    EXPECT_EQ(host.Read({}), std::nullopt);
    EXPECT_TRUE(host.calls.isEmpty());

    EXPECT_EQ(host.Read({"--rate", "20", "-platform", "offscreen"}), std::nullopt);
    EXPECT_EQ(host.calls, QStringList{"rate 20"});

    host.calls.clear();
    EXPECT_EQ(host.Read({"--quiet", "-r", "5"}), 5) << "the first handler that ends the program";
    EXPECT_EQ(host.calls, QStringList({"rate 5", "quiet "}));
}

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

}  // namespace
