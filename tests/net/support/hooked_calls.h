// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <sys/socket.h>

namespace quillet::testing {

// A test binary that compiles hooked_calls.cpp in has its own socket(), setsockopt(),
// bind(), connect(), send(), recv() and poll(): each passes the call on to the system,
// except while a test has armed it. So a test can make a call fail on a transport's worker thread, or
// hold the worker at the moment it has found a socket ready, without waiting for the
// system to do either by chance.

enum class HookedCall { socket, setsockopt, bind, connect, send, recv, poll };

// While it lives, every call of `call` fails with `error`: every one on any thread, or
// for socket() and bind() only those for the address family `family` when it is not
// AF_UNSPEC.
class FailingCall {
public:
    FailingCall(HookedCall call, int error, int family = AF_UNSPEC);
    ~FailingCall();
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

    // Waits (at most patience) until that many calls have failed.
    bool WaitForFailures(int count) const;
};

// While it lives, the first poll() of another thread than this one that finds a socket
// ready, while another of its descriptors is not, does not return until that other one
// is ready as well.
// In a transport worker that is its waker, which the destructor signals once it has
// told the worker to stop: the worker is held between finding work and serving it.
class HeldPoll {
public:
    HeldPoll();
    ~HeldPoll();
    HeldPoll(const HeldPoll&) = delete;
    HeldPoll& operator=(const HeldPoll&) = delete;

    // Waits (at most patience) until a poll() is held.
    bool WaitUntilHeld() const;
};

} // namespace quillet::testing
