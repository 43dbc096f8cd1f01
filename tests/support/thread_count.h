// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstddef>
#include <string>

namespace quillet::testing {

// The threads of this process, but the one of that id (one that has just ended
// and may still be listed).
std::size_t threadCount(const std::string& endedId = "");

// How many more threads than before the process has: a thread that has just
// been joined can still be listed for a moment (up to a second is waited for
// it to go), one that still runs stays.
long threadsBeyond(std::size_t before);

} // namespace quillet::testing
