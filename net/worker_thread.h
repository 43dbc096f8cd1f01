// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <thread>

namespace vorn::net {

// Starts the thread that serves a Client's or Server's socket. Throws
// NetworkError("Cannot create worker thread", the system's error number).
std::thread StartWorker(std::function<void()> work);

// In a worker's handler of the exception that ends it (a failed wait, or one out of a
// callback): writes what ended it on standard error, the reason that goes with the
// onClose that reports the loss.
void TellWorkerEnded(const char* worker);

} // namespace vorn::net
