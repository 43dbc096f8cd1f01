// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "netgame/self_play_exchange.h"

#include <QStringList>

#include <memory>

class GameSession;
class Window;

// Self-play: two copies on one machine, computer against computer, game after
// game. The server copy (-s) listens on the game port, the client copy (-c)
// calls 127.0.0.1; the server draws who begins and tells the client with the
// init command; from then on each side's answers go to the other.

// The role that the command line asks for: the text after the program's name
// (its arguments joined by blanks) must be exactly "-c" or "-s".
SelfPlayRole selfPlayRoleOf(const QStringList& arguments);

// Self-play as the program runs it: the exchange over the self-play Client or
// Server, and its boxes. Owned by the start-up; GUI thread.
class SelfPlay {
public:
    // At start-up: sets the session up for self-play in role and creates the
    // self-play peer, which lives until shutDown. False, after the box "Cannot
    // connect to peer: " over owner, when the transport cannot be set up.
    // The exchange's events run on loop, the main window's.
    bool start(SelfPlayRole role, GameSession& session, GameLoop& loop, Window& owner);
    // After the window loop, before the session goes: deletes the peer, which
    // closes its connection.
    void shutDown();

private:
    GameSession* session_ = nullptr;
    std::unique_ptr<SelfPlayExchange> exchange_;
};
