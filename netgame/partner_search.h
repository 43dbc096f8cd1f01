// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <string>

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

// Why our call of the partner fails, as the user is told.
enum CallTrouble : std::uint32_t {
    troubleUnknown = 0,
    troubleNameNotFound = 1,
    troubleRefused = 2,
    troubleNoRoute = 3,
    troublePortTaken = 4,
    // The address reaches this very copy: it is not called again, and the search
    // only listens from then on.
    troubleOwnAddress = 5,
};

// What the search tells the connect dialog, on the game's thread, each from a
// task of its own, never once the dialog is forgotten.
class PartnerSearchListener {
public:
    virtual ~PartnerSearchListener() = default;
    // A partner game is agreed. caller: the partner's address where this side
    // only listened (numeric), empty where it called.
    virtual void partnerReady(FirstMover first, const std::string& caller) = 0;
    // The search has ended without a partner; trouble says why it could not start.
    virtual void searchFailed(SearchFailure why, CallTrouble trouble) = 0;
    // Our call fails for a new cause; the search goes on.
    virtual void callUnanswered(CallTrouble trouble) = 0;
};

// What the connect dialog asks of the partner search: the program's is its
// PartnerGame; tests give the dialog one of their own.
class PartnerSearchControl {
public:
    virtual ~PartnerSearchControl() = default;
    // Starts listening and, for a non-empty address, calling the partner there;
    // the outcome goes to dialog. False when the search cannot start.
    virtual bool start(const std::string& address, PartnerSearchListener& dialog) = 0;
    // The dialog closes: it is told nothing more.
    virtual void forgetDialog() = 0;
    // Ends a search (Cancel): every connection it made is closed.
    virtual void cancel() = 0;
};
