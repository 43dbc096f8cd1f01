// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/session_window.h"
#include "net/peer.h"
#include "netgame/partner_search.h"
#include "netgame/wire.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class GameSession;

enum class SelfPlayRole { none, server, client };

// What the other copy sent that self-play cannot take, for the box that tells it;
// from any thread. The reason is why its bytes are no self-play message, nothing
// for a fault of no kind foreseen. Self-play stops after it.
using SelfPlayFailureNotice = std::function<void(const std::optional<std::string>& reason)>;

// The exchange of self-play between this copy and the other, without sockets or
// windows of its own: the peer comes from makePeer, given the exchange's
// callbacks, and lives as long as the exchange. The session's answers go to the
// peer (the exchange is the session's PartnerLink while it lives), the other
// copy's are checked whole and replayed. Made and destroyed on the GUI thread;
// destroy it after the window loop, before the session goes, which closes the
// connection.
class SelfPlayExchange final : public PartnerLink {
public:
    using PeerMaker = std::function<std::unique_ptr<vorn::net::IPeer>(vorn::net::PeerCallbacks)>;

    // makePeer is called while the peer's slot is locked (a callback that comes
    // before it has returned waits for it); its exceptions pass through, and then
    // nothing is started.
    SelfPlayExchange(SelfPlayRole role, GameSession& session, MessageSink mainWindow,
                     SelfPlayFailureNotice showFailure, const PeerMaker& makePeer);
    ~SelfPlayExchange() override;
    SelfPlayExchange(const SelfPlayExchange&) = delete;
    SelfPlayExchange& operator=(const SelfPlayExchange&) = delete;

    // PartnerLink: the computer's answers go to the other copy; an answer of the
    // other copy that the rules refuse ends self-play with its box.
    void send(const Answer& answer) override;
    void endSession() override {}
    void partnerFault(const std::string& reason) override;

private:
    // The server's onConnect, on its worker: draws who begins and sends the init command.
    void OnAutoNetConnect();
    // onReceive of both sides, on the peer's worker.
    void OnAutoNetReceive(vorn::net::Buffer buffer);
    // One received message; how many bytes to read next.
    std::uint32_t TakeMessage(const vorn::net::Buffer& buffer);
    vorn::net::IPeer* Peer();
    void PostInitEffect(bool localFirst);
    // The box, once: self-play stops.
    void Fail(const std::optional<std::string>& reason);

    GameSession& session_;
    const MessageSink mainWindow_;
    const SelfPlayFailureNotice showFailure_;
    // Callbacks use the peer without holding slotLock_: its worker runs them, and
    // the peer is deleted only after its worker has ended; the computer's thread,
    // which sends, has ended before the window loop does.
    std::mutex slotLock_;
    std::unique_ptr<vorn::net::IPeer> peer_;
    // After a failure nothing more of the other copy's is read.
    std::atomic<bool> stopped_{false};
    // On the peer's worker: the client reads the init command before any answer.
    bool initDue_ = false;
    wire::AnswerReader answers_;
};
