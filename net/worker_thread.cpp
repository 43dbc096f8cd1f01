// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/worker_thread.h"

#include "net/network_error.h"

#include <exception>
#include <iostream>
#include <system_error>

namespace vorn::net {

std::thread StartWorker(std::function<void()> work)
{
    try {
        return std::thread(std::move(work));
    } catch (const std::system_error& error) {
        // For a failed thread start the value is an errno number, such as EAGAIN when a thread
        // limit is reached.
        throw NetworkError("Cannot create worker thread", error.code().value());
    }
}

void TellWorkerEnded(const char* worker)
{
    std::string reason = "an exception of unknown type";
    try {
        // Rethrows the exception now being handled to learn its type. Outside a handler this would
        // call std::terminate.
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    std::cerr << "quillet: the " << worker << "'s connection is lost, its worker stopped: " << reason << '\n';
}

} // namespace vorn::net
