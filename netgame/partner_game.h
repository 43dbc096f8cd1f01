// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/game_loop.h"
#include "game/session_window.h"
#include "net/peer.h"
#include "netgame/chores.h"
#include "netgame/partner_search.h"

#include <functional>
#include <memory>
#include <string>

struct Answer;

using PeerCallbacks = vorn::net::PeerCallbacks;

// Where the partner game's connections come from. call makes our call of the
// partner at an address; it may take as long as the resolver does (it runs on a
// thread of the search's own), and throws when the call cannot be made. listen
// makes our listening connection; it does not block, and throws when listening
// cannot be set up.
struct PartnerConnections {
    std::function<std::shared_ptr<vorn::net::IPeer>(const std::string& address, PeerCallbacks)> call;
    std::function<std::shared_ptr<vorn::net::IPeer>(PeerCallbacks)> listen;
};

// The program's own: a Client that calls the address on the game port, a Server
// that listens there.
PartnerConnections socketConnections();

// What the partner game tells its owner, on the game's thread.
class PartnerGameListener {
public:
    virtual ~PartnerGameListener() = default;
    // An answer of the partner, decoded and seen from our side.
    virtual void partnerAnswer(const Answer& answer) = 0;
    // The search or game in hand is lost (the connection, or bytes that are no
    // answer); once per search, from a task of its own. The owner tells the user
    // and calls StartTeardown.
    virtual void partnerLost() = 0;
};

// The partner game: two copies find each other (each listens on the game port;
// one that has the partner's address also calls), decide who moves first, and
// exchange their answers. One at a time per main window, which owns it. It runs
// on the game's thread: the connections' workers only hand their events to the
// loop. The chores delete the connections it gives up; ShutDown ends them.
class PartnerGame final : public PartnerSearchControl, public PartnerLink {
public:
    PartnerGame(GameLoop& loop, PartnerGameListener& listener, PartnerConnections connections = socketConnections(),
                std::shared_ptr<Chores> chores = std::make_shared<Chores>());
    // ShutDown.
    ~PartnerGame() override;
    PartnerGame(const PartnerGame&) = delete;
    PartnerGame& operator=(const PartnerGame&) = delete;

    // Starts the search: it listens and, for a non-empty address, calls the
    // partner from a thread of its own, and then takes calls from the partner's
    // addresses only; the outcome goes to the dialog. False when that thread
    // cannot start. Never waits.
    bool StartPartnerSearch(const std::string& address, PartnerSearchListener& dialog);
    // Ends the search or the game: the dialog, if it still listens, is told;
    // every connection is closed off the game's thread.
    void StartTeardown();
    // The dialog has agreed a game and it is laid out; the partner's answers are
    // read from now on.
    bool BeginPartnerGame();
    // After the window loop: the last answer goes out (within a second), every
    // connection is closed and the chores joined. A search's thread still waiting
    // for the resolver ends on its own without touching anything of the game's.
    void ShutDown();

    // PartnerSearchControl, for the connect dialog.
    bool start(const std::string& address, PartnerSearchListener& dialog) override;
    void forgetDialog() override;
    void cancel() override;

    // PartnerLink, for the session.
    void send(const Answer& answer) override;
    void partnerFault(const std::string& reason) override;

private:
    struct Core;
    std::shared_ptr<Core> core_;
    bool shutDown_ = false;
};
