// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pauses.h"

#include "game/environment.h"

// Supplies the percentage that scales Pauses: value_or turns a missing result into 100, and 1000
// is passed as the limit.
std::int32_t paceFromEnvironment()
{
    constexpr std::int32_t asMeant = 100;
    constexpr std::uint64_t slowest = 1000;
    return static_cast<std::int32_t>(numberFromEnvironment("QUILLET_PACE", slowest).value_or(asMeant));
}
