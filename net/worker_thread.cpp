// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/worker_thread.h"

#include "net/network_error.h"

#include <system_error>

namespace vorn::net {

std::thread StartWorker(std::function<void()> work)
{
    try {
        return std::thread(std::move(work));
    } catch (const std::system_error& error) {
        throw NetworkError("Cannot create worker thread", error.code().value());
    }
}

} // namespace vorn::net
