// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/game_loop.h"
#include "game/session_window.h"
#include "net/peer.h"
#include "netgame/wire.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct Answer;

enum class SelfPlayRole { none, server, client };

// What the other copy sent that self-play cannot take, for the box that tells it.
// The reason is why its bytes are no self-play message, nothing for a fault of no
// kind foreseen. Self-play stops after it.
using SelfPlayFailureNotice = std::function<void(const std::optional<std::string>& reason)>;

// What the exchange tells its owner, on the game's thread.
struct SelfPlayEvents {
    // The init command's effect: whether the local player's side (the other
    // copy) makes the first turn of the first game.
    std::function<void(bool localFirst)> begin;
    // An answer of the other copy, mirrored into our view.
    std::function<void(const Answer& answer)> answer;
    // Once, and self-play stops.
    SelfPlayFailureNotice failure;
};

// The exchange of self-play between this copy and the other, without sockets or
// windows of its own: the peer comes from makePeer, given the exchange's
// callbacks, and lives as long as the exchange. The peer's worker only hands its
// events to the game's loop; everything else runs there. The session's answers
// go to the peer (the owner makes the exchange the session's PartnerLink), the
// other copy's go to the owner. Made and destroyed on the game's thread; destroy
// it after the window loop, which closes the connection.
class SelfPlayExchange final : public PartnerLink {
public:
    using PeerMaker = std::function<std::unique_ptr<vorn::net::IPeer>(vorn::net::PeerCallbacks)>;

    // makePeer's exceptions pass through, and then nothing is started.
    SelfPlayExchange(SelfPlayRole role, GameLoop& loop, SelfPlayEvents events, const PeerMaker& makePeer);
    ~SelfPlayExchange() override;
    SelfPlayExchange(const SelfPlayExchange&) = delete;
    SelfPlayExchange& operator=(const SelfPlayExchange&) = delete;

    // PartnerLink: the computer's answers go to the other copy; an answer of the
    // other copy that the rules refuse ends self-play with its box.
    void send(const Answer& answer) override;
    void partnerFault(const std::string& reason) override;

private:
    // The server's peer is connected: it draws who begins and sends the init command.
    void OnAutoNetConnect();
    // The bytes of a full read, of both sides.
    void OnAutoNetReceive(const vorn::net::Buffer& buffer);
    // One received message; how many bytes to read next.
    std::uint32_t TakeMessage(const vorn::net::Buffer& buffer);
    // The box, once: self-play stops.
    void Fail(const std::optional<std::string>& reason);

    const SelfPlayEvents events_;
    // The events handed over run only while the exchange lives.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    std::unique_ptr<vorn::net::IPeer> peer_;
    // After a failure nothing more of the other copy's is read.
    bool stopped_ = false;
    // The client reads the init command before any answer.
    bool initDue_ = false;
    wire::AnswerReader answers_;
};
