#include "netgame/partner_game.h"

#include "game/random.h"
#include "game/session.h"
#include "net/client.h"
#include "net/server.h"
#include "netgame/deferred_deletion.h"
#include "netgame/wire.h"

#include <atomic>
#include <ctime>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

using vorn::net::Buffer;
using vorn::net::Client;
using vorn::net::IPeer;
using vorn::net::Server;

namespace {

enum class Role { client, server };
enum class Phase { idle, searching, agreed };

// Lock order: a worker runs its callbacks under its own connection's lock; the
// Server's worker may then take the Client's lock (it sends the coin on it), never
// the other way round. stateLock is taken last and never held while calling into
// a connection (but for making the Server, whose worker takes no lock of its own
// before it asks for stateLock). A connection given up in a callback is deleted on the deletion
// thread, never by the worker that gives it up.
struct PartnerGame {
    std::mutex stateLock;
    Phase phase = Phase::idle;
    std::shared_ptr<IPeer> peer;
    Role peerRole = Role::server;
    std::shared_ptr<Client> pendingClient;
    std::shared_ptr<Server> pendingServer;
    std::uintptr_t serial = 0;
    bool lossReported = false;
    bool expectingBody = false;  // in a game: the peer's next read is a body, else a length word

    std::mutex notifyLock;
    MessageSink notifyWindow;

    std::mutex teardownLock;
    std::thread connectThread;
    std::thread teardownThread;

    std::int32_t ownCoin = 0;  // the Server's worker's alone

    GameSession* session = nullptr;
    MessageSink mainWindow;
    DeferredDeletion deletion;
};

PartnerGame& game()
{
    static PartnerGame partnerGame;
    return partnerGame;
}

void OnPartnerReceive(Role role, const Buffer& buffer);
void OnPartnerClose(Role role);
void OnPartnerConnect();

void OnClientReceive(Buffer buffer) { OnPartnerReceive(Role::client, buffer); }
void OnServerReceive(Buffer buffer) { OnPartnerReceive(Role::server, buffer); }
void OnClientClose() { OnPartnerClose(Role::client); }
void OnServerClose() { OnPartnerClose(Role::server); }

void PostToDialog(std::uint32_t command, std::uint32_t detail)
{
    PartnerGame& g = game();
    std::lock_guard lock(g.notifyLock);
    if (g.notifyWindow) g.notifyWindow({msgCommand, partnerCommand(command, detail), 0});
}

void ForgetDialog()
{
    PartnerGame& g = game();
    std::lock_guard lock(g.notifyLock);
    g.notifyWindow = nullptr;
}

void PostPartnerLost()
{
    PartnerGame& g = game();
    std::uintptr_t serial;
    {
        std::lock_guard lock(g.stateLock);
        serial = g.serial;
    }
    if (g.mainWindow) g.mainWindow({msgPartnerLost, serial, 0});
}

// The partner broke the protocol: no more is read, and the game ends as if the
// connection were lost.
void RefusePartner(const std::string& reason)
{
    std::cerr << "quillet: the partner is cut off: " << reason << '\n';
    PostPartnerLost();
}

std::int32_t SendKillServer(IPeer& peer)
{
    const std::int32_t n = drawRandom() % 2 + 1;
    peer.Send(wire::killServerMessage(n));
    return n;
}

// On the Server's worker.
void CoinToss()
{
    PartnerGame& g = game();
    std::shared_ptr<Client> client;
    Server* server;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase != Phase::searching || !g.pendingClient || !g.pendingServer) return;
        client = g.pendingClient;
        server = g.pendingServer.get();
    }
    g.ownCoin = drawRandom();
    server->Receive(Buffer(wire::coinSize));
    client->Send(wire::coinMessage(g.ownCoin));
}

void OnPartnerConnect()
{
    PartnerGame& g = game();
    const auto threadSeed = static_cast<std::uint32_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    seedRandom(static_cast<std::uint32_t>(std::time(nullptr)) + threadSeed);
    std::shared_ptr<Client> client;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase != Phase::searching) return;
        client = g.pendingClient;
    }
    if (client) {
        const auto woken = vorn::net::WaitForAny({&client->connectedEvent, &client->abortWait});
        client->abortWait.Reset();
        client.reset();
        if (woken == 0) CoinToss();
        return;
    }
    Server* server;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase != Phase::searching || !g.pendingServer) return;
        g.phase = Phase::agreed;
        server = g.pendingServer.get();
        g.peer = std::move(g.pendingServer);
        g.peerRole = Role::server;
    }
    PostToDialog(commandPartnerReady, static_cast<std::uint32_t>(SendKillServer(*server)));
}

// On the Server's worker: the partner's coin number.
void OnCoin(const Buffer& buffer)
{
    PartnerGame& g = game();
    if (buffer.Count() != wire::coinSize) return;
    const std::int32_t theirs = wire::readCoin(buffer.Bytes());
    std::shared_ptr<Client> client;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase != Phase::searching || !g.pendingClient) return;
        client = g.pendingClient;
    }
    if (theirs == g.ownCoin) {
        client.reset();
        CoinToss();
        return;
    }
    if (g.ownCoin > theirs) return;  // the partner decides
    client->WaitAllSent();
    Server* server;
    std::shared_ptr<IPeer> doomed;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase != Phase::searching || g.pendingClient != client || !g.pendingServer) return;
        g.phase = Phase::agreed;
        server = g.pendingServer.get();
        g.peer = std::move(g.pendingServer);
        g.peerRole = Role::server;
        doomed = std::move(g.pendingClient);
    }
    client.reset();
    g.deletion.hand(std::move(doomed));
    PostToDialog(commandPartnerReady, static_cast<std::uint32_t>(SendKillServer(*server)));
}

// On the Client's worker: the partner has decided.
void OnKillServer(const Buffer& buffer)
{
    PartnerGame& g = game();
    Client* client;
    std::shared_ptr<IPeer> doomed;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase != Phase::searching || !g.pendingClient) return;
        g.phase = Phase::agreed;
        client = g.pendingClient.get();
        g.peer = std::move(g.pendingClient);
        g.peerRole = Role::client;
        doomed = std::move(g.pendingServer);
    }
    // Our Server's worker may be waiting on this Client, which is no longer pending.
    client->abortWait.Set();
    g.deletion.hand(std::move(doomed));
    PostToDialog(commandPartnerReady, static_cast<std::uint32_t>(wire::receiverResultOfKillServer(buffer.Bytes())));
}

// On the peer's worker: a length word, then the body it announces.
void OnGameBytes(IPeer& peer, const Buffer& buffer)
{
    PartnerGame& g = game();
    bool body;
    {
        std::lock_guard lock(g.stateLock);
        body = g.expectingBody;
        g.expectingBody = !body;
    }
    if (!body) {
        const std::optional<std::uint32_t> length = wire::readAnswerLength(buffer.Bytes());
        if (!length) return RefusePartner("a length word outside the bounds of an answer");
        peer.Receive(Buffer(*length));
        return;
    }
    Answer answer;
    try {
        answer = Answer(buffer.Count(), buffer.Data());
    } catch (const std::runtime_error& error) {
        return RefusePartner(error.what());
    }
    answer.mirror();
    if (g.session) g.session->postPartnerAnswer(answer);
    peer.Receive(Buffer(wire::lengthWordSize));
}

void OnPartnerReceive(Role role, const Buffer& buffer)
{
    PartnerGame& g = game();
    Phase phase;
    IPeer* peer = nullptr;
    {
        std::lock_guard lock(g.stateLock);
        phase = g.phase;
        if (g.peer && g.peerRole == role) peer = g.peer.get();
    }
    if (phase == Phase::searching) {
        if (role == Role::server) OnCoin(buffer);
        else OnKillServer(buffer);
    } else if (phase == Phase::agreed && peer) {
        // The peer's own worker runs this, so the peer outlives the call.
        OnGameBytes(*peer, buffer);
    }
}

// Only the connections of the search or game in hand report; one given up
// closes silently.
void OnPartnerClose(Role role)
{
    PartnerGame& g = game();
    bool live;
    {
        std::lock_guard lock(g.stateLock);
        const bool pending = role == Role::client ? g.pendingClient != nullptr : g.pendingServer != nullptr;
        live = (g.phase == Phase::searching && pending) || (g.phase == Phase::agreed && g.peer && g.peerRole == role);
    }
    if (live) PostPartnerLost();
}

void ConnectThread(const std::string& address)
{
    PartnerGame& g = game();
    try {
        if (!address.empty()) {
            auto client = std::make_shared<Client>(OnClientReceive, OnClientClose, address);
            {
                std::lock_guard lock(g.stateLock);
                g.pendingClient = client;
            }
            // Queued once the Client is in its slot, so that its answer finds it there.
            client->Receive(Buffer(wire::killServerSize));
        }
        std::shared_ptr<IPeer> late;
        {
            // Made under the lock: its worker may accept a caller at once, and its
            // onConnect must find it in its slot.
            std::lock_guard lock(g.stateLock);
            auto server = std::make_shared<Server>(OnPartnerConnect, OnServerReceive, OnServerClose);
            // The partner may have decided on our Client's call before we listen.
            if (g.phase == Phase::searching) g.pendingServer = std::move(server);
            else late = std::move(server);
        }
        g.deletion.hand(std::move(late));
    } catch (const std::exception&) {
        std::shared_ptr<Client> client;
        {
            std::lock_guard lock(g.stateLock);
            client = std::move(g.pendingClient);
            g.phase = Phase::idle;
        }
        client.reset();
        PostToDialog(commandPartnerFailed, 1);
    }
}

void TeardownThread()
{
    PartnerGame& g = game();
    if (g.connectThread.joinable()) g.connectThread.join();
    std::shared_ptr<Client> client;
    std::shared_ptr<Server> server;
    std::shared_ptr<IPeer> peer;
    {
        std::lock_guard lock(g.stateLock);
        client = std::move(g.pendingClient);
        server = std::move(g.pendingServer);
        peer = std::move(g.peer);
        g.phase = Phase::idle;
        g.expectingBody = false;
    }
    // A Server's worker waiting for our Client must be let go before it is joined.
    if (client) client->abortWait.Set();
    server.reset();
    peer.reset();
    client.reset();
    g.deletion.flush();
}

class PartnerConnection : public PartnerLink {
public:
    void send(std::vector<std::uint8_t> bytes) override
    {
        PartnerGame& g = game();
        std::shared_ptr<IPeer> peer;
        {
            std::lock_guard lock(g.stateLock);
            if (g.phase == Phase::agreed) peer = g.peer;
        }
        if (peer) peer->Send(Buffer(bytes));
    }
    void endSession() override { StartTeardown(); }
    void partnerFault() override { PostPartnerLost(); }
};

class PartnerSearch : public PartnerSearchControl {
public:
    bool start(const std::string& address, MessageSink dialog) override
    {
        return StartPartnerSearch(address, std::move(dialog));
    }
    void forgetDialog() override { ForgetDialog(); }
    void cancel() override { StartTeardown(); }
};

} // namespace

void AttachPartnerGame(GameSession& session, MessageSink mainWindow)
{
    PartnerGame& g = game();
    g.session = &session;
    g.mainWindow = std::move(mainWindow);
}

PartnerSearchControl& partnerSearch()
{
    static PartnerSearch search;
    return search;
}

PartnerLink& partnerLink()
{
    static PartnerConnection connection;
    return connection;
}

bool StartPartnerSearch(const std::string& address, MessageSink dialog)
{
    PartnerGame& g = game();
    {
        std::lock_guard lock(g.teardownLock);
        if (g.teardownThread.joinable()) g.teardownThread.join();
    }
    {
        std::lock_guard lock(g.notifyLock);
        g.notifyWindow = std::move(dialog);
    }
    // A connect thread still there has failed and posted as its last act.
    if (g.connectThread.joinable()) g.connectThread.join();
    {
        std::lock_guard lock(g.stateLock);
        g.phase = Phase::searching;
        ++g.serial;
        g.lossReported = false;
        g.expectingBody = false;
    }
    try {
        g.connectThread = std::thread(ConnectThread, address);
    } catch (const std::system_error&) {
        std::lock_guard lock(g.stateLock);
        g.phase = Phase::idle;
        return false;
    }
    return true;
}

void StartTeardown()
{
    PartnerGame& g = game();
    std::lock_guard lock(g.teardownLock);
    PostToDialog(commandPartnerFailed, 0);
    if (g.teardownThread.joinable()) g.teardownThread.join();
    try {
        g.teardownThread = std::thread(TeardownThread);
    } catch (const std::system_error&) {
        TeardownThread();
    }
}

bool TakePartnerLost(std::uintptr_t serial)
{
    PartnerGame& g = game();
    std::lock_guard lock(g.stateLock);
    if (serial != g.serial || g.lossReported || g.phase == Phase::idle) return false;
    g.lossReported = true;
    return true;
}

bool BeginPartnerGame()
{
    PartnerGame& g = game();
    if (g.session) g.session->openPartnerReplay();
    std::shared_ptr<IPeer> peer;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase != Phase::agreed || !g.peer) return false;
        g.expectingBody = false;
        peer = g.peer;
    }
    return peer->Receive(Buffer(wire::lengthWordSize));
}

void ShutDownPartnerGame()
{
    PartnerGame& g = game();
    ForgetDialog();
    if (g.session) g.session->closePartnerReplay();
    {
        std::lock_guard lock(g.teardownLock);
        if (g.teardownThread.joinable()) g.teardownThread.join();
    }
    TeardownThread();
    g.session = nullptr;
    g.mainWindow = nullptr;
}
