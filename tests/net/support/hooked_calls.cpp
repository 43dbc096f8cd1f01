// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/net/support/hooked_calls.h"

#include "tests/net/support/callbacks.h"

#include <dlfcn.h>
#include <poll.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quillet::testing {

namespace {

// Replaces the socket calls and poll() for the whole test binary and lets a test steer them.
// FailingCall and HeldPoll write their orders into the one HookState; the replacements at the end
// read it on whichever thread calls them. Each first asks ArmedError() whether to fail, and
// otherwise calls the system function found with dlsym(); poll() may then hold its caller through
// TakeHold() and WaitForAnotherReady(). The mutex is released before the passed-on call runs, so a
// blocking call cannot stall the test.
struct Failure {
    HookedCall call;
    int error;
    int family;
};

struct HookState {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Failure> failure;
    int failures = 0;
    std::optional<std::thread::id> holdArmedBy;
    bool held = false;

    template <typename Condition>
    bool WaitFor(Condition condition)
    {
        std::unique_lock guard(mutex);
        return changed.wait_for(guard, patience, condition);
    }
};

HookState& State()
{
    static HookState state;
    return state;
}

// The system's own function of that name (or a sanitizer's wrapper around it).
template <typename Function>
Function System(const char* name)
{
    // RTLD_NEXT skips the definition in this binary; a plain lookup could find the hook itself and
    // recurse.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// The error with which this call is to fail, 0 when it is to go through.
int ArmedError(HookedCall call, int family = AF_UNSPEC)
{
    HookState& state = State();
    std::lock_guard guard(state.mutex);
    const std::optional<Failure>& failure = state.failure;
    // Armed with bind and AF_INET6, a bind() to an AF_INET address goes through; armed with
    // AF_UNSPEC, both families fail. Hooks without a family pass AF_UNSPEC, which matches only an
    // order that names no family.
    if (!failure || failure->call != call || (failure->family != AF_UNSPEC && failure->family != family))
        return 0;
    ++state.failures;
    state.changed.notify_all();
    return failure->error;
}

// Fails the call when a test has armed it to, otherwise passes it on.
template <typename Result, typename... Arguments>
Result Hooked(Result (*system)(Arguments...), HookedCall call, int family, Arguments... arguments)
{
    if (const int error = ArmedError(call, family)) {
        errno = error;
        return -1;
    }
    return system(arguments...);
}

bool IsSocket(int descriptor)
{
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISSOCK(status.st_mode);
}

bool TakeHold(const pollfd* entries, nfds_t count)
{
    HookState& state = State();
    std::lock_guard guard(state.mutex);
    // The arming thread is exempt because the test's own waits use poll() too. Once held is set,
    // later polls pass until a new HeldPoll is made.
    if (!state.holdArmedBy || *state.holdArmedBy == std::this_thread::get_id() || state.held)
        return false;
    const auto end = entries + count;
    const bool socketReady = std::any_of(entries, end, [](const pollfd& e) { return e.revents != 0 && IsSocket(e.fd); });
    // With nothing left to become ready, nothing could release the hold.
    const bool otherWaiting = std::any_of(entries, end, [](const pollfd& e) { return e.revents == 0; });
    if (!socketReady || !otherWaiting)
        return false;
    state.held = true;
    state.changed.notify_all();
    return true;
}

using PollFunction = int (*)(pollfd*, nfds_t, int);

void WaitForAnotherReady(PollFunction systemPoll, const pollfd* entries, nfds_t count)
{
    std::vector<pollfd> others;
    // The ready entries are left out, since they would end this poll() at once. With a socket at
    // POLLIN and a waker at 0, only the waker's descriptor is waited for.
    for (nfds_t i = 0; i < count; ++i)
        if (entries[i].revents == 0)
            others.push_back({.fd = entries[i].fd, .events = entries[i].events, .revents = 0});
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(patience);
    // Called directly, as ::poll would enter the hook again. At most 5000 ms pass, and the
    // caller's entries stay as its own poll() filled them.
    systemPoll(others.data(), others.size(), static_cast<int>(limit.count()));
}

} // namespace

FailingCall::FailingCall(HookedCall call, int error, int family)
{
    HookState& state = State();
    std::lock_guard guard(state.mutex);
    // There is one slot: a second FailingCall would replace this order, and the first to end
    // clears it, so their lifetimes must not overlap.
    state.failure = Failure{call, error, family};
    state.failures = 0;
}

FailingCall::~FailingCall()
{
    HookState& state = State();
    std::lock_guard guard(state.mutex);
    state.failure.reset();
}

bool FailingCall::WaitForFailures(int count) const
{
    HookState& state = State();
    return state.WaitFor([&] { return state.failures >= count; });
}

HeldPoll::HeldPoll()
{
    HookState& state = State();
    std::lock_guard guard(state.mutex);
    state.holdArmedBy = std::this_thread::get_id();
    state.held = false;
}

HeldPoll::~HeldPoll()
{
    HookState& state = State();
    std::lock_guard guard(state.mutex);
    // Prevents a new hold but does not end one in progress; that ends when another descriptor
    // becomes ready or patience runs out.
    state.holdArmedBy.reset();
}

bool HeldPoll::WaitUntilHeld() const
{
    HookState& state = State();
    return state.WaitFor([&] { return state.held; });
}

} // namespace quillet::testing

using namespace quillet::testing;

extern "C" int socket(int family, int type, int protocol) noexcept
{
    static const auto system = System<int (*)(int, int, int)>("socket");
    return Hooked(system, HookedCall::socket, family, family, type, protocol);
}

extern "C" int setsockopt(int socket, int level, int option, const void* value, socklen_t size) noexcept
{
    static const auto system = System<int (*)(int, int, int, const void*, socklen_t)>("setsockopt");
    return Hooked(system, HookedCall::setsockopt, AF_UNSPEC, socket, level, option, value, size);
}

extern "C" int bind(int socket, const sockaddr* address, socklen_t size) noexcept
{
    static const auto system = System<int (*)(int, const sockaddr*, socklen_t)>("bind");
    // address must not be null, because its family is read before the call is passed on.
    return Hooked(system, HookedCall::bind, address->sa_family, socket, address, size);
}

extern "C" int connect(int socket, const sockaddr* address, socklen_t size)
{
    static const auto system = System<int (*)(int, const sockaddr*, socklen_t)>("connect");
    return Hooked(system, HookedCall::connect, AF_UNSPEC, socket, address, size);
}

extern "C" ssize_t send(int socket, const void* data, size_t length, int flags)
{
    static const auto system = System<ssize_t (*)(int, const void*, size_t, int)>("send");
    return Hooked(system, HookedCall::send, AF_UNSPEC, socket, data, length, flags);
}

extern "C" ssize_t recv(int socket, void* data, size_t length, int flags)
{
    static const auto system = System<ssize_t (*)(int, void*, size_t, int)>("recv");
    return Hooked(system, HookedCall::recv, AF_UNSPEC, socket, data, length, flags);
}

extern "C" int poll(pollfd* entries, nfds_t count, int timeout)
{
    static const auto system = System<PollFunction>("poll");
    if (const int error = ArmedError(HookedCall::poll)) {
        errno = error;
        return -1;
    }
    const int ready = system(entries, count, timeout);
    if (ready > 0 && TakeHold(entries, count))
        WaitForAnotherReady(system, entries, count);
    // After a hold this is still the first result: the worker finds only the socket ready and
    // learns of its waker at its next poll().
    return ready;
}
