// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/self_play_exchange.h"

#include "game/answer.h"
#include "game/random.h"
#include "netgame/wire.h"

#include <stdexcept>
#include <utility>

using vorn::net::Buffer;
using vorn::net::IPeer;

SelfPlayExchange::SelfPlayExchange(SelfPlayRole role, GameLoop& loop, SelfPlayEvents events, const PeerMaker& makePeer)
    : events_(std::move(events)), initDue_(role == SelfPlayRole::client)
{
    // Each event runs on the game's thread, after the constructor has returned.
    const auto toGame = [&loop, alive = std::weak_ptr<const bool>(alive_)](std::function<void()> event) {
        loop.post([alive, event = std::move(event)] {
            if (alive.lock()) event();
        });
    };
    vorn::net::PeerCallbacks callbacks{
        [this, toGame](Buffer buffer) { toGame([this, buffer] { OnAutoNetReceive(buffer); }); }, nullptr, nullptr};
    if (role == SelfPlayRole::server) callbacks.onConnect = [this, toGame] { toGame([this] { OnAutoNetConnect(); }); };
    peer_ = makePeer(std::move(callbacks));
    if (initDue_) peer_->Receive(Buffer(wire::initCommandSize));
}

// The peer's destructor ends its worker, which hands over nothing more.
SelfPlayExchange::~SelfPlayExchange()
{
    alive_.reset();
    peer_.reset();
}

void SelfPlayExchange::Fail(const std::optional<std::string>& reason)
{
    // The receive path and the check of a replayed answer may both find a fault;
    // self-play stops at the first, and says so once.
    if (std::exchange(stopped_, true)) return;
    if (events_.failure) events_.failure(reason);
}

// Throws std::runtime_error for what is no self-play message.
std::uint32_t SelfPlayExchange::TakeMessage(const Buffer& buffer)
{
    if (initDue_) {
        initDue_ = false;
        const std::optional<bool> clientFirst = wire::readInitCommand(buffer.Bytes());
        if (!clientFirst) throw std::runtime_error("unrecognized init command");
        if (events_.begin) events_.begin(!*clientFirst);
        return answers_.nextReadSize();
    }
    wire::AnswerReader::Outcome read = answers_.take(buffer.Bytes());
    if (read.fault) throw std::runtime_error(*read.fault);
    if (read.answer) {
        read.answer->mirror();
        if (events_.answer) events_.answer(*read.answer);
    }
    return answers_.nextReadSize();
}

void SelfPlayExchange::send(const Answer& answer) { peer_->Send(Buffer(wire::answerMessage(answer))); }

void SelfPlayExchange::partnerFault(const std::string& reason) { Fail(reason); }

// The server draws who begins, from the replayable seed. The init command goes
// out before the first game is laid out here, so that no answer of ours can
// overtake it.
void SelfPlayExchange::OnAutoNetConnect()
{
    seedRandom(replayableSeed());
    const bool clientFirst = drawRandom() % 2 == 0;
    peer_->Send(wire::initCommandMessage(clientFirst));
    if (events_.begin) events_.begin(clientFirst);
    peer_->Receive(Buffer(answers_.nextReadSize()));
}

// After a failure nothing more is read, so self-play stops.
void SelfPlayExchange::OnAutoNetReceive(const Buffer& buffer)
{
    if (stopped_) return;
    try {
        peer_->Receive(Buffer(TakeMessage(buffer)));
    } catch (const std::runtime_error& error) {
        Fail(std::string(error.what()));
    } catch (...) {
        Fail(std::nullopt);
    }
}
