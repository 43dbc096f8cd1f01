// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/messages.h"

#include <cstdint>
#include <functional>
#include <string>

// How the connect dialog hears from the partner search: commands posted to it
// as msgCommand, the command in the low word of wParam and a detail in the high
// word, lParam 0.
constexpr std::uint32_t commandPartnerReady = 6;   // high word 1: the local player moves first; 2: the partner
constexpr std::uint32_t commandPartnerFailed = 7;  // high word 1: the search could not start; 0: it was ended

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
