// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/environment.h"

#include <cerrno>
#include <cstdlib>

// Parses a setting with strtoull, after demanding a leading digit because strtoull itself would
// skip blanks and accept a sign.
std::optional<std::uint64_t> numberFromEnvironment(const char* name, std::uint64_t max)
{
    const char* text = std::getenv(name);
    if (!text || *text < '0' || *text > '9') return std::nullopt;
    char* end = nullptr;
    // strtoull reports overflow through errno, which must be cleared first.
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || value > max) return std::nullopt;
    return value;
}
