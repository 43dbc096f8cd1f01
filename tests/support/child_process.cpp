// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/child_process.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Children are spawned with a merged environment and, on request, with standard output on a pipe,
// then read, signalled and reaped through Child. The readers share one buffer, which keeps the
// bytes after the last line taken, so they can be mixed freely. Both end and waitForExit reset
// pid_ to -1 once they have dealt with the child, which turns later signals and waits into no-ops;
// captured output can still be read after that, as the pipe stays open until destruction.
extern char** environ;

namespace quillet::testing {

using namespace std::chrono_literals;

namespace {

int millisecondsUntil(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A deadline already past gives 0, as poll would take a negative timeout to mean waiting
    // without limit.
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

// A child ended by SIGKILL (9) gives 137, one ended by SIGTERM (15) gives 143.
int exitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

} // namespace

Child::Child(std::vector<std::string> argv, std::vector<std::string> extraEnv, const posix_spawn_file_actions_t* files,
             ChildOutput output)
{
    // These arrays point into the strings of argv and extraEnv, which must stay unchanged until
    // the spawn is done.
    std::vector<char*> args, env;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    // Compares up to and including the '=': an extra "PATH=/x" replaces the inherited PATH entry
    // but leaves one named PATHS alone.
    auto overridden = [&extraEnv](const char* entry) {
        for (const auto& e : extraEnv)
            if (std::strncmp(entry, e.c_str(), e.find('=') + 1) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!overridden(*e)) env.push_back(*e);
    for (auto& e : extraEnv) env.push_back(e.data());
    env.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    posix_spawn_file_actions_t captured;
    if (output == ChildOutput::captured) {
        // Close-on-exec keeps both pipe ends out of the new program; the copy that dup2 puts on
        // standard output does not carry the flag. On failure pid_ is still -1, so started() is
        // false.
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_init(&captured);
        posix_spawn_file_actions_adddup2(&captured, pipeEnds[1], STDOUT_FILENO);
        files = &captured;
    }
    if (posix_spawnp(&pid_, args[0], files, nullptr, args.data(), env.data()) != 0) pid_ = -1;
    if (output == ChildOutput::captured) {
        // The write end must be closed here too, or reading would never see the end of the output
        // after the child has gone.
        posix_spawn_file_actions_destroy(&captured);
        ::close(pipeEnds[1]);
        output_ = pipeEnds[0];
    }
}

Child::~Child()
{
    end();
    if (output_ >= 0) ::close(output_);
}

bool Child::running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

void Child::signal(int number) const
{
    if (pid_ > 0) ::kill(pid_, number);
}

void Child::end()
{
    if (pid_ <= 0) return;
    const pid_t pid = pid_;
    // Cleared before the signal, so the destructor's call after an explicit end() does nothing.
    pid_ = -1;
    kill(pid, SIGTERM);
    // Fifty waits of 100 ms give the child about five seconds to end by itself. SIGKILL cannot be
    // caught, so the wait after it needs no limit.
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(100ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool Child::fillBuffer(std::chrono::steady_clock::time_point deadline)
{
    if (output_ < 0) return false;
    pollfd ready{output_, POLLIN, 0};
    if (::poll(&ready, 1, millisecondsUntil(deadline)) != 1) return false;
    char chunk[4096];
    const ssize_t n = ::read(output_, chunk, sizeof chunk);
    // Zero is the end of the output: poll also reports a closed pipe as ready, and read then
    // returns 0.
    if (n <= 0) return false;
    buffered_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

std::optional<std::string> Child::readLine(std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // The buffer is searched before the pipe, so lines already received come out even with no
        // patience left. A chunk "a\nb" yields "a" and keeps "b" until its newline arrives.
        const auto end = buffered_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        if (!fillBuffer(deadline)) return std::nullopt;
    }
}

bool Child::readsLineStartingWith(const std::string& beginning, std::chrono::milliseconds patience)
{
    while (const std::optional<std::string> line = readLine(patience))
        if (line->starts_with(beginning)) return true;
    return false;
}

std::vector<std::string> Child::readToEnd(std::chrono::milliseconds patience)
{
    // One deadline covers all the lines together, while readsLineStartingWith starts its patience
    // afresh for each.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::vector<std::string> lines;
    while (std::optional<std::string> line = readLine(std::chrono::milliseconds(millisecondsUntil(deadline))))
        lines.push_back(std::move(*line));
    return lines;
}

std::optional<int> Child::waitForExit(std::chrono::milliseconds patience)
{
    if (pid_ <= 0) return std::nullopt;
    // A descriptor of the process becomes readable when it ends: no polling of waitpid.
    const int process = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    if (process >= 0) {
        pollfd ended{process, POLLIN, 0};
        ::poll(&ended, 1, static_cast<int>(patience.count()));
        ::close(process);
    }
    // The descriptor only tells that the child ended; waitpid is still needed to reap it and fetch
    // its status.
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
    pid_ = -1;
    return exitCodeOf(status);
}

} // namespace quillet::testing
