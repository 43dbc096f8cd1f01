#include "tests/support/child_process.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace quillet::testing {

using namespace std::chrono_literals;

Child::Child(std::vector<std::string> argv, std::vector<std::string> extraEnv, const posix_spawn_file_actions_t* files)
{
    std::vector<char*> args, env;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    auto overridden = [&extraEnv](const char* entry) {
        for (const auto& e : extraEnv)
            if (std::strncmp(entry, e.c_str(), e.find('=') + 1) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!overridden(*e)) env.push_back(*e);
    for (auto& e : extraEnv) env.push_back(e.data());
    env.push_back(nullptr);
    if (posix_spawnp(&pid_, args[0], files, nullptr, args.data(), env.data()) != 0) pid_ = -1;
}

Child::~Child() { end(); }

bool Child::running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

void Child::end()
{
    if (pid_ <= 0) return;
    const pid_t pid = pid_;
    pid_ = -1;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(100ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace quillet::testing
