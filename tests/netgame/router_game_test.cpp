// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A partner across the internet, for real: the test's namespace is the computer
// at home behind a router of the test's own, the program's main window in it;
// the partner stands on the router's far side and calls the address the connect
// dialog shows.
#include "game/answer.h"
#include "netgame/wire.h"
#include "tests/net/support/raw_partner.h"
#include "tests/netgame/support/home_router.h"
#include "tests/support/modal_dialog.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/dialog.h"
#include "ui/resources.h"

#include <QLabel>
#include <QPushButton>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <optional>

namespace {

using namespace std::chrono_literals;
using quillet::testing::Bytes;
using quillet::testing::HomeRouter;
using quillet::testing::ReceiveUpTo;
using quillet::testing::SendAll;
using vorn::net::SocketHandle;

constexpr Direction up = 1;
constexpr int patienceMs = 20000;

// A call from the far side to the game port at address: the socket, or the error.
struct FarCall {
    SocketHandle socket;
    int error = ETIMEDOUT;
};

FarCall callFromFar(const HomeRouter& router, const std::string& address)
{
    FarCall call;
    router.onFarSide([&] {
        SocketHandle socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(6881);
        ::inet_pton(AF_INET, address.c_str(), &where.sin_addr);
        if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0) {
            call.error = 0;
            call.socket = std::move(socket);
        } else {
            call.error = errno;
        }
    });
    return call;
}

// Runs work on a thread of its own while the GUI goes on; its result once done.
template <typename F> auto whileTheWindowRuns(F work) -> decltype(work())
{
    auto done = std::async(std::launch::async, std::move(work));
    EXPECT_TRUE(processUntil([&] { return done.wait_for(0ms) == std::future_status::ready; }));
    return done.get();
}

Bytes onTheWire(Answer answer)
{
    answer.mirror();
    return wire::answerMessage(answer);
}

struct RouterGame : MainWindowTest {
    std::optional<HomeRouter> router;

    RouterGame() : MainWindowTest(Pace::none) {}

    bool startRouter(const HomeRouter::Setup& setup)
    {
        router.emplace(setup);
        return router->ready();
    }
    // Opens the connect dialog, presses Connect with the field empty and runs
    // action once the router's line says more than that it asks.
    void waitForACall(const std::function<void(Dialog&, const QString& line)>& action)
    {
        whenDialogShown([action](QDialog& shown) {
            auto& dialog = static_cast<Dialog&>(shown);
            static_cast<QPushButton*>(dialog.item(commandOk))->click();
            const auto& line = *dialog.item<QLabel>(itemRouterStatus);
            const bool told = processUntil([&] { return !line.text().isEmpty() && !line.text().startsWith("Asking"); });
            EXPECT_TRUE(told) << "the router's line";
            action(dialog, line.text());
        });
        main.window().send({msgCommand, commandConnect, 0});
    }
    bool userMayMove()
    {
        return processUntil([this] {
            return (main.session().opponent().kind() == OpponentKind::partner) && !main.reveal().running() && !main.session().awaitingOpponent();
        });
    }
    void userStepsUpThrice()
    {
        for (int step = 0; step < 3; ++step) main.window().send({msgKeyDown, Qt::Key_W, 0});
    }
};

TEST_F(RouterGame, APartnerOnTheInternetCallsTheAddressTheDialogShowsAndAGameIsPlayed)
{
    if (!startRouter({})) GTEST_SKIP() << router->failure();
    std::string shown;
    FarCall partner;
    Bytes killServer;
    waitForACall([&](Dialog&, const QString& line) {
        const QString before = "On the internet: ", after = " — your router forwards port 6881";
        ASSERT_TRUE(line.startsWith(before) && line.endsWith(after)) << line.toStdString();
        shown = line.mid(before.size(), line.size() - before.size() - after.size()).toStdString();
        partner = whileTheWindowRuns([&] { return callFromFar(*router, shown); });
        ASSERT_EQ(partner.error, 0) << std::strerror(partner.error);
        killServer = whileTheWindowRuns([&] { return ReceiveUpTo(partner.socket, wire::killServerSize); });
    });
    EXPECT_EQ(shown, HomeRouter::externalAddress);
    ASSERT_EQ(killServer.size(), wire::killServerSize) << "the waiting side decides";
    // The game: whoever begins, three steps up each.
    const bool weBegin = killServer[11] == '1';
    const auto partnerMoves = [&] {
        Answer answer;
        answer.steps = {up, up, up};
        SendAll(partner.socket, onTheWire(answer));
    };
    const auto userMoves = [&] {
        ASSERT_TRUE(userMayMove());
        userStepsUpThrice();
        const Bytes word = whileTheWindowRuns([&] { return ReceiveUpTo(partner.socket, wire::lengthWordSize); });
        const std::optional<std::uint32_t> length = wire::readAnswerLength(word);
        ASSERT_TRUE(length);
        const Bytes body = whileTheWindowRuns([&] { return ReceiveUpTo(partner.socket, *length); });
        ASSERT_EQ(body.size(), *length);
        EXPECT_EQ(Answer(body.size(), body.data()).steps.size(), 3u) << "our turn reached the partner";
    };
    ASSERT_TRUE(processUntil([this] { return (main.session().opponent().kind() == OpponentKind::partner); }));
    EXPECT_EQ(main.playState().partnerName.toStdString(), HomeRouter::farAddress)
        << "the status line names the partner by the address that called";
    if (weBegin) userMoves();
    if (!HasFatalFailure()) partnerMoves();
    ASSERT_TRUE(processUntil([this, weBegin] { return main.session().field() && main.session().field()->y == (weBegin ? 9 : 12); }))
        << "the partner's turn replayed";
    if (!weBegin) userMoves();
    EXPECT_EQ(main.session().field()->y, 9);
    EXPECT_TRUE(boxes.size() <= 1) << "no box but who begins";

    // The dialog is closed: the router forwards no more. (Our side no longer
    // listens, so a listener of the test's tells a forwarding from none.)
    const SocketHandle home(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int on = 1;
    ::setsockopt(home.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_port = htons(6881);
    ASSERT_EQ(::bind(home.Get(), reinterpret_cast<const sockaddr*>(&any), sizeof any), 0) << std::strerror(errno);
    ASSERT_EQ(::listen(home.Get(), 4), 0);
    EXPECT_TRUE(processUntil([&] {
        return whileTheWindowRuns([&] { return callFromFar(*router, HomeRouter::externalAddress).error; }) ==
               ECONNREFUSED;
    })) << "a far call is refused again";
}

struct Trouble {
    const char* name;
    HomeRouter::Setup setup;
    const char* line;
};

void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }

struct RouterTrouble : RouterGame, testing::WithParamInterface<Trouble> {};

// Each says why in its line, within the bounds of the search for a router and of
// NAT-PMP (libnatpmp alone would wait two minutes for a router that drops it).
TEST_P(RouterTrouble, TheDialogSaysWhyInBoundedTime)
{
    if (!startRouter(GetParam().setup)) GTEST_SKIP() << router->failure();
    QString said;
    QElapsedTimer waited;
    waited.start();
    waitForACall([&](Dialog& dialog, const QString& line) {
        said = line;
        static_cast<QPushButton*>(dialog.item(commandCancel))->click();
    });
    EXPECT_EQ(said.toStdString(), GetParam().line);
    EXPECT_LT(waited.elapsed(), 2 * 1000 + 3000 + 5000);
}

INSTANTIATE_TEST_SUITE_P(
    RouterGame, RouterTrouble,
    testing::Values(Trouble{"UpnpAndNatpmpOff", {.upnp = "off", .natpmp = "off"}, "No router that forwards on request was found."},
                    Trouble{"DropsSilently", {.natpmp = "drop"}, "No router that forwards on request was found."},
                    // miniupnpd keeps a private outer address to itself, and says only that it cannot forward.
                    Trouble{"BehindASecondRouter", {.wan = "private", .upnp = "off"},
                            "The router's own address is not on the internet."}),
    [](const auto& info) { return info.param.name; });

} // namespace
