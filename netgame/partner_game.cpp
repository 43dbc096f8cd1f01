// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/partner_game.h"

#include "game/answer.h"
#include "game/random.h"
#include "net/client.h"
#include "net/own_calls.h"
#include "net/server.h"
#include "netgame/call_trouble.h"
#include "netgame/event_post.h"
#include "netgame/wire.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

using vorn::net::Buffer;
using vorn::net::Client;
using vorn::net::Endpoint;
using vorn::net::IpAddress;
using vorn::net::IPeer;
using vorn::net::Server;

namespace {

enum class Role { client, server };

// Where the search in hand stands. searching: listening, and calling when an
// address was given; tossing: both calls are up and the coin numbers decide;
// playing: agreed, with the connection kept as the peer; ended: lost, until the
// owner tears it down.
enum class State { idle, searching, tossing, playing, ended };

// How long the last message may take to go out: our coin before the
// kill-server text, the last answer when the program closes.
constexpr std::chrono::milliseconds lastMessagePatience{1000};

} // namespace

PartnerConnections socketConnections()
{
    return {
        [](const std::string& address, PeerCallbacks callbacks) {
            return std::make_shared<Client>(std::move(callbacks.onReceive), std::move(callbacks.onClose), address,
                                            std::move(callbacks.onConnect), std::move(callbacks.onCallFailed));
        },
        [](PeerCallbacks callbacks) {
            return std::make_shared<Server>(std::move(callbacks.onConnect), std::move(callbacks.onReceive),
                                            std::move(callbacks.onClose), std::move(callbacks.onCaller));
        },
    };
}

// Everything here runs on the game's thread. The connections' callbacks and a
// search's thread hold the event post and a weak share of the core: an event
// that finds the core gone, or a search other than the one in hand, is dropped.
struct PartnerGame::Core : std::enable_shared_from_this<Core> {
    Core(GameLoop& loop, PartnerGameListener& listener, PartnerConnections connections, std::shared_ptr<Chores> chores)
        : loop(loop), listener(listener), connections(std::move(connections)), chores(std::move(chores)),
          events(std::make_shared<EventPost>(loop))
    {
    }

    GameLoop& loop;
    PartnerGameListener& listener;
    const PartnerConnections connections;
    const std::shared_ptr<Chores> chores;
    const std::shared_ptr<EventPost> events;

    State state = State::idle;
    std::uintptr_t serial = 0;
    std::shared_ptr<IPeer> client, server;  // the search's connections
    std::shared_ptr<IPeer> peer;            // playing: the one kept
    Role peerRole = Role::server;
    bool callAccepted = false;  // our Server has taken the partner's call
    bool callAnswered = false;  // our Client's call has been taken
    bool callGivenUp = false;   // our Client reached this very copy and was given up
    std::string caller;         // the address of the call our Server has taken
    std::uint64_t callsTaken = 0;  // by our Servers: which one a decision going out is for
    // Where the user named the partner, the only callers our Server keeps; empty: anyone.
    std::vector<IpAddress> partnerAddresses;
    // The numbers of the toss under way, each once it is known.
    std::optional<std::int32_t> ownCoin, theirCoin;
    wire::AnswerReader answers;
    PartnerSearchListener* dialog = nullptr;
    CallTrouble lastCallTrouble = troubleUnknown;  // the cause the dialog was told of last
    // Never from a fixed seed: two copies given the same one would toss equal
    // numbers forever.
    std::mt19937 coins{clockSeed()};

    // Any thread: event runs on the game's thread while the core lives.
    template <typename Event> static void handOver(const std::shared_ptr<EventPost>& events,
                                                   const std::weak_ptr<Core>& game, Event event)
    {
        events->post([game, event = std::move(event)]() mutable {
            if (const std::shared_ptr<Core> core = game.lock()) event(*core);
        });
    }
    // The callbacks of a connection of the search in hand: each hands its event over.
    PeerCallbacks callbacksFor(Role role);
    bool inHand(std::uintptr_t search) const
    {
        return search == serial && (state == State::searching || state == State::tossing);
    }

    void beginSearch();
    bool startCall(const std::string& address);
    void listenWhenPortFree();
    void giveUpConnections();
    void teardown();
    template <typename News> void tell(News news);
    void lose();
    void dropCaller();
    std::shared_ptr<IPeer> agree(Role role);
    std::int32_t sendKillServer(IPeer& to);
    void coinToss();
    void settle();
    void tossWhenBothCallsAreUp();

    // The events.
    void onCallMade(std::uintptr_t search, std::shared_ptr<IPeer> call);
    void onCouldNotStart(std::uintptr_t search, CallTrouble trouble);
    void onPortFree(std::uintptr_t search);
    void onCallAnswered(std::uintptr_t search);
    void onCallFailed(std::uintptr_t search, int error);
    void onCaller(std::uintptr_t search, const Endpoint& from);
    void giveUpOwnCall();
    void onCallAccepted(std::uintptr_t search);
    void onKillServerOut(std::uintptr_t search, std::uint64_t taken, std::int32_t n);
    void onCoinOut(std::uintptr_t search);
    void onReceived(std::uintptr_t search, Role role, const Buffer& buffer);
    void onClosed(std::uintptr_t search, Role role);
    void onCoin(const Buffer& buffer);
    void onKillServer(const Buffer& buffer);
    void onGameBytes(const Buffer& buffer);
};

PeerCallbacks PartnerGame::Core::callbacksFor(Role role)
{
    const auto toGame = [events = events, game = weak_from_this()](auto event) {
        handOver(events, game, std::move(event));
    };
    const std::uintptr_t search = serial;
    PeerCallbacks callbacks{
        [toGame, search, role](Buffer buffer) {
            toGame([=](Core& core) { core.onReceived(search, role, buffer); });
        },
        [toGame, search, role] { toGame([=](Core& core) { core.onClosed(search, role); }); },
        nullptr,
    };
    if (role == Role::client) {
        callbacks.onConnect = [toGame, search] { toGame([=](Core& core) { core.onCallAnswered(search); }); };
        callbacks.onCallFailed = [toGame, search](int error) {
            toGame([=](Core& core) { core.onCallFailed(search, error); });
        };
    } else {
        callbacks.onCaller = [toGame, search](const Endpoint& from) {
            toGame([=](Core& core) { core.onCaller(search, from); });
        };
        callbacks.onConnect = [toGame, search] { toGame([=](Core& core) { core.onCallAccepted(search); }); };
    }
    return callbacks;
}

// From a task of its own: the dialog may open a box, whose loop runs more events
// of this game. News of a search given up since, or for a dialog forgotten, is dropped.
template <typename News> void PartnerGame::Core::tell(News news)
{
    if (!dialog) return;
    loop.post([game = weak_from_this(), search = serial, listener = dialog, news = std::move(news)] {
        const std::shared_ptr<Core> core = game.lock();
        if (core && core->serial == search && core->dialog == listener) news(*listener);
    });
}

// A number of the search before, which the partner of then sent before our own
// was drawn, is no number of this one.
void PartnerGame::Core::beginSearch()
{
    giveUpConnections();
    state = State::searching;
    ++serial;
    callAccepted = false;
    callAnswered = false;
    callGivenUp = false;
    caller.clear();
    answers.restart();
    ownCoin.reset();
    theirCoin.reset();
}

// The call is made on a thread of the search's own, which nobody waits for: it
// may take as long as the resolver does. Its outcome comes back as an event.
bool PartnerGame::Core::startCall(const std::string& address)
{
    try {
        std::thread([events = events, game = weak_from_this(), search = serial, address, call = connections.call,
                     callbacks = callbacksFor(Role::client)]() mutable {
            try {
                std::shared_ptr<IPeer> made = call(address, std::move(callbacks));
                handOver(events, game, [search, made = std::move(made)](Core& core) mutable {
                    core.onCallMade(search, std::move(made));
                });
            } catch (const std::exception& failure) {
                const CallTrouble trouble = callTroubleOfStart(failure);
                handOver(events, game, [search, trouble](Core& core) { core.onCouldNotStart(search, trouble); });
            }
        }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

// The connections given up before hold the game port until the chores have
// deleted them: a chore queued behind those deletions says when it is free.
void PartnerGame::Core::listenWhenPortFree()
{
    chores->post([events = events, game = weak_from_this(), search = serial] {
        handOver(events, game, [search](Core& core) { core.onPortFree(search); });
    });
}

// A connection's destructor joins its worker, which the game's thread never
// waits for: the chores delete them.
void PartnerGame::Core::giveUpConnections()
{
    if (!client && !server && !peer) return;
    chores->post([client = std::move(client), server = std::move(server), peer = std::move(peer)]() mutable {
        server.reset();
        peer.reset();
        client.reset();
    });
    client = nullptr;
    server = nullptr;
    peer = nullptr;
}

void PartnerGame::Core::teardown()
{
    tell([](PartnerSearchListener& dialog) { dialog.searchFailed(searchEnded, troubleUnknown); });
    giveUpConnections();
    state = State::idle;
    answers.restart();
}

// Once per search, from a task of its own: the owner shows a box, whose loop
// may run more events of this game.
void PartnerGame::Core::lose()
{
    if (state == State::idle || state == State::ended) return;
    state = State::ended;
    loop.post([game = weak_from_this(), search = serial] {
        const std::shared_ptr<Core> core = game.lock();
        if (core && core->serial == search && core->state == State::ended) core->listener.partnerLost();
    });
}

// Keeps the connection of role as the peer; the other one is the caller's.
std::shared_ptr<IPeer> PartnerGame::Core::agree(Role role)
{
    state = State::playing;
    peerRole = role;
    peer = std::move(role == Role::client ? client : server);
    return std::move(role == Role::client ? server : client);
}

std::int32_t PartnerGame::Core::sendKillServer(IPeer& to)
{
    const auto n = static_cast<std::int32_t>(coins() % 2 + 1);
    to.Send(wire::killServerMessage(n));
    return n;
}

// A caller not kept (our own call, a stranger, one gone before the opening
// exchange was through, as a port scanner's): the search listens on, with a
// Server of its own, as if it had never come.
void PartnerGame::Core::dropCaller()
{
    chores->dispose(std::move(server));
    server = nullptr;
    callAccepted = false;
    caller.clear();
    listenWhenPortFree();
}

void PartnerGame::Core::coinToss()
{
    ownCoin = static_cast<std::int32_t>(coins() % (randomMax + 1));
    client->Send(wire::coinMessage(*ownCoin));
    settle();
}

// Once both numbers are known: equal numbers are drawn again, the smaller
// number decides. The side that decides tells the partner only once its own
// number has gone out, which the chores wait for.
void PartnerGame::Core::settle()
{
    if (!ownCoin || !theirCoin) return;
    const std::int32_t ours = *std::exchange(ownCoin, std::nullopt);
    const std::int32_t theirs = *std::exchange(theirCoin, std::nullopt);
    if (ours == theirs) {
        server->Receive(Buffer(wire::coinSize));
        coinToss();
        return;
    }
    if (ours > theirs) return;  // the partner decides
    chores->post([events = events, game = weak_from_this(), search = serial, call = client] {
        call->Flush(lastMessagePatience);
        handOver(events, game, [search](Core& core) { core.onCoinOut(search); });
    });
}

void PartnerGame::Core::tossWhenBothCallsAreUp()
{
    if (!callAccepted || !callAnswered) return;
    state = State::tossing;
    coinToss();
}

void PartnerGame::Core::onCallMade(std::uintptr_t search, std::shared_ptr<IPeer> call)
{
    if (search != serial || state != State::searching) return chores->dispose(std::move(call));
    client = std::move(call);
    client->Receive(Buffer(wire::killServerSize));
    listenWhenPortFree();
}

void PartnerGame::Core::onCouldNotStart(std::uintptr_t search, CallTrouble trouble)
{
    if (search != serial || state != State::searching) return;
    giveUpConnections();
    state = State::idle;
    tell([trouble](PartnerSearchListener& dialog) { dialog.searchFailed(searchCouldNotStart, trouble); });
}

// Listening only while searching: a search that the partner decided on our call
// before it came to listen makes no Server.
void PartnerGame::Core::onPortFree(std::uintptr_t search)
{
    if (search != serial || state != State::searching) return;
    partnerAddresses = client ? client->CalledAddresses() : std::vector<IpAddress>{};
    try {
        server = connections.listen(callbacksFor(Role::server));
    } catch (const std::exception& failure) {
        onCouldNotStart(search, callTroubleOfStart(failure));
    }
}

void PartnerGame::Core::onCallAnswered(std::uintptr_t search)
{
    if (search != serial || state != State::searching || callGivenUp) return;
    callAnswered = true;
    tossWhenBothCallsAreUp();
}

// Our Client calls again after each failed call; the dialog hears of each new cause,
// not of every attempt.
void PartnerGame::Core::onCallFailed(std::uintptr_t search, int error)
{
    if (!inHand(search)) return;
    const CallTrouble trouble = callTroubleOfAttempt(error);
    if (callGivenUp || std::exchange(lastCallTrouble, trouble) == trouble) return;
    tell([trouble](PartnerSearchListener& dialog) { dialog.callUnanswered(trouble); });
}

// A side that only listens decides at once, and keeps the caller once the
// decision is out; one that calls too tosses once its own call is up as well, and
// reads the partner's number from now on, so that a partner who goes away
// meanwhile is noticed.
void PartnerGame::Core::onCallAccepted(std::uintptr_t search)
{
    if (search != serial || state != State::searching || !server) return;
    callAccepted = true;
    const std::uint64_t taken = ++callsTaken;
    if (!client) {
        const std::int32_t n = sendKillServer(*server);
        chores->post([events = events, game = weak_from_this(), search, call = server, taken, n] {
            call->Flush(lastMessagePatience);
            handOver(events, game, [search, taken, n](Core& core) { core.onKillServerOut(search, taken, n); });
        });
        return;
    }
    server->Receive(Buffer(wire::coinSize));
    tossWhenBothCallsAreUp();
}

// Who called our Server. Our own call is never taken, and where the user named
// the partner, nobody else: either is closed at once, and the search listens on.
void PartnerGame::Core::onCaller(std::uintptr_t search, const Endpoint& from)
{
    if (search != serial || state != State::searching || !server) return;
    if (vorn::net::IsOwnCall(from)) {
        giveUpOwnCall();
        return dropCaller();
    }
    if (!partnerAddresses.empty() &&
        std::find(partnerAddresses.begin(), partnerAddresses.end(), from.address) == partnerAddresses.end()) {
        std::cerr << "quillet: a call from " << from.address.Text() << " is refused: not the partner's\n";
        return dropCaller();
    }
    caller = from.address.Text();
}

// The address the user gave is this copy's own. Calling it again would only
// reach us again; the search listens on, for anyone.
void PartnerGame::Core::giveUpOwnCall()
{
    if (callGivenUp) return;
    callGivenUp = true;
    callAnswered = false;
    partnerAddresses.clear();
    chores->dispose(std::move(client));
    client = nullptr;
    lastCallTrouble = troubleOwnAddress;
    tell([](PartnerSearchListener& dialog) { dialog.callUnanswered(troubleOwnAddress); });
}

// A caller that closed meanwhile has been dropped by now, and a later one is not
// the one this decision went to.
void PartnerGame::Core::onKillServerOut(std::uintptr_t search, std::uint64_t taken, std::int32_t n)
{
    if (search != serial || state != State::searching || !server || !callAccepted || taken != callsTaken) return;
    agree(Role::server);
    tell([n, caller = caller](PartnerSearchListener& dialog) {
        dialog.partnerReady(static_cast<FirstMover>(n), caller);
    });
}

// Our call closes only once the kill-server text has gone out. A partner whose
// call closed meanwhile has gone: it never decides with the greater number.
void PartnerGame::Core::onCoinOut(std::uintptr_t search)
{
    if (search != serial || state != State::tossing) return;
    if (!server) return lose();
    std::shared_ptr<IPeer> call = agree(Role::server);
    const std::int32_t n = sendKillServer(*peer);
    chores->post([decided = peer, call = std::move(call)]() mutable {
        decided->Flush(lastMessagePatience);
        call.reset();
    });
    tell([n](PartnerSearchListener& dialog) { dialog.partnerReady(static_cast<FirstMover>(n), ""); });
}

void PartnerGame::Core::onReceived(std::uintptr_t search, Role role, const Buffer& buffer)
{
    if (inHand(search)) {
        if (role == Role::server) onCoin(buffer);
        else onKillServer(buffer);
    } else if (search == serial && state == State::playing && role == peerRole) {
        onGameBytes(buffer);
    }
}

// Only the connections of the search or game in hand report; one given up
// closes silently. In the toss the partner who decides closes its call once its
// decision is out on ours, but the news of the two connections comes from two
// workers, in either order: our call tells whether it was the decision (the
// kill-server text) or the partner's end (its close).
void PartnerGame::Core::onClosed(std::uintptr_t search, Role role)
{
    if (search == serial && state == State::searching && role == Role::server && server && callAccepted)
        return dropCaller();
    if (search == serial && state == State::tossing && role == Role::server && server) {
        chores->dispose(std::move(server));
        server = nullptr;
        return;
    }
    const bool live = (inHand(search) && (role == Role::client ? client : server)) ||
                      (search == serial && state == State::playing && role == peerRole);
    if (live) lose();
}

void PartnerGame::Core::onCoin(const Buffer& buffer)
{
    if (buffer.Count() != wire::coinSize || !client || !server) return;
    theirCoin = wire::readCoin(buffer.Bytes());
    if (state == State::tossing) settle();
}

// The partner has decided.
void PartnerGame::Core::onKillServer(const Buffer& buffer)
{
    if (buffer.Count() != wire::killServerSize || !client) return;
    chores->dispose(agree(Role::client));
    const auto first = static_cast<FirstMover>(wire::receiverResultOfKillServer(buffer.Bytes()));
    tell([first](PartnerSearchListener& dialog) { dialog.partnerReady(first, ""); });
}

// A length word, then the body it announces. The partner who breaks the
// protocol is read no more, and the game ends as if the connection were lost.
void PartnerGame::Core::onGameBytes(const Buffer& buffer)
{
    wire::AnswerReader::Outcome read = answers.take(buffer.Bytes());
    if (read.fault) {
        std::cerr << "quillet: the partner is cut off: " << *read.fault << '\n';
        return lose();
    }
    if (read.answer) {
        read.answer->mirror();
        listener.partnerAnswer(*read.answer);
        if (state != State::playing) return;
    }
    peer->Receive(Buffer(answers.nextReadSize()));
}

PartnerGame::PartnerGame(GameLoop& loop, PartnerGameListener& listener, PartnerConnections connections,
                         std::shared_ptr<Chores> chores)
    : core_(std::make_shared<Core>(loop, listener, std::move(connections), std::move(chores)))
{
}

PartnerGame::~PartnerGame() { ShutDown(); }

bool PartnerGame::StartPartnerSearch(const std::string& address, PartnerSearchListener& dialog)
{
    Core& core = *core_;
    core.dialog = &dialog;
    core.lastCallTrouble = troubleUnknown;
    core.beginSearch();
    if (address.empty()) {
        core.listenWhenPortFree();
        return true;
    }
    if (core.startCall(address)) return true;
    core.state = State::idle;
    return false;
}

void PartnerGame::StartTeardown() { core_->teardown(); }

bool PartnerGame::BeginPartnerGame()
{
    Core& core = *core_;
    if (core.state != State::playing || !core.peer) return false;
    core.answers.restart();
    return core.peer->Receive(Buffer(wire::lengthWordSize));
}

void PartnerGame::ShutDown()
{
    if (std::exchange(shutDown_, true)) return;
    Core& core = *core_;
    core.dialog = nullptr;
    // The last answer (a goal, and then the user closed the window) still reaches
    // the partner before the connection closes.
    if (core.state == State::playing && core.peer) core.peer->Flush(lastMessagePatience);
    core.teardown();
    core.events->close();
    core.chores->finish();
}

bool PartnerGame::start(const std::string& address, PartnerSearchListener& dialog)
{
    return StartPartnerSearch(address, dialog);
}

void PartnerGame::forgetDialog() { core_->dialog = nullptr; }

void PartnerGame::cancel() { StartTeardown(); }

void PartnerGame::send(const Answer& answer)
{
    Core& core = *core_;
    if (core.state == State::playing && core.peer) core.peer->Send(Buffer(wire::answerMessage(answer)));
}

void PartnerGame::partnerFault(const std::string&) { core_->lose(); }
