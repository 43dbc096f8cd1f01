// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <spawn.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quillet::testing {

// What becomes of a child's standard output: this process's own, or a pipe
// that the test reads line by line.
enum class ChildOutput { inherited, captured };

// A child process that is ended (and waited for) when it goes out of scope. It
// gets this process's environment with extraEnv's entries put over it, and the
// network namespace of the thread that starts it.
class Child {
public:
    Child(std::vector<std::string> argv, std::vector<std::string> extraEnv,
          const posix_spawn_file_actions_t* files = nullptr, ChildOutput output = ChildOutput::inherited);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    bool running() const;
    // Asks the child to end and waits for it.
    void end();
    void signal(int number) const;

    // Captured output: the next whole line, without its end; none when the child
    // closed its output or nothing came within patience.
    std::optional<std::string> readLine(std::chrono::milliseconds patience);
    // Captured output: whether a line that begins with beginning comes, each line
    // within patience of the one before; those before it are read and dropped.
    bool readsLineStartingWith(const std::string& beginning, std::chrono::milliseconds patience);
    // Captured output: every line up to the child's close of its output.
    std::vector<std::string> readToEnd(std::chrono::milliseconds patience);

    // The exit code once the child has ended (128 + the signal that ended it);
    // none while it still runs after patience. Only the first call that sees the
    // end reports it.
    std::optional<int> waitForExit(std::chrono::milliseconds patience);

private:
    bool fillBuffer(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffered_;
};

} // namespace quillet::testing
