// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/partner_game.h"

#include "game/random.h"
#include "game/session.h"
#include "net/client.h"
#include "net/server.h"
#include "netgame/chores.h"
#include "netgame/wire.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

using vorn::net::Buffer;
using vorn::net::Client;
using vorn::net::IPeer;
using vorn::net::Server;

namespace {

enum class Role { client, server };

// How long closing the program waits for the last answer to go out.
constexpr std::chrono::milliseconds lastMessagePatience{1000};
enum class Phase { idle, searching, agreed };

// Connections are deleted by the teardown, after the chores are done, or as a
// chore, so the handshake's workers and chores use plain pointers to the
// connections they find in the slots; a worker never holds a share of its own.
//
// Lock order: a worker runs its callbacks under its own connection's lock; the
// Server's worker may then take the Client's lock (it sends a coin on it after an
// equal toss), never the other way round. stateLock is taken last and never held
// while calling into a connection (but for making the Server, whose worker takes
// no lock of its own before it asks for stateLock). A connection given up in a
// callback is deleted by the chores thread, never by the worker that gives it up,
// and the first coin toss, which needs both connections up, runs there too.
struct PartnerGame {
    std::mutex stateLock;
    Phase phase = Phase::idle;
    std::shared_ptr<IPeer> peer;
    Role peerRole = Role::server;
    std::shared_ptr<PendingCall> pendingClient;
    std::shared_ptr<IPeer> pendingServer;
    std::uintptr_t serial = 0;
    bool lossReported = false;
    bool callAccepted = false;   // our Server has taken the partner's call
    bool callAnswered = false;   // our Client's call has been taken
    bool expectingBody = false;  // in a game: the peer's next read is a body, else a length word

    std::mutex notifyLock;
    MessageSink notifyWindow;

    std::mutex teardownLock;
    std::thread connectThread;
    std::thread teardownThread;

    // The numbers of the toss under way, each once it is known.
    std::optional<std::int32_t> ownCoin, theirCoin;

    GameSession* session = nullptr;
    MessageSink mainWindow;
    Chores chores;
};

PartnerGame& game()
{
    static PartnerGame partnerGame;
    return partnerGame;
}

void OnPartnerReceive(Role role, const Buffer& buffer);
void OnPartnerClose(Role role);
void OnPartnerConnect();
void OnClientConnect();

void OnClientReceive(Buffer buffer) { OnPartnerReceive(Role::client, buffer); }
void OnServerReceive(Buffer buffer) { OnPartnerReceive(Role::server, buffer); }
void OnClientClose() { OnPartnerClose(Role::client); }
void OnServerClose() { OnPartnerClose(Role::server); }

// Our Client as the call of a search, and later perhaps the partner's peer.
class ClientCall : public PendingCall {
public:
    explicit ClientCall(const std::string& address) : client_(OnClientReceive, OnClientClose, address, OnClientConnect)
    {
    }
    bool Send(Buffer buffer) override { return client_.Send(buffer); }
    bool Receive(Buffer buffer) override { return client_.Receive(buffer); }
    bool Flush(std::chrono::milliseconds limit) override { return client_.Flush(limit); }
    bool WaitAllSent() override { return client_.WaitAllSent(); }
    void AbortWait() override { client_.abortWait.Set(); }

private:
    Client client_;
};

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

// Each toss draws from the generator of the thread it runs on, seeded first. Never
// from a fixed seed: two copies given the same one would toss equal numbers forever.
void SeedThisThread()
{
    thread_local bool seeded = false;
    if (seeded) return;
    seeded = true;
    seedRandom(clockSeed());
}

void Settle();

// Draws and sends our number. On the chores thread, or on the Server's worker
// after an equal toss.
void CoinToss()
{
    PartnerGame& g = game();
    PendingCall* client;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase != Phase::searching || !g.pendingClient) return;
        client = g.pendingClient.get();
    }
    SeedThisThread();
    const std::int32_t coin = drawRandom();
    {
        std::lock_guard lock(g.stateLock);
        g.ownCoin = coin;
    }
    client->Send(wire::coinMessage(coin));
    Settle();
}

// Once both numbers are known, on whichever thread learnt the second: equal
// numbers are drawn again, the smaller number decides.
void Settle()
{
    PartnerGame& g = game();
    std::int32_t ours, theirs;
    PendingCall* client;
    IPeer* server;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase != Phase::searching || !g.ownCoin || !g.theirCoin || !g.pendingClient || !g.pendingServer) return;
        ours = *g.ownCoin;
        theirs = *g.theirCoin;
        g.ownCoin.reset();
        g.theirCoin.reset();
        client = g.pendingClient.get();
        server = g.pendingServer.get();
    }
    if (ours == theirs) {
        server->Receive(Buffer(wire::coinSize));
        CoinToss();
        return;
    }
    if (ours > theirs) return;  // the partner decides
    client->WaitAllSent();
    std::shared_ptr<IPeer> doomed;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase != Phase::searching || g.pendingClient.get() != client || g.pendingServer.get() != server) return;
        g.phase = Phase::agreed;
        g.peer = std::move(g.pendingServer);
        g.peerRole = Role::server;
        doomed = std::move(g.pendingClient);
    }
    g.chores.dispose(std::move(doomed));
    PostToDialog(commandPartnerReady, static_cast<std::uint32_t>(SendKillServer(*server)));
}

// Under stateLock: once both calls are up the toss starts, off both workers.
void TossWhenBothCallsAreUp(PartnerGame& g)
{
    if (g.callAccepted && g.callAnswered) g.chores.post(CoinToss);
}

// Our Client's call has been taken; on the Client's worker. It may come before
// the Client is in its slot, but always before the Server exists to take the
// partner's call.
void OnClientConnect()
{
    PartnerGame& g = game();
    std::lock_guard lock(g.stateLock);
    if (g.phase != Phase::searching) return;
    g.callAnswered = true;
    TossWhenBothCallsAreUp(g);
}

// Our Server has taken the partner's call; on its worker, without its lock. A side
// that only listens decides at once; one that calls too tosses once its own call
// is up as well, while its Server's worker goes on serving, so that a partner who
// goes away meanwhile is noticed.
void OnPartnerConnect()
{
    PartnerGame& g = game();
    IPeer* server;
    bool decided = false;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase != Phase::searching || !g.pendingServer) return;
        server = g.pendingServer.get();
        if (g.pendingClient) {
            g.callAccepted = true;
            TossWhenBothCallsAreUp(g);
        } else {
            g.phase = Phase::agreed;
            g.peer = std::move(g.pendingServer);
            g.peerRole = Role::server;
            decided = true;
        }
    }
    if (decided) {
        SeedThisThread();
        PostToDialog(commandPartnerReady, static_cast<std::uint32_t>(SendKillServer(*server)));
        return;
    }
    // Read the partner's number from now on: a partner who goes away is noticed.
    server->Receive(Buffer(wire::coinSize));
}

// On the Server's worker: the partner's coin number.
void OnCoin(const Buffer& buffer)
{
    PartnerGame& g = game();
    if (buffer.Count() != wire::coinSize) return;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase != Phase::searching || !g.pendingClient) return;
        g.theirCoin = wire::readCoin(buffer.Bytes());
    }
    Settle();
}

// On the Client's worker: the partner has decided.
void OnKillServer(const Buffer& buffer)
{
    PartnerGame& g = game();
    PendingCall* client;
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
    client->AbortWait();
    g.chores.dispose(std::move(doomed));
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

// Under stateLock: a new search is in hand. A number of the search before, which
// the partner of then sent before our own was drawn, is no number of this one.
void BeginSearch(PartnerGame& g)
{
    g.phase = Phase::searching;
    ++g.serial;
    g.lossReported = false;
    g.callAccepted = false;
    g.callAnswered = false;
    g.expectingBody = false;
    g.ownCoin.reset();
    g.theirCoin.reset();
}

void ConnectThread(const std::string& address)
{
    PartnerGame& g = game();
    try {
        if (!address.empty()) {
            auto client = std::make_shared<ClientCall>(address);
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
        g.chores.dispose(std::move(late));
    } catch (const std::exception&) {
        std::shared_ptr<PendingCall> client;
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
    std::shared_ptr<PendingCall> client;
    std::shared_ptr<IPeer> server;
    std::shared_ptr<IPeer> peer;
    {
        std::lock_guard lock(g.stateLock);
        client = std::move(g.pendingClient);
        server = std::move(g.pendingServer);
        peer = std::move(g.peer);
        g.phase = Phase::idle;
        g.expectingBody = false;
    }
    // A Server's worker or a chore waiting for our Client's number to go out is let
    // go; the chores, which use the connections, end before they are deleted.
    if (client) client->AbortWait();
    g.chores.flush();
    server.reset();
    peer.reset();
    client.reset();
    g.chores.flush();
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
    void partnerFault(const std::string&) override { PostPartnerLost(); }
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
        BeginSearch(g);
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

void AdoptPartnerForTesting(std::shared_ptr<IPeer> peer)
{
    PartnerGame& g = game();
    peer->onReceive = OnServerReceive;
    std::lock_guard lock(g.stateLock);
    g.phase = Phase::agreed;
    ++g.serial;
    g.lossReported = false;
    g.peer = std::move(peer);
    g.peerRole = Role::server;
    g.expectingBody = false;
}

void AdoptSearchForTesting(std::shared_ptr<PendingCall> call, std::shared_ptr<IPeer> server, MessageSink dialog)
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
    server->onConnect = OnPartnerConnect;
    server->onReceive = OnServerReceive;
    server->onClose = OnServerClose;
    if (call) {
        call->onConnect = OnClientConnect;
        call->onReceive = OnClientReceive;
        call->onClose = OnClientClose;
    }
    {
        std::lock_guard lock(g.stateLock);
        BeginSearch(g);
        g.pendingClient = call;
        g.pendingServer = std::move(server);
    }
    if (call) call->Receive(Buffer(wire::killServerSize));
}

void FinishChoresForTesting() { game().chores.flush(); }

SearchCallsTaken SearchCallsTakenForTesting()
{
    PartnerGame& g = game();
    std::lock_guard lock(g.stateLock);
    if (g.phase != Phase::searching) return {};
    return {g.callAnswered, g.callAccepted};
}

void ShutDownPartnerGame()
{
    PartnerGame& g = game();
    ForgetDialog();
    // The last answer (a goal, and then the user closed the window) still reaches
    // the partner before the connection closes.
    std::shared_ptr<IPeer> peer;
    {
        std::lock_guard lock(g.stateLock);
        if (g.phase == Phase::agreed) peer = g.peer;
    }
    if (peer) peer->Flush(lastMessagePatience);
    peer.reset();
    if (g.session) g.session->closePartnerReplay();
    {
        std::lock_guard lock(g.teardownLock);
        if (g.teardownThread.joinable()) g.teardownThread.join();
    }
    TeardownThread();
    g.session = nullptr;
    g.mainWindow = nullptr;
}
