// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/waker.h"

#include "net/socket_calls.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace vorn::net {

Waker::Waker()
    : descriptor(CheckSocketResult(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC), "Cannot create worker thread"))
{
}

void Waker::Wake()
{
    const std::uint64_t one = 1;
    // Only fails when the counter is already huge, and then the worker is awake anyway.
    [[maybe_unused]] const auto written = ::write(descriptor.Get(), &one, sizeof one);
}

void Waker::Drain()
{
    std::uint64_t count;
    [[maybe_unused]] const auto read = ::read(descriptor.Get(), &count, sizeof count);
}

} // namespace vorn::net
