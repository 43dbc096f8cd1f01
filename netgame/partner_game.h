// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/session_window.h"
#include "net/peer.h"
#include "netgame/partner_search.h"

#include <cstdint>
#include <memory>
#include <string>

class GameSession;

// Posted to the main window when the partner game is lost: the connection
// ended, or the partner sent what the game does not allow. wParam: the serial
// of the partner search it belongs to, so that news of a search already ended
// is told apart.
constexpr MessageId msgPartnerLost = msgUser + 1;

// The one partner game of the process: two copies find each other (each
// listens on the game port; one that has the partner's address also calls),
// decide who moves first, and exchange their answers. The main window attaches
// the session and itself once at start-up.
void AttachPartnerGame(GameSession& session, MessageSink mainWindow);
PartnerSearchControl& partnerSearch();
PartnerLink& partnerLink();

// GUI thread. Starts the search: a thread makes the connections, and the
// outcome is posted to the dialog. False when the thread cannot start.
bool StartPartnerSearch(const std::string& address, MessageSink dialog);
// GUI thread. Ends the search or the game: the dialog, if it still listens, is
// told; a thread of its own closes every connection.
void StartTeardown();
// GUI thread, on msgPartnerLost: true for the first news of the loss of the
// partner search or game in hand; the caller tells the user and ends it.
bool TakePartnerLost(std::uintptr_t serial);
// GUI thread: the dialog has agreed a game and it is laid out; the partner's
// answers are read from now on.
bool BeginPartnerGame();
// After the window loop: every connection closed, every thread joined.
void ShutDownPartnerGame();

// Our own call of a search, which the handshake may have to wait for: until our
// coin number has gone out (false when the wait was let go), and letting such a
// wait go. Our Client, or the fuzz target's connection without a socket.
class PendingCall : public vorn::net::IPeer {
public:
    virtual bool WaitAllSent() = 0;
    virtual void AbortWait() = 0;
};

// For the fuzz targets, which have no sockets. AdoptPartnerForTesting: peer
// becomes the partner of an agreed game, as a partner that called us would, and
// its onReceive is set to the handler of such a partner's bytes;
// BeginPartnerGame then reads from it. AdoptSearchForTesting: a search is under
// way with server as our listening connection and call (none when we only
// listen) as our call, each given the handlers and the first read that the
// search gives its own; the target calls their onConnect as the transport
// would. FinishChoresForTesting waits until the work that the handshake hands
// to a thread of its own is done.
void AdoptPartnerForTesting(std::shared_ptr<vorn::net::IPeer> peer);
void AdoptSearchForTesting(std::shared_ptr<PendingCall> call, std::shared_ptr<vorn::net::IPeer> server,
                           MessageSink dialog);
void FinishChoresForTesting();
// For the fault tests: the calls of the search in hand that have been taken, as
// our own workers saw them. The kernels have a call up before then, and a call
// that breaks in between was never taken for us: our Client calls again.
struct SearchCallsTaken {
    bool ourCallAnswered = false;      // our Client's call
    bool partnerCallAccepted = false;  // the partner's call, by our Server
};
SearchCallsTaken SearchCallsTakenForTesting();
