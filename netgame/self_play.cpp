#include "netgame/self_play.h"

#include "game/answer.h"
#include "game/random.h"
#include "game/session.h"
#include "net/client.h"
#include "net/network_error.h"
#include "net/server.h"
#include "netgame/wire.h"
#include "platform/message_box.h"

#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

using vorn::net::Buffer;
using vorn::net::IPeer;

namespace {

// The peer is made while slotLock is held, so that a callback that comes before
// the constructor has returned waits for it. Callbacks use the peer without
// holding the lock: its worker runs them, and the peer is deleted only after
// its worker has ended; the computer's thread, which sends, has ended before the
// window loop does.
struct SelfPlay {
    std::mutex slotLock;
    std::unique_ptr<IPeer> peer;
    GameSession* session = nullptr;
    MessageSink mainWindow;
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

void ShowFailure(const QString& text) { CenteredMessageBox(nullptr, text, QString(""), boxOk | boxIconInformation); }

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
        if (s.session) s.session->postAnswer(answer, true);
        return wire::lengthWordSize;
    }
    }
}

// The Server's onConnect, on its worker without its lock: the server draws who
// begins. The init command goes out before the first game is laid out here, so
// that no answer of ours can overtake it.
void OnAutoNetConnect()
{
    const auto threadSeed = static_cast<std::uint32_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    seedRandom(static_cast<std::uint32_t>(std::time(nullptr)) + threadSeed);
    const bool clientFirst = drawRandom() % 2 == 0;
    IPeer* peer = Peer();
    if (!peer) return;
    peer->Send(wire::initCommandMessage(clientFirst));
    PostInitEffect(clientFirst);
    peer->Receive(Buffer(wire::lengthWordSize));
}

// onReceive of both sides, on the worker with the peer's lock held. After a
// failure box nothing more is read, so self-play stops.
void OnAutoNetReceive(Buffer buffer)
{
    IPeer* peer = Peer();
    if (!peer) return;
    try {
        peer->Receive(Buffer(TakeMessage(buffer)));
    } catch (const std::runtime_error& error) {
        ShowFailure(QString("Wrong answer format: ") + QString::fromUtf8(error.what()));
    } catch (...) {
        ShowFailure(QString("Unknown exception in OnAutoNetReceive"));
    }
}

class SelfPlayLink : public PartnerLink {
public:
    void send(std::vector<std::uint8_t> bytes) override
    {
        if (IPeer* peer = Peer()) peer->Send(Buffer(bytes));
    }
    void endSession() override {}
    void partnerFault() override {}
};

SelfPlayLink& link()
{
    static SelfPlayLink instance;
    return instance;
}

} // namespace

SelfPlayRole selfPlayRoleOf(const QStringList& arguments)
{
    const QString commandLine = arguments.mid(1).join(' ');
    if (commandLine == "-c") return SelfPlayRole::client;
    if (commandLine == "-s") return SelfPlayRole::server;
    return SelfPlayRole::none;
}

bool StartSelfPlay(SelfPlayRole role, GameSession& session, MessageSink mainWindow, Window& owner)
{
    if (role == SelfPlayRole::none) return true;
    SelfPlay& s = selfPlay();
    s.session = &session;
    s.mainWindow = std::move(mainWindow);
    session.setPartnerLink(&link());
    session.selfPlay = true;
    try {
        std::lock_guard lock(s.slotLock);
        if (role == SelfPlayRole::client)
            s.peer = std::make_unique<vorn::net::Client>(OnAutoNetReceive, nullptr, "127.0.0.1");
        else
            s.peer = std::make_unique<vorn::net::Server>(OnAutoNetConnect, OnAutoNetReceive, nullptr);
    } catch (const vorn::net::NetworkError& error) {
        s.session = nullptr;
        s.mainWindow = nullptr;
        CenteredMessageBox(&owner, QString("Cannot connect to peer: ") + QString::fromUtf8(error.what()), QString(""),
                           boxOk | boxIconInformation);
        return false;
    }
    if (role == SelfPlayRole::client) Peer()->Receive(Buffer(wire::initCommandSize));
    return true;
}

void ShutDownSelfPlay()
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
}
