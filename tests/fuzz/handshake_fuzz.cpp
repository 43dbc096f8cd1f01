// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fed_connections.h"
#include "tests/support/task_loop.h"
#include "netgame/partner_game.h"
#include "netgame/wire.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

namespace {

using vorn::net::Buffer;

using fuzz::FedCall;

// What happened on our two connections and in the dialog, in the order it
// happened, on whichever thread.
struct Event {
    enum Kind { searchBegins, callTaken, callSent, callFilled, serverSent, serverFilled, dialogReady, dialogFailed } kind;
    std::vector<std::uint8_t> bytes;
    std::uint32_t detail = 0;  // searchBegins: 1 when we call too; dialog: the high word
};

struct Log {
    std::mutex mutex;
    std::vector<Event> events;
};

Log& log()
{
    static Log instance;
    return instance;
}

void record(Event event)
{
    std::lock_guard lock(log().mutex);
    log().events.push_back(std::move(event));
}

std::function<void(bool, const Buffer&)> recorder(Event::Kind sent, Event::Kind filled)
{
    return [=](bool isSent, const Buffer& buffer) {
        record({isSent ? sent : filled, {buffer.Data(), buffer.Data() + buffer.Count()}});
    };
}

// The connect dialog, as the search tells it.
struct Dialog final : PartnerSearchListener {
    void partnerReady(FirstMover first, const std::string&) override { record({Event::dialogReady, {}, first}); }
    void searchFailed(SearchFailure why, CallTrouble) override { record({Event::dialogFailed, {}, why}); }
    void callUnanswered(CallTrouble trouble) override { record({Event::dialogFailed, {}, trouble}); }
} dialog;

std::optional<std::int32_t> lastCoinOfOurs()
{
    std::lock_guard lock(log().mutex);
    for (auto e = log().events.rbegin(); e != log().events.rend(); ++e)
        if (e->kind == Event::callSent) return wire::readCoin(e->bytes);
    return std::nullopt;
}

std::vector<std::uint8_t> bytesOf(const Buffer& buffer) { return {buffer.Data(), buffer.Data() + buffer.Count()}; }

// The partner's number in the toss: most often one against ours (equal, one
// less, one more), sometimes any number or bytes of any kind.
std::vector<std::uint8_t> partnersCoin(FuzzedDataProvider& in)
{
    const std::int32_t ours = lastCoinOfOurs().value_or(0);
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: return bytesOf(wire::coinMessage(ours));
    case 1: return bytesOf(wire::coinMessage(ours - 1));
    case 2: return bytesOf(wire::coinMessage(ours + 1));
    case 3: return bytesOf(wire::coinMessage(in.ConsumeIntegral<std::int32_t>()));
    default: return in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(1, 9));
    }
}

// The partner's kill-server message: as it sends it, with any digit, or bytes
// of any kind.
std::vector<std::uint8_t> partnersKillServer(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: return bytesOf(wire::killServerMessage(in.ConsumeIntegralInRange(1, 2)));
    case 1: {
        std::vector<std::uint8_t> text = bytesOf(wire::killServerMessage(1));
        text[11] = in.ConsumeIntegral<std::uint8_t>();
        return text;
    }
    default: return in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(1, 27));
    }
}

template <class Peer>
void feedInPieces(FuzzedDataProvider& in, Peer& peer, const std::vector<std::uint8_t>& bytes,
                  const std::function<void()>& settle)
{
    std::span<const std::uint8_t> rest(bytes);
    while (!rest.empty()) {
        const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(1, rest.size());
        peer.feed(rest.first(n));
        rest = rest.subspan(n);
        settle();
    }
}

// Judges the log by the rules of the handshake: each toss pairs our number with
// the partner's; the smaller number decides (sends the kill-server message with
// the digit 1 or 2 and tells the dialog that digit), equal numbers toss again,
// the greater waits for the partner's kill-server message, whose last character
// before its first zero byte tells the dialog 2 for '1' and 1 otherwise. A side
// that only listens decides when its call is taken. Nothing of a search goes on
// once it is decided, the dialog is told exactly once, and a search knows
// nothing of the one before.
class Judge {
public:
    void see(const Event& e)
    {
        switch (e.kind) {
        case Event::searchBegins:
            finish();
            *this = Judge();
            calls_ = e.detail == 1;
            break;
        case Event::callTaken:
            if (!calls_) weDecide_ = true;
            break;
        case Event::callSent:
            fuzz::require(searching_ && !partnerDecides_, "a coin of ours out of the toss");
            fuzz::require(e.bytes.size() == wire::coinSize && !ours_, "not one coin of ours in a toss");
            ours_ = wire::readCoin(e.bytes);
            fuzz::require(*ours_ >= 0 && *ours_ <= 32767, "a coin of ours out of 0..32767");
            break;
        case Event::serverFilled:
            if (!searching_) break;
            fuzz::require(calls_ && !partnerDecides_, "the partner's number read out of the toss");
            fuzz::require(e.bytes.size() == wire::coinSize && !theirs_, "not one number of the partner's in a toss");
            theirs_ = wire::readCoin(e.bytes);
            break;
        case Event::callFilled:
            if (!searching_) break;
            fuzz::require(e.bytes.size() == wire::killServerSize, "a kill-server read of another size");
            fuzz::require(!weDecide_, "our decision did not go out before the partner's message was read");
            searching_ = false;
            resultDue_ = static_cast<std::uint32_t>(wire::receiverResultOfKillServer(e.bytes));
            break;
        case Event::serverSent:
            fuzz::require(searching_ && weDecide_, "a kill-server message without the right to decide");
            fuzz::require(e.bytes.size() == wire::killServerSize &&
                              std::memcmp(e.bytes.data(), "kill server", 11) == 0 &&
                              (e.bytes[11] == '1' || e.bytes[11] == '2') && e.bytes[12] == 0,
                          "a kill-server message of another form");
            searching_ = weDecide_ = false;
            resultDue_ = e.bytes[11] - '0';
            break;
        case Event::dialogReady:
            fuzz::require(resultDue_ && *resultDue_ == e.detail && results_ == 0,
                          "the dialog is told a result nobody decided");
            resultDue_.reset();
            ++results_;
            break;
        case Event::dialogFailed:
            fuzz::require(false, "the search is reported failed");
            break;
        }
        if (ours_ && theirs_) {
            if (*ours_ < *theirs_) weDecide_ = true;
            if (*ours_ > *theirs_) partnerDecides_ = true;
            ours_.reset();
            theirs_.reset();
        }
    }
    // The search in hand ends.
    void finish() const
    {
        fuzz::require(!weDecide_ || !searching_, "our decision did not go out");
        fuzz::require(!resultDue_, "the dialog is not told the result");
    }

private:
    bool calls_ = false, searching_ = true, weDecide_ = false, partnerDecides_ = false;
    std::optional<std::int32_t> ours_, theirs_;
    std::optional<std::uint32_t> resultDue_;
    int results_ = 0;
};

// The partner game as the program makes it, with connections without sockets,
// a loop that the target runs and a chores thread that it can wait for.
struct Game : PartnerGameListener {
    quillet::testing::TaskLoop loop;
    fuzz::FedConnections made;
    std::shared_ptr<Chores> chores = std::make_shared<Chores>();
    PartnerGame partner{loop, *this, made.connections(), chores};

    void partnerAnswer(const Answer&) override {}
    void partnerLost() override {}

    Game()
    {
        made.onListen = [](fuzz::FedPeer<>& server) { server.watch = recorder(Event::serverSent, Event::serverFilled); };
        made.onCall = [](FedCall& call) { call.watch = recorder(Event::callSent, Event::callFilled); };
    }
};

// One search: our listening connection, and our call when we call too.
struct Search {
    Game* game;
    std::shared_ptr<fuzz::FedPeer<>> server;
    std::shared_ptr<FedCall> call;
    bool serverUp = false, callUp = false;

    Search(Game& g, bool calls) : game(&g)
    {
        record({Event::searchBegins, {}, calls ? 1u : 0u});
        fuzz::require(g.partner.StartPartnerSearch(calls ? "the partner" : "", dialog), "no search");
        if (calls) call = g.made.nextCall();
        // The search listens once its call is back on the loop and the chores
        // have freed the port.
        while (!g.made.serverMade()) {
            g.chores->flush();
            if (!g.loop.runReady()) fuzz::require(g.loop.runNext(), "a search makes no connection");
        }
        server = g.made.nextServer();
    }
    // Until nothing more happens: the chores are done, the loop has run what they
    // and the connections handed it, and every byte that a queued read wants is read.
    void settle()
    {
        for (bool busy = true; busy;) {
            game->chores->flush();
            busy = game->loop.runReady();
            busy = server->pump() || busy;
            if (call) busy = call->pump() || busy;
        }
    }
};

} // namespace

// Partner searches, one after another as a user cancels and connects again, in
// both roles, through connections without sockets: our listening side hears the
// partner's numbers, our call (if we call) hears the kill-server message, each
// byte stream split at any points and the calls taken in any order. Nothing asks
// to read beyond the bound, the outcome follows the rules of the toss (see
// Judge), and at the end no connection of any search is kept.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    log().events.clear();
    std::vector<Search> searches;
    auto game = std::make_unique<Game>();
    searches.emplace_back(*game, in.ConsumeBool());
    while (in.remaining_bytes() > 0) {
        Search& s = searches.back();
        const auto settle = [&s] { s.settle(); };
        switch (in.ConsumeIntegralInRange(0, 8)) {
        case 0:
        case 1:
            if (!std::exchange(s.serverUp, true)) {
                record({Event::callTaken, {}, 0});
                s.server->onConnect();
            }
            break;
        case 2:
        case 3:
            if (s.call && !std::exchange(s.callUp, true)) s.call->onConnect();
            break;
        case 4:
        case 5:
            if (s.serverUp) feedInPieces(in, *s.server, partnersCoin(in), settle);
            break;
        case 6:
        case 7:
            if (s.callUp) feedInPieces(in, *s.call, partnersKillServer(in), settle);
            break;
        default:
            // Cancel, and Connect again.
            game->partner.forgetDialog();
            game->partner.cancel();
            searches.emplace_back(*game, in.ConsumeBool());
            continue;
        }
        s.settle();
    }
    game->partner.forgetDialog();
    {
        std::lock_guard lock(log().mutex);
        Judge judge;
        for (const Event& e : log().events) judge.see(e);
        judge.finish();
    }
    game->partner.ShutDown();
    game->loop.runReady();
    game.reset();
    for (const Search& s : searches)
        fuzz::require(s.server.use_count() == 1 && (!s.call || s.call.use_count() == 1),
                      "a connection kept after the end");
    return 0;
}
