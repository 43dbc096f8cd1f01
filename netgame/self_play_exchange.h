// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/session_window.h"
#include "net/peer.h"
#include "netgame/partner_search.h"

#include <functional>
#include <memory>
#include <string>

class GameSession;

// Posted to the main window when self-play's first game is agreed, in order with
// the answer messages; the window lays it out with startSelfPlayGame. wParam 1:
// the local player's side (the other copy) moves first; 0: the local computer.
constexpr MessageId msgSelfPlayInit = msgUser + 2;

enum class SelfPlayRole { none, server, client };

// What the other copy sent that self-play cannot take, as the text of the box
// that tells it; from any thread. Self-play stops after it.
using SelfPlayFailureNotice = std::function<void(const std::string& text)>;

// The exchange of self-play between this copy and the other, without sockets or
// windows of its own: the peer comes from makePeer, which is called while the
// peer's slot is locked (a callback that comes before it has returned waits for
// it) and gives the peer OnAutoNetConnect and OnAutoNetReceive; its exceptions
// pass through, and then nothing is started. The session's answers go to the
// peer, the other copy's are checked whole and replayed. GUI thread.
void StartSelfPlayExchange(SelfPlayRole role, GameSession& session, MessageSink mainWindow,
                           SelfPlayFailureNotice showFailure,
                           const std::function<std::unique_ptr<vorn::net::IPeer>()>& makePeer);
// The server's onConnect, on its worker: draws who begins and sends the init command.
void OnAutoNetConnect();
// onReceive of both sides, on the peer's worker.
void OnAutoNetReceive(vorn::net::Buffer buffer);
// After the window loop, before the session goes: deletes the peer, which closes
// its connection.
void EndSelfPlayExchange();
