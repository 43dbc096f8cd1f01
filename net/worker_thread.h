// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>
#include <thread>

namespace vorn::net {

// Starts the thread that serves a Client's or Server's socket. Throws
// NetworkError("Cannot create worker thread", the system's error number).
std::thread StartWorker(std::function<void()> work);

} // namespace vorn::net
