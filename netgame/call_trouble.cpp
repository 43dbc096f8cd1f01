// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/call_trouble.h"

#include "net/network_error.h"

#include <netdb.h>

#include <cerrno>

namespace {

// The resolver's results are below zero and the system's errors above, so one
// code tells which call failed.
bool nameNotFound(int code)
{
    switch (code) {
    case EAI_NONAME:
    case EAI_NODATA:
    case EAI_ADDRFAMILY:
    case EAI_FAIL:
    case EAI_AGAIN:
        return true;
    default:
        return false;
    }
}

} // namespace

CallTrouble callTroubleOfStart(const std::exception& failure)
{
    const auto* error = dynamic_cast<const vorn::net::NetworkError*>(&failure);
    if (!error) return troubleUnknown;
    if (nameNotFound(error->code)) return troubleNameNotFound;
    if (error->code == EADDRINUSE) return troublePortTaken;
    return callTroubleOfAttempt(error->code);
}

CallTrouble callTroubleOfAttempt(int error)
{
    switch (error) {
    case ECONNREFUSED: return troubleRefused;
    case ENETUNREACH:
    case EHOSTUNREACH: return troubleNoRoute;
    default: return troubleUnknown;
    }
}
