// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program asked for its help and its version with no display to open:
// both answer and end before the window system is touched. Any other command
// line goes on to start the game, which without a display ends in one line.
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using quillet::testing::Child;
using quillet::testing::ChildOutput;

struct Outcome {
    std::vector<std::string> lines;
    std::optional<int> exitCode;
};

// In the C locale unless a language is given.
Outcome runWithoutDisplay(const std::vector<std::string>& options,
                          const std::vector<std::string>& language = {"LANG=C", "LANGUAGE="})
{
    // The package test names the installed program.
    const char* installed = std::getenv("QUILLET_PROGRAM");
    // Standard error joins the output read: what the program tells on it counts too.
    std::vector<std::string> argv{"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1",
                                  installed && *installed ? installed : QUILLET_PROGRAM};
    argv.insert(argv.end(), options.begin(), options.end());
    std::vector<std::string> environment{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=xcb", "LC_ALL=", "LC_MESSAGES="};
    environment.insert(environment.end(), language.begin(), language.end());
    Child program(argv, environment, nullptr, ChildOutput::captured);
    Outcome run;
    run.lines = program.readToEnd(30s);
    run.exitCode = program.waitForExit(30s);
    return run;
}

bool hasLineWith(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
}

TEST(CommandLine, HelpNamesEveryOptionAndThePortWithoutADisplay)
{
    const Outcome run = runWithoutDisplay({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* text : {"Usage: quillet", "  -s ", "  -c ", "  --help ", "  --version ", "6881", "127.0.0.1"})
        EXPECT_TRUE(hasLineWith(run.lines, text)) << "no line with \"" << text << "\"";
}

TEST(CommandLine, HelpIsInTheUsersLanguage)
{
    struct Case {
        const char* lang;
        const char* language;
        const char* firstLine;
    };
    const Case cases[] = {
        {"LANG=de_DE.UTF-8", "LANGUAGE=de", "Aufruf: quillet [-s | -c | --help | --version]"},
        {"LANG=pl_PL.UTF-8", "LANGUAGE=", "Użycie: quillet [-s | -c | --help | --version]"},
        {"LANG=en_GB.UTF-8", "LANGUAGE=", "Usage: quillet [-s | -c | --help | --version]"},
        {"LANG=C", "LANGUAGE=", "Usage: quillet [-s | -c | --help | --version]"},
    };
    for (const Case& c : cases) {
        const Outcome run = runWithoutDisplay({"--help"}, {c.lang, c.language});
        EXPECT_EQ(run.exitCode, 0) << c.lang;
        ASSERT_FALSE(run.lines.empty()) << c.lang;
        EXPECT_EQ(run.lines.front(), c.firstLine) << c.lang;
    }
}

TEST(CommandLine, VersionIsOneLineWithoutADisplay)
{
    const Outcome run = runWithoutDisplay({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines, std::vector<std::string>{"quillet " QUILLET_VERSION});
}

// Not Qt's abort with its lines of advice: one line that says why, and exit 1.
TEST(CommandLine, AnythingElseStartsTheGameWhichWithoutADisplaySaysSoInOneLine)
{
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
             {}, {"--help", "--version"}, {"--helpme"}, {"-h"}, {"help"}, {"--version", "-s"}, {"-s"}}) {
        const std::string shown = options.empty() ? "no option" : options[0];
        const Outcome run = runWithoutDisplay(options);
        EXPECT_EQ(run.exitCode, 1) << shown;
        EXPECT_EQ(run.lines, std::vector<std::string>{"quillet: cannot open a window: could not connect to display"})
            << shown;
    }
}

} // namespace
