// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/computer_opponent.h"
#include "netgame/remote_opponent.h"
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
    // At start-up: seats the other copy on the user's side and this copy's
    // computer (Classic, on computer's workers) across the field, and creates the
    // self-play peer, which lives until shutDown. False, after the box "Cannot
    // connect to peer: " over owner, when the transport cannot be set up.
    // The exchange's events run on loop, the main window's.
    bool start(SelfPlayRole role, GameSession& session, ComputerPlayer& computer, GameLoop& loop, Window& owner);
    // After the window loop, once the session's Field is destroyed and before the
    // computer's workers go: deletes the players and the peer, which closes its
    // connection.
    void shutDown();

private:
    std::unique_ptr<SelfPlayExchange> exchange_;
    std::unique_ptr<OtherCopyOpponent> otherCopy_;
    std::unique_ptr<ComputerOpponent> localComputer_;
};
