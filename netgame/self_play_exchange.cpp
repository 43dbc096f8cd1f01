// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/self_play_exchange.h"

#include "game/answer.h"
#include "game/random.h"
#include "game/session.h"
#include "netgame/wire.h"

#include <stdexcept>

using vorn::net::Buffer;
using vorn::net::IPeer;

SelfPlayExchange::SelfPlayExchange(SelfPlayRole role, GameSession& session, MessageSink mainWindow,
                                   SelfPlayFailureNotice showFailure, const PeerMaker& makePeer)
    : session_(session), mainWindow_(std::move(mainWindow)), showFailure_(std::move(showFailure)),
      initDue_(role == SelfPlayRole::client)
{
    vorn::net::PeerCallbacks callbacks{[this](Buffer buffer) { OnAutoNetReceive(buffer); }, nullptr, nullptr};
    if (role == SelfPlayRole::server) callbacks.onConnect = [this] { OnAutoNetConnect(); };
    // The session is ready before the peer exists: the other copy's first answer
    // may come at once.
    session_.setPartnerLink(this);
    session_.beginSelfPlay();
    session_.openPartnerReplay();
    try {
        std::lock_guard lock(slotLock_);
        peer_ = makePeer(std::move(callbacks));
    } catch (...) {
        session_.setPartnerLink(nullptr);
        throw;
    }
    if (initDue_) Peer()->Receive(Buffer(wire::initCommandSize));
}

SelfPlayExchange::~SelfPlayExchange()
{
    std::unique_ptr<IPeer> peer;
    {
        std::lock_guard lock(slotLock_);
        peer = std::move(peer_);
    }
    peer.reset();
    session_.setPartnerLink(nullptr);
}

IPeer* SelfPlayExchange::Peer()
{
    std::lock_guard lock(slotLock_);
    return peer_.get();
}

void SelfPlayExchange::PostInitEffect(bool localFirst)
{
    if (mainWindow_) mainWindow_({msgSelfPlayInit, localFirst ? 1u : 0u, 0});
}

void SelfPlayExchange::Fail(const std::optional<std::string>& reason)
{
    // The receive path and the check of a replayed answer may both find a fault;
    // self-play stops at the first, and says so once.
    if (stopped_.exchange(true)) return;
    if (showFailure_) showFailure_(reason);
}

// Throws std::runtime_error for what is no self-play message.
std::uint32_t SelfPlayExchange::TakeMessage(const Buffer& buffer)
{
    if (initDue_) {
        initDue_ = false;
        const std::optional<bool> clientFirst = wire::readInitCommand(buffer.Bytes());
        if (!clientFirst) throw std::runtime_error("unrecognized init command");
        PostInitEffect(!*clientFirst);
        return answers_.nextReadSize();
    }
    wire::AnswerReader::Outcome read = answers_.take(buffer.Bytes());
    if (read.fault) throw std::runtime_error(*read.fault);
    if (read.answer) {
        read.answer->mirror();
        session_.postPartnerAnswer(*read.answer);
    }
    return answers_.nextReadSize();
}

void SelfPlayExchange::send(const Answer& answer)
{
    if (IPeer* peer = Peer()) peer->Send(Buffer(wire::answerMessage(answer)));
}

void SelfPlayExchange::partnerFault(const std::string& reason) { Fail(reason); }

// On the Server's worker without its lock: the server draws who begins. The
// init command goes out before the first game is laid out here, so that no
// answer of ours can overtake it.
void SelfPlayExchange::OnAutoNetConnect()
{
    seedRandom(replayableSeed());
    const bool clientFirst = drawRandom() % 2 == 0;
    IPeer* peer = Peer();
    if (!peer) return;
    peer->Send(wire::initCommandMessage(clientFirst));
    PostInitEffect(clientFirst);
    peer->Receive(Buffer(answers_.nextReadSize()));
}

// On the worker with the peer's lock held. After a failure nothing more is read,
// so self-play stops.
void SelfPlayExchange::OnAutoNetReceive(Buffer buffer)
{
    IPeer* peer = Peer();
    if (!peer || stopped_) return;
    try {
        peer->Receive(Buffer(TakeMessage(buffer)));
    } catch (const std::runtime_error& error) {
        Fail(std::string(error.what()));
    } catch (...) {
        Fail(std::nullopt);
    }
}
