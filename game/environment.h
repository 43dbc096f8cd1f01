// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <optional>

// The value of the environment variable name when it is a whole decimal number
// (digits only: no sign, no blanks) no greater than max; otherwise nothing, so that
// a mistyped setting is ignored rather than half read.
std::optional<std::uint64_t> numberFromEnvironment(const char* name, std::uint64_t max);
