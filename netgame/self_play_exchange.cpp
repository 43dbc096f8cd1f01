// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/self_play_exchange.h"

#include "game/answer.h"
#include "game/random.h"
#include "game/session.h"
#include "netgame/wire.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

using vorn::net::Buffer;
using vorn::net::IPeer;

namespace {

// Callbacks use the peer without holding slotLock: its worker runs them, and the
// peer is deleted only after its worker has ended; the computer's thread, which
// sends, has ended before the window loop does.
struct SelfPlay {
    std::mutex slotLock;
    std::unique_ptr<IPeer> peer;
    GameSession* session = nullptr;
    MessageSink mainWindow;
    SelfPlayFailureNotice showFailure;
    // After a failure nothing more of the other copy's is read.
    std::atomic<bool> stopped{false};
};

SelfPlay& selfPlay()
{
    static SelfPlay instance;
    return instance;
}

IPeer* Peer()
{
    SelfPlay& s = selfPlay();
    std::lock_guard lock(s.slotLock);
    return s.peer.get();
}

void PostInitEffect(bool localFirst)
{
    SelfPlay& s = selfPlay();
    if (s.mainWindow) s.mainWindow({msgSelfPlayInit, localFirst ? 1u : 0u, 0});
}

void Fail(const std::string& text)
{
    SelfPlay& s = selfPlay();
    s.stopped = true;
    if (s.showFailure) s.showFailure(text);
}

// One received message; returns how many bytes to read next. Throws
// std::runtime_error for what is no self-play message.
std::uint32_t TakeMessage(const Buffer& buffer)
{
    SelfPlay& s = selfPlay();
    switch (buffer.Count()) {
    case wire::initCommandSize: {
        const std::optional<bool> clientFirst = wire::readInitCommand(buffer.Bytes());
        if (!clientFirst) throw std::runtime_error("unrecognized init command");
        PostInitEffect(!*clientFirst);
        return wire::lengthWordSize;
    }
    case wire::lengthWordSize: {
        const std::optional<std::uint32_t> length = wire::readAnswerLength(buffer.Bytes());
        if (!length)
            throw std::runtime_error("a length word outside " + std::to_string(wire::smallestAnswerBody) + ".." +
                                     std::to_string(wire::largestAnswerBody));
        return *length;
    }
    default: {
        Answer answer(buffer.Count(), buffer.Data());
        answer.mirror();
        if (s.session) s.session->postPartnerAnswer(answer);
        return wire::lengthWordSize;
    }
    }
}

// The session sends the computer's answers here, and tells an answer of the
// other copy that the rules refuse (GUI thread).
class SelfPlayLink : public PartnerLink {
public:
    void send(std::vector<std::uint8_t> bytes) override
    {
        if (IPeer* peer = Peer()) peer->Send(Buffer(bytes));
    }
    void endSession() override {}
    void partnerFault(const std::string& reason) override { Fail("Wrong answer format: " + reason); }
};

SelfPlayLink& link()
{
    static SelfPlayLink instance;
    return instance;
}

} // namespace

// On the Server's worker without its lock: the server draws who begins. The
// init command goes out before the first game is laid out here, so that no
// answer of ours can overtake it.
void OnAutoNetConnect()
{
    seedRandom(replayableSeed());
    const bool clientFirst = drawRandom() % 2 == 0;
    IPeer* peer = Peer();
    if (!peer) return;
    peer->Send(wire::initCommandMessage(clientFirst));
    PostInitEffect(clientFirst);
    peer->Receive(Buffer(wire::lengthWordSize));
}

// On the worker with the peer's lock held. After a failure nothing more is read,
// so self-play stops.
void OnAutoNetReceive(Buffer buffer)
{
    IPeer* peer = Peer();
    if (!peer || selfPlay().stopped) return;
    try {
        peer->Receive(Buffer(TakeMessage(buffer)));
    } catch (const std::runtime_error& error) {
        Fail(std::string("Wrong answer format: ") + error.what());
    } catch (...) {
        Fail("Unknown exception in OnAutoNetReceive");
    }
}

void StartSelfPlayExchange(SelfPlayRole role, GameSession& session, MessageSink mainWindow,
                           SelfPlayFailureNotice showFailure,
                           const std::function<std::unique_ptr<IPeer>()>& makePeer)
{
    if (role == SelfPlayRole::none) return;
    SelfPlay& s = selfPlay();
    s.session = &session;
    s.mainWindow = std::move(mainWindow);
    s.showFailure = std::move(showFailure);
    s.stopped = false;
    session.setPartnerLink(&link());
    session.selfPlay = true;
    session.openPartnerReplay();
    try {
        std::lock_guard lock(s.slotLock);
        s.peer = makePeer();
    } catch (...) {
        s.session = nullptr;
        s.mainWindow = nullptr;
        s.showFailure = nullptr;
        throw;
    }
    if (role == SelfPlayRole::client) Peer()->Receive(Buffer(wire::initCommandSize));
}

void EndSelfPlayExchange()
{
    SelfPlay& s = selfPlay();
    std::unique_ptr<IPeer> peer;
    {
        std::lock_guard lock(s.slotLock);
        peer = std::move(s.peer);
    }
    peer.reset();
    s.session = nullptr;
    s.mainWindow = nullptr;
    s.showFailure = nullptr;
}
