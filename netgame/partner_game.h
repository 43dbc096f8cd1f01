// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/session_window.h"
#include "net/peer.h"
#include "netgame/chores.h"
#include "netgame/partner_search.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameSession;

// Our own call of a search, which the handshake may have to wait for: until our
// coin number has gone out (false when the wait was let go), and letting such a
// wait go.
class PendingCall : public vorn::net::IPeer {
public:
    virtual bool WaitAllSent() = 0;
    virtual void AbortWait() = 0;
};

using PeerCallbacks = vorn::net::PeerCallbacks;

// Where the partner game's connections come from. call makes our call of the
// partner at an address; it may take as long as the resolver does, and throws
// when the call cannot be made. listen makes our listening connection; it does
// not block, and throws when listening cannot be set up.
struct PartnerConnections {
    std::function<std::shared_ptr<PendingCall>(const std::string& address, PeerCallbacks)> call;
    std::function<std::shared_ptr<vorn::net::IPeer>(PeerCallbacks)> listen;
};

// The program's own: a Client that calls the address on the game port, a Server
// that listens there.
PartnerConnections socketConnections();

// The partner game: two copies find each other (each listens on the game port;
// one that has the partner's address also calls), decide who moves first, and
// exchange their answers. One at a time per main window, which owns it. The
// chores thread does what the connections' workers may not (see chores.h); it
// ends with ShutDown.
class PartnerGame final : public PartnerSearchControl, public PartnerLink {
public:
    PartnerGame(GameSession& session, MessageSink mainWindow, PartnerConnections connections = socketConnections(),
                std::shared_ptr<Chores> chores = std::make_shared<Chores>());
    // ShutDown.
    ~PartnerGame() override;
    PartnerGame(const PartnerGame&) = delete;
    PartnerGame& operator=(const PartnerGame&) = delete;

    // GUI thread. Starts the search: a thread of its own makes the connections,
    // and the outcome is posted to the dialog. False when the thread cannot
    // start. Never waits: a search given up before ends on its own.
    bool StartPartnerSearch(const std::string& address, MessageSink dialog);
    // GUI thread. Ends the search or the game: the dialog, if it still listens,
    // is told; every connection is closed off the GUI thread.
    void StartTeardown();
    // GUI thread, on msgPartnerLost: true for the first news of the loss of the
    // partner search or game in hand; the caller tells the user and ends it.
    bool TakePartnerLost(std::uintptr_t serial);
    // GUI thread: the dialog has agreed a game and it is laid out; the partner's
    // answers are read from now on.
    bool BeginPartnerGame();
    // After the window loop: the last answer goes out (within a second), every
    // connection is closed and every thread of the partner game's own joined,
    // but for a search's thread still waiting for the resolver, which ends on
    // its own without touching anything of the game's.
    void ShutDown();

    // PartnerSearchControl, for the connect dialog.
    bool start(const std::string& address, MessageSink dialog) override;
    void forgetDialog() override;
    void cancel() override;

    // PartnerLink, for the session.
    void send(const Answer& answer) override;
    void endSession() override;
    void partnerFault(const std::string& reason) override;

private:
    struct Core;
    std::shared_ptr<Core> core_;
    GameSession& session_;
    bool shutDown_ = false;
};
