// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/commands.h"
#include "platform/messages.h"

#include <cstdint>
#include <functional>
#include <string>

// The connect dialog hears from the partner search by the commands
// commandPartnerReady, commandPartnerFailed and commandPartnerUnanswered.

// Who makes the first turn of an agreed partner game, as this side sees it; also
// how the connect dialog ends then.
enum FirstMover : std::uint32_t {
    localPlayerFirst = 1,
    partnerFirst = 2,
};

// Why a search reports back without a partner.
enum SearchFailure : std::uint32_t {
    searchEnded = 0,            // ended from this side, or the connection was lost
    searchCouldNotStart = 1,    // the name did not resolve, or the port is taken: the user is told
};

// Why our call of the partner fails, as the user is told. With
// commandPartnerFailed and searchCouldNotStart, lParam holds one.
enum CallTrouble : std::uint32_t {
    troubleUnknown = 0,
    troubleNameNotFound = 1,
    troubleRefused = 2,
    troubleNoRoute = 3,
    troublePortTaken = 4,
};

constexpr std::uintptr_t partnerCommand(std::uint32_t command, std::uint32_t detail)
{
    return static_cast<std::uintptr_t>(detail) << 16 | command;
}

// Delivers a message to a window from any thread; false when it is gone.
using MessageSink = std::function<bool(const Message&)>;

// What the connect dialog asks of the partner search: the program's is its
// PartnerGame; tests give the dialog one of their own.
class PartnerSearchControl {
public:
    virtual ~PartnerSearchControl() = default;
    // Starts listening and, for a non-empty address, calling the partner there;
    // the outcome is posted to the dialog. False when the search cannot start.
    virtual bool start(const std::string& address, MessageSink dialog) = 0;
    // The dialog closes: nothing more is posted to it.
    virtual void forgetDialog() = 0;
    // Ends a search (Cancel): every connection it made is closed.
    virtual void cancel() = 0;
};
