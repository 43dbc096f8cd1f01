// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/netgame/support/copy_under_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace quillet::testing {

// Must be set before the first Copy is made: the constructor passes it as the program to run.
std::string copyProgram;

Copy::Copy(const CopyScript& script)
{
    std::vector<std::string> argv = {copyProgram};
    for (const std::string& word : copyArguments(script)) argv.push_back(word);
    // The game's own choices follow the script's seed too, so that a round plays the same way again.
    child_ = std::make_unique<Child>(
        argv,
        std::vector<std::string>{"QT_QPA_PLATFORM=offscreen", "QUILLET_SEED=" + std::to_string(script.seed),
                                 "QUILLET_PACE=" + std::to_string(script.paced ? script.pace : 0)},
        nullptr, ChildOutput::captured);
}

bool Copy::waitFor(const std::string& prefix) { return waitForEach({prefix}); }

// The prefixes may turn up in any order, and one line strikes out all those it begins with. Every
// line read on the way also goes to take(), so finish() still reports what passed during a wait.
bool Copy::waitForEach(std::vector<std::string> prefixes)
{
    const auto deadline = std::chrono::steady_clock::now() + stuckAfter;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::optional<std::string> line = child_->readLine(stuckAfter);
        if (!line) return false;
        take(*line);
        // Searching backwards from position 0 can match only at the line's start.
        std::erase_if(prefixes, [&](const std::string& prefix) { return line->rfind(prefix, 0) == 0; });
        if (prefixes.empty()) return true;
    }
    return false;
}

CopyEnd Copy::finish()
{
    // The output is read to its end first, because the "closing" line that sets closedAt_ may
    // still be in it and the limit below is counted from that moment.
    for (const std::string& line : child_->readToEnd(stuckAfter)) take(line);
    const auto limit = closedAt_ ? *closedAt_ + shutdownLimit + exitMargin : std::chrono::steady_clock::now() + 10s;
    // The limit may already have passed once the output ends. Zero then stands in for a negative
    // wait.
    const auto left = std::max(0ms, std::chrono::duration_cast<std::chrono::milliseconds>(
                                        limit - std::chrono::steady_clock::now()));
    end_.exitCode = child_->waitForExit(left);
    // Its output closed as it ended, and was read at once: the end is seen now.
    end_.endedInTime = end_.exitCode.has_value() && std::chrono::steady_clock::now() <= limit;
    // A late process gets a second, longer wait for its exit code. endedInTime is already false
    // and stays so, which tells a late end from none, where exitCode remains empty.
    if (!end_.exitCode) end_.exitCode = child_->waitForExit(stuckAfter);
    return end_;
}

namespace {

// A box's text as the copy reports it on one line, its line breaks as "\n".
std::string withLineBreaks(const std::string& text)
{
    std::string broken;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Matches a backslash followed by an n, two characters that become one line break, and the
        // n is then skipped. A lone backslash at the end compares unequal and is kept.
        const bool lineBreak = text.compare(at, 2, "\\n") == 0;
        broken += lineBreak ? '\n' : text[at];
        if (lineBreak) ++at;
    }
    return broken;
}

} // namespace

void Copy::take(const std::string& line)
{
    std::istringstream words(line);
    std::string word;
    words >> word;
    // For "lost 2" the word has 4 characters, so the rest starts at 5 and is "2". The words that
    // carry a number need one, since std::stoi throws on an empty rest.
    const std::string rest = line.size() > word.size() ? line.substr(word.size() + 1) : "";
    if (word == "box") end_.boxes.push_back(withLineBreaks(rest));
    if (word == "close-ignored") end_.closesIgnored.push_back(rest);
    if (word == "lost") end_.lostNotices = std::stoi(rest);
    if (word == "computer") end_.computerAnswers = std::stoi(rest);
    if (word == "threads") end_.threadsLeft = std::stoi(rest);
    if (word == "shutdown-ms") end_.shutdownMs = std::stol(rest);
    if (word == "closing") {
        end_.closed = true;
        // The copy's count of nanoseconds is taken as a time of this process's steady clock, which
        // works because on Linux that clock is shared by all processes.
        closedAt_ = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(std::stoll(rest)));
    }
}

CopyScript calling(const std::string& partner, CloseMoment close)
{
    CopyScript script;
    script.connects = true;
    script.partner = partner;
    script.close = close;
    return script;
}

CopyScript againstTheComputer(CloseMoment close)
{
    CopyScript script;
    script.close = close;
    return script;
}

int countOf(const std::vector<std::string>& boxes, const std::string& text)
{
    // The whole text has to match, with real line breaks, as take() has already restored them.
    return static_cast<int>(std::count(boxes.begin(), boxes.end(), text));
}

bool expectCleanEndAfterClose(const CopyEnd& end)
{
    const long limitMs = std::chrono::milliseconds(shutdownLimit).count();
    EXPECT_TRUE(end.closed) << "the copy never came to the moment of closing";
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_TRUE(end.endedInTime) << "the process had not ended " << shutdownLimit.count() << " s after the close";
    EXPECT_TRUE(end.shutdownMs >= 0 && end.shutdownMs < limitMs) << "from the close to the end: " << end.shutdownMs;
    EXPECT_EQ(end.threadsLeft, 0) << "threads left at the end";
    // Repeats the conditions as a result, because the expectations above record each failure
    // without stopping the caller.
    return end.closed && end.exitCode == 0 && end.endedInTime && end.shutdownMs >= 0 && end.shutdownMs < limitMs &&
           end.threadsLeft == 0;
}

} // namespace quillet::testing
