#pragma once
#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace quillet::testing {

// A child process that is ended (and waited for) when it goes out of scope. It
// gets this process's environment with extraEnv's entries put over it, and the
// network namespace of the thread that starts it.
class Child {
public:
    Child(std::vector<std::string> argv, std::vector<std::string> extraEnv,
          const posix_spawn_file_actions_t* files = nullptr);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    bool running() const;
    // Asks the child to end and waits for it.
    void end();

private:
    pid_t pid_ = -1;
};

} // namespace quillet::testing
