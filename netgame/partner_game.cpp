// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/partner_game.h"

#include "game/random.h"
#include "game/session.h"
#include "net/client.h"
#include "net/server.h"
#include "netgame/call_trouble.h"
#include "netgame/chores.h"
#include "netgame/wire.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

using vorn::net::Buffer;
using vorn::net::Client;
using vorn::net::IPeer;
using vorn::net::Server;

namespace {

enum class Role { client, server };

// Where the search in hand stands: none, finding the partner and tossing, or a
// game agreed with the connection kept as the peer.
enum class SearchState { idle, searching, agreed };

// How long closing the program waits for the last answer to go out.
constexpr std::chrono::milliseconds lastMessagePatience{1000};

// Our Client as the call of a search, and later perhaps the partner's peer.
class ClientCall : public PendingCall {
public:
    ClientCall(const std::string& address, PeerCallbacks callbacks)
        : client_(std::move(callbacks.onReceive), std::move(callbacks.onClose), address, std::move(callbacks.onConnect),
                  std::move(callbacks.onCallFailed))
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

// Each toss draws from the generator of the thread it runs on, seeded first. Never
// from a fixed seed: two copies given the same one would toss equal numbers forever.
void SeedThisThread()
{
    thread_local bool seeded = false;
    if (seeded) return;
    seeded = true;
    seedRandom(clockSeed());
}

std::int32_t SendKillServer(IPeer& peer)
{
    const std::int32_t n = drawRandom() % 2 + 1;
    peer.Send(wire::killServerMessage(n));
    return n;
}

} // namespace

PartnerConnections socketConnections()
{
    return {
        [](const std::string& address, PeerCallbacks callbacks) {
            return std::make_shared<ClientCall>(address, std::move(callbacks));
        },
        [](PeerCallbacks callbacks) {
            return std::make_shared<Server>(std::move(callbacks.onConnect), std::move(callbacks.onReceive),
                                            std::move(callbacks.onClose));
        },
    };
}

// What the search's threads share: the slots, the handshake, and the sinks. A
// search's own thread holds a share of it, so that one still waiting for the
// resolver when the game is shut down finds it there, sees that its search was
// given up, and ends without touching anything else. The connections' callbacks
// reach it through a plain pointer: every connection is deleted before it is.
//
// Lock order: a worker runs its callbacks under its own connection's lock; the
// Server's worker may then take the Client's lock (it sends a coin on it after an
// equal toss), never the other way round. stateLock is taken last and never held
// while calling into a connection (but for making the Server, whose worker takes
// no lock of its own before it asks for stateLock). A connection given up in a
// callback is deleted by the chores thread, never by the worker that gives it up,
// and the first coin toss, which needs both connections up, runs there too.
struct PartnerGame::Core {
    Core(GameSession& session, MessageSink mainWindow, PartnerConnections connections, std::shared_ptr<Chores> chores)
        : session(&session), mainWindow(std::move(mainWindow)), connections(std::move(connections)),
          chores(std::move(chores))
    {
    }

    std::mutex stateLock;
    SearchState state = SearchState::idle;
    std::shared_ptr<IPeer> peer;
    Role peerRole = Role::server;
    std::shared_ptr<PendingCall> pendingClient;
    std::shared_ptr<IPeer> pendingServer;
    std::uintptr_t serial = 0;
    bool lossReported = false;
    bool callAccepted = false;   // our Server has taken the partner's call
    bool callAnswered = false;   // our Client's call has been taken
    wire::AnswerReader answers;  // in a game: what the peer sends
    // The numbers of the toss under way, each once it is known.
    std::optional<std::int32_t> ownCoin, theirCoin;
    GameSession* session;

    std::mutex notifyLock;
    MessageSink notifyWindow;
    CallTrouble lastCallTrouble = troubleUnknown;  // the cause the dialog was told of last

    const MessageSink mainWindow;
    const PartnerConnections connections;
    const std::shared_ptr<Chores> chores;

    PeerCallbacks callbacksFor(Role role);
    void ConnectThread(std::uintptr_t search, const std::string& address);
    void StartTeardown();
    void PostToDialog(std::uint32_t command, std::uint32_t detail, std::intptr_t cause = 0);
    void OnCallFailed(int error);
    void ForgetDialog();
    void PostPartnerLost();
    void RefusePartner(const std::string& reason);
    void BeginSearch();
    void CoinToss();
    void Settle();
    void TossWhenBothCallsAreUp();
    void OnClientConnect();
    void OnPartnerConnect();
    void OnCoin(const Buffer& buffer);
    void OnKillServer(const Buffer& buffer);
    void OnGameBytes(IPeer& peer, const Buffer& buffer);
    void OnPartnerReceive(Role role, const Buffer& buffer);
    void OnPartnerClose(Role role);
};

PeerCallbacks PartnerGame::Core::callbacksFor(Role role)
{
    PeerCallbacks callbacks{[this, role](Buffer buffer) { OnPartnerReceive(role, buffer); },
                            [this, role] { OnPartnerClose(role); }, nullptr};
    if (role == Role::client) {
        callbacks.onConnect = [this] { OnClientConnect(); };
        callbacks.onCallFailed = [this](int error) { OnCallFailed(error); };
    } else {
        callbacks.onConnect = [this] { OnPartnerConnect(); };
    }
    return callbacks;
}

void PartnerGame::Core::PostToDialog(std::uint32_t command, std::uint32_t detail, std::intptr_t cause)
{
    std::lock_guard lock(notifyLock);
    if (notifyWindow) notifyWindow({msgCommand, partnerCommand(command, detail), cause});
}

// Our Client calls again after each failed call; the dialog hears of each new cause,
// not of every attempt.
void PartnerGame::Core::OnCallFailed(int error)
{
    const CallTrouble trouble = callTroubleOfAttempt(error);
    std::lock_guard lock(notifyLock);
    if (!notifyWindow || std::exchange(lastCallTrouble, trouble) == trouble) return;
    notifyWindow({msgCommand, partnerCommand(commandPartnerUnanswered, trouble), 0});
}

void PartnerGame::Core::ForgetDialog()
{
    std::lock_guard lock(notifyLock);
    notifyWindow = nullptr;
}

void PartnerGame::Core::PostPartnerLost()
{
    std::uintptr_t search;
    {
        std::lock_guard lock(stateLock);
        search = serial;
    }
    if (mainWindow) mainWindow({msgPartnerLost, search, 0});
}

// The partner broke the protocol: no more is read, and the game ends as if the
// connection were lost.
void PartnerGame::Core::RefusePartner(const std::string& reason)
{
    std::cerr << "quillet: the partner is cut off: " << reason << '\n';
    PostPartnerLost();
}

// Draws and sends our number. On the chores thread, or on the Server's worker
// after an equal toss.
void PartnerGame::Core::CoinToss()
{
    PendingCall* client;
    {
        std::lock_guard lock(stateLock);
        if (state != SearchState::searching || !pendingClient) return;
        client = pendingClient.get();
    }
    SeedThisThread();
    const std::int32_t coin = drawRandom();
    {
        std::lock_guard lock(stateLock);
        ownCoin = coin;
    }
    client->Send(wire::coinMessage(coin));
    Settle();
}

// Once both numbers are known, on whichever thread learnt the second: equal
// numbers are drawn again, the smaller number decides.
void PartnerGame::Core::Settle()
{
    std::int32_t ours, theirs;
    PendingCall* client;
    IPeer* server;
    {
        std::lock_guard lock(stateLock);
        if (state != SearchState::searching || !ownCoin || !theirCoin || !pendingClient || !pendingServer) return;
        ours = *ownCoin;
        theirs = *theirCoin;
        ownCoin.reset();
        theirCoin.reset();
        client = pendingClient.get();
        server = pendingServer.get();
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
        std::lock_guard lock(stateLock);
        if (state != SearchState::searching || pendingClient.get() != client || pendingServer.get() != server) return;
        state = SearchState::agreed;
        peer = std::move(pendingServer);
        peerRole = Role::server;
        doomed = std::move(pendingClient);
    }
    chores->dispose(std::move(doomed));
    PostToDialog(commandPartnerReady, static_cast<std::uint32_t>(SendKillServer(*server)));
}

// Under stateLock: once both calls are up the toss starts, off both workers.
void PartnerGame::Core::TossWhenBothCallsAreUp()
{
    if (callAccepted && callAnswered) chores->post([this] { CoinToss(); });
}

// Our Client's call has been taken; on the Client's worker. It may come before
// the Client is in its slot, but always before the Server exists to take the
// partner's call.
void PartnerGame::Core::OnClientConnect()
{
    std::lock_guard lock(stateLock);
    if (state != SearchState::searching) return;
    callAnswered = true;
    TossWhenBothCallsAreUp();
}

// Our Server has taken the partner's call; on its worker, without its lock. A side
// that only listens decides at once; one that calls too tosses once its own call
// is up as well, while its Server's worker goes on serving, so that a partner who
// goes away meanwhile is noticed.
void PartnerGame::Core::OnPartnerConnect()
{
    IPeer* server;
    bool decided = false;
    {
        std::lock_guard lock(stateLock);
        if (state != SearchState::searching || !pendingServer) return;
        server = pendingServer.get();
        if (pendingClient) {
            callAccepted = true;
            TossWhenBothCallsAreUp();
        } else {
            state = SearchState::agreed;
            peer = std::move(pendingServer);
            peerRole = Role::server;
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
void PartnerGame::Core::OnCoin(const Buffer& buffer)
{
    if (buffer.Count() != wire::coinSize) return;
    {
        std::lock_guard lock(stateLock);
        if (state != SearchState::searching || !pendingClient) return;
        theirCoin = wire::readCoin(buffer.Bytes());
    }
    Settle();
}

// On the Client's worker: the partner has decided.
void PartnerGame::Core::OnKillServer(const Buffer& buffer)
{
    PendingCall* client;
    std::shared_ptr<IPeer> doomed;
    {
        std::lock_guard lock(stateLock);
        if (state != SearchState::searching || !pendingClient) return;
        state = SearchState::agreed;
        client = pendingClient.get();
        peer = std::move(pendingClient);
        peerRole = Role::client;
        doomed = std::move(pendingServer);
    }
    // Our Server's worker may be waiting on this Client, which is no longer pending.
    client->AbortWait();
    chores->dispose(std::move(doomed));
    PostToDialog(commandPartnerReady, static_cast<std::uint32_t>(wire::receiverResultOfKillServer(buffer.Bytes())));
}

// On the peer's worker: a length word, then the body it announces.
void PartnerGame::Core::OnGameBytes(IPeer& from, const Buffer& buffer)
{
    wire::AnswerReader::Outcome read;
    std::uint32_t next;
    {
        std::lock_guard lock(stateLock);
        read = answers.take(buffer.Bytes());
        next = answers.nextReadSize();
    }
    if (read.fault) return RefusePartner(*read.fault);
    if (read.answer) {
        read.answer->mirror();
        session->postPartnerAnswer(*read.answer);
    }
    from.Receive(Buffer(next));
}

void PartnerGame::Core::OnPartnerReceive(Role role, const Buffer& buffer)
{
    SearchState now;
    IPeer* from = nullptr;
    {
        std::lock_guard lock(stateLock);
        now = state;
        if (peer && peerRole == role) from = peer.get();
    }
    if (now == SearchState::searching) {
        if (role == Role::server) OnCoin(buffer);
        else OnKillServer(buffer);
    } else if (now == SearchState::agreed && from) {
        // The peer's own worker runs this, so the peer outlives the call.
        OnGameBytes(*from, buffer);
    }
}

// Only the connections of the search or game in hand report; one given up
// closes silently.
void PartnerGame::Core::OnPartnerClose(Role role)
{
    bool live;
    {
        std::lock_guard lock(stateLock);
        const bool pending = role == Role::client ? pendingClient != nullptr : pendingServer != nullptr;
        live = (state == SearchState::searching && pending) ||
               (state == SearchState::agreed && peer && peerRole == role);
    }
    if (live) PostPartnerLost();
}

// Under stateLock: a new search is in hand. A number of the search before, which
// the partner of then sent before our own was drawn, is no number of this one.
void PartnerGame::Core::BeginSearch()
{
    state = SearchState::searching;
    ++serial;
    lossReported = false;
    callAccepted = false;
    callAnswered = false;
    answers.restart();
    ownCoin.reset();
    theirCoin.reset();
}

// On a thread of the search's own, which nobody waits for: the call may take as
// long as the resolver does. A search given up meanwhile is not touched; what this
// thread made for it goes with the thread.
void PartnerGame::Core::ConnectThread(std::uintptr_t search, const std::string& address)
{
    const auto isCurrent = [this, search] { return serial == search && state != SearchState::idle; };
    try {
        if (!address.empty()) {
            std::shared_ptr<PendingCall> client = connections.call(address, callbacksFor(Role::client));
            {
                std::lock_guard lock(stateLock);
                if (!isCurrent()) return;
                pendingClient = client;
            }
            // Queued once the Client is in its slot, so that its answer finds it there.
            client->Receive(Buffer(wire::killServerSize));
        }
        // The connections of the searches given up before hold the game port until
        // the chores have closed them.
        chores->flush();
        {
            // Made under the lock: its worker may accept a caller at once, and its
            // onConnect must find it in its slot. A search the partner has already
            // decided on our Client's call makes none: a Server deleted here, off the
            // chores, could still hold the port when the next search listens.
            std::lock_guard lock(stateLock);
            if (serial != search || state != SearchState::searching) return;
            pendingServer = connections.listen(callbacksFor(Role::server));
        }
    } catch (const std::exception& failure) {
        std::shared_ptr<PendingCall> client;
        {
            std::lock_guard lock(stateLock);
            if (!isCurrent()) return;
            client = std::move(pendingClient);
            state = SearchState::idle;
        }
        client.reset();
        PostToDialog(commandPartnerFailed, searchCouldNotStart, callTroubleOfStart(failure));
    }
}

// Closes every connection of the search or game in hand, off the calling thread.
void PartnerGame::Core::StartTeardown()
{
    PostToDialog(commandPartnerFailed, searchEnded);
    std::shared_ptr<PendingCall> client;
    std::shared_ptr<IPeer> server;
    std::shared_ptr<IPeer> kept;
    {
        std::lock_guard lock(stateLock);
        client = std::move(pendingClient);
        server = std::move(pendingServer);
        kept = std::move(peer);
        state = SearchState::idle;
        answers.restart();
    }
    // A Server's worker or a chore waiting for our Client's number to go out is let
    // go; the chores that use the connections come before their deletion.
    if (client) client->AbortWait();
    chores->post([client = std::move(client), server = std::move(server), kept = std::move(kept)]() mutable {
        server.reset();
        kept.reset();
        client.reset();
    });
}

PartnerGame::PartnerGame(GameSession& session, MessageSink mainWindow, PartnerConnections connections,
                         std::shared_ptr<Chores> chores)
    : core_(std::make_shared<Core>(session, std::move(mainWindow), std::move(connections), std::move(chores))),
      session_(session)
{
}

PartnerGame::~PartnerGame() { ShutDown(); }

bool PartnerGame::StartPartnerSearch(const std::string& address, MessageSink dialog)
{
    Core& core = *core_;
    {
        std::lock_guard lock(core.notifyLock);
        core.notifyWindow = std::move(dialog);
        core.lastCallTrouble = troubleUnknown;
    }
    std::uintptr_t search;
    {
        std::lock_guard lock(core.stateLock);
        core.BeginSearch();
        search = core.serial;
    }
    try {
        std::thread([core = core_, search, address] { core->ConnectThread(search, address); }).detach();
    } catch (const std::system_error&) {
        std::lock_guard lock(core.stateLock);
        core.state = SearchState::idle;
        return false;
    }
    return true;
}

void PartnerGame::StartTeardown() { core_->StartTeardown(); }

bool PartnerGame::TakePartnerLost(std::uintptr_t serial)
{
    Core& core = *core_;
    std::lock_guard lock(core.stateLock);
    if (serial != core.serial || core.lossReported || core.state == SearchState::idle) return false;
    core.lossReported = true;
    return true;
}

bool PartnerGame::BeginPartnerGame()
{
    Core& core = *core_;
    session_.openPartnerReplay();
    std::shared_ptr<IPeer> peer;
    {
        std::lock_guard lock(core.stateLock);
        if (core.state != SearchState::agreed || !core.peer) return false;
        core.answers.restart();
        peer = core.peer;
    }
    return peer->Receive(Buffer(wire::lengthWordSize));
}

void PartnerGame::ShutDown()
{
    if (std::exchange(shutDown_, true)) return;
    Core& core = *core_;
    core.ForgetDialog();
    // The last answer (a goal, and then the user closed the window) still reaches
    // the partner before the connection closes.
    std::shared_ptr<IPeer> peer;
    {
        std::lock_guard lock(core.stateLock);
        if (core.state == SearchState::agreed) peer = core.peer;
    }
    if (peer) peer->Flush(lastMessagePatience);
    peer.reset();
    session_.closePartnerReplay();
    // A search's thread that comes back from the resolver later finds its search
    // given up.
    core.StartTeardown();
    core.chores->finish();
}

bool PartnerGame::start(const std::string& address, MessageSink dialog)
{
    return StartPartnerSearch(address, std::move(dialog));
}

void PartnerGame::forgetDialog() { core_->ForgetDialog(); }

void PartnerGame::cancel() { StartTeardown(); }

void PartnerGame::send(const Answer& answer)
{
    Core& core = *core_;
    std::shared_ptr<IPeer> peer;
    {
        std::lock_guard lock(core.stateLock);
        if (core.state == SearchState::agreed) peer = core.peer;
    }
    if (peer) peer->Send(Buffer(wire::answerMessage(answer)));
}

void PartnerGame::endSession() { StartTeardown(); }

void PartnerGame::partnerFault(const std::string&) { core_->PostPartnerLost(); }
