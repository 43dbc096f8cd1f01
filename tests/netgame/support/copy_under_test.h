// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The test's side of a copy of the game run by the fault tests: the copy is the
// test binary itself, started with --copy (support/scripted_copy.h); this starts
// it, reads what it says and judges how it ended.
#include "tests/netgame/support/scripted_copy.h"
#include "tests/support/child_process.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillet::testing {

using namespace std::chrono_literals;

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif

// A bound for a copy that is stuck, not a measure of speed: a sanitizer build on
// a loaded machine starts slowly.
inline constexpr auto stuckAfter = 120s;
// How soon after the close the program must have ended, and what the process's
// exit may add to it: a sanitizer checks the whole process as it exits.
inline constexpr auto shutdownLimit = 2s;
inline constexpr auto exitMargin = sanitized ? 10s : 500ms;

// The program that runs as a copy: this test binary. Set by main.
extern std::string copyProgram;

struct CopyEnd {
    std::optional<int> exitCode;
    bool closed = false;
    bool endedInTime = false;  // within the limit after the close, and the exit's margin
    std::vector<std::string> boxes;
    // What was open over the window at each close that was ignored.
    std::vector<std::string> closesIgnored;
    int lostNotices = -1, computerAnswers = -1, threadsLeft = -1;
    long shutdownMs = -1;
};

// One copy and what it says.
class Copy {
public:
    explicit Copy(const CopyScript& script);
    bool started() const { return child_->started(); }
    Child& process() { return *child_; }

    // Waits until the copy says a line that begins with prefix.
    bool waitFor(const std::string& prefix);
    // Waits until the copy has said a line beginning with each, in any order.
    bool waitForEach(std::vector<std::string> prefixes);
    // Reads what the copy says to its end and waits for its exit.
    CopyEnd finish();

private:
    void take(const std::string& line);

    std::unique_ptr<Child> child_;
    std::optional<std::chrono::steady_clock::time_point> closedAt_;
    CopyEnd end_;
};

// A copy whose user opens the connect dialog at once and types partner (empty:
// only listens), and one that plays the computer.
CopyScript calling(const std::string& partner, CloseMoment close = CloseMoment::never);
CopyScript againstTheComputer(CloseMoment close);
template <class Change>
CopyScript changed(CopyScript script, Change change)
{
    change(script);
    return script;
}

int countOf(const std::vector<std::string>& boxes, const std::string& text);

// The copy closed its window and ended as it should: at once, with exit code 0,
// and with no thread of its own left. False when it did not.
bool expectCleanEndAfterClose(const CopyEnd& end);

} // namespace quillet::testing
