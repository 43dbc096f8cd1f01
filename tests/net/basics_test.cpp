// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/buffer.h"
#include "net/event.h"
#include "net/network_error.h"
#include "net/socket_calls.h"
#include "net/socket_set.h"
#include "tests/net/support/expect_network_error.h"

#include <gtest/gtest.h>

#include <netdb.h>

#include <cerrno>
#include <future>
#include <string>
#include <thread>

namespace vorn::net {
namespace {

using namespace std::chrono_literals;
using quillet::testing::ExpectNetworkError;

// Checks the small parts the networking code is built from: the error type and the two result
// checks that throw it, the shared Buffer, the SocketSet and the events. The error text is
// compared through a parameterised table, the rest through short separate tests. The event tests
// mostly wait 0 ms, which turns a wait into a query of the current state, though such a query
// still uses up an automatic event.
struct ErrorCase {
    const char* name;
    const char* message;
    int code;
    const char* what;
};

// GoogleTest finds this by overload and prints the expected text for a failing case, not the raw
// bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.what;
}

class NetworkErrorText : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(NetworkErrorText, IsMessageThenCodeWithoutBlanks)
{
    const ErrorCase& c = GetParam();
    const NetworkError error(c.message, c.code);
    EXPECT_STREQ(error.what(), c.what);
    EXPECT_EQ(error.code, c.code);

    // Throwing and catching by value may copy an exception, so text and code must both survive a
    // copy.
    const NetworkError copy = error;
    EXPECT_STREQ(copy.what(), c.what);
    EXPECT_EQ(copy.code, c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkErrorText,
    ::testing::Values(ErrorCase{"FiveDigits", "socket() failure", 10047, "socket() failure. error code:10047"},
                      ErrorCase{"SystemError", "connect() failure", 111, "connect() failure. error code:111"},
                      ErrorCase{"MinusOne", "poll() failure", -1, "poll() failure. error code:-1"},
                      ErrorCase{"ResolverResult", "getaddrinfo() failure", EAI_NONAME,
                                "getaddrinfo() failure. error code:-2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckSocketResult, FailsOnlyOnMinusOneWithTheSystemError)
{
    EXPECT_EQ(CheckSocketResult(0, "socket() failure"), 0);
    EXPECT_EQ(CheckSocketResult(7, "socket() failure"), 7);
    // The code is taken from errno, not from the -1 that was returned, so errno has to be set
    // before the check runs.
    errno = EMFILE;
    ExpectNetworkError([] { CheckSocketResult(-1, "socket() failure"); }, "socket() failure", EMFILE);
}

TEST(CheckResultCode, FailsWithTheResultAsCode)
{
    EXPECT_NO_THROW(CheckResultCode(0, "getaddrinfo() failure"));
    // Resolver functions return their error directly, so here the result itself becomes the code.
    ExpectNetworkError([] { CheckResultCode(EAI_AGAIN, "getaddrinfo() failure"); }, "getaddrinfo() failure",
                       EAI_AGAIN);
}

TEST(Buffer, CopiesShareTheBytes)
{
    const std::uint8_t text[] = {'k', 'i', 'c', 'k'};
    Buffer original{std::span<const std::uint8_t>(text)};
    // A copy is a second handle on the same storage: a write through the original shows even in a
    // const copy.
    const Buffer copy = original;
    original.Data()[0] = 'p';
    EXPECT_EQ(copy.Data(), original.Data());
    EXPECT_EQ(copy.Bytes()[0], 'p');
    EXPECT_EQ(copy.Count(), 4u);
}

TEST(Buffer, IsEmptyWithoutBytes)
{
    EXPECT_TRUE(Buffer().IsEmpty());
    EXPECT_TRUE(Buffer(0u).IsEmpty());
    EXPECT_TRUE(Buffer(std::span<const std::uint8_t>()).IsEmpty());
    EXPECT_FALSE(Buffer(1u).IsEmpty());
    EXPECT_EQ(Buffer(13u).Count(), 13u);
}

TEST(SocketSet, AddsEachSocketOnce)
{
    SocketSet set;
    set.Add(5);
    set.Add(5);
    EXPECT_EQ(set.Size(), 1u);
    // Adds 100 sockets to the 5 already there; with the 7 below that makes 102.
    for (Socket socket = 100; socket < 200; ++socket)
        set.Add(socket);
    set.Add(7);
    EXPECT_EQ(set.Size(), 102u);
    EXPECT_TRUE(set.Contains(7));
}

TEST(SocketSet, RemovingKeepsTheOrderOfTheOthers)
{
    SocketSet set;
    for (Socket socket : {3, 4, 5, 6})
        set.Add(socket);
    set.Remove(4);
    // Removing a socket that was never added changes nothing.
    set.Remove(9);
    EXPECT_EQ(std::vector<Socket>(set.begin(), set.end()), (std::vector<Socket>{3, 5, 6}));
}

TEST(Event, AutomaticResetReleasesOneWaitPerSignal)
{
    EventGroup group;
    Event event(group, Event::ResetMode::automatic);
    event.Set();
    // Signals are not counted: a second Set before any wait adds nothing, so only one wait
    // succeeds.
    event.Set();
    EXPECT_TRUE(event.WaitFor(0ms));
    EXPECT_FALSE(event.WaitFor(0ms));
}

TEST(Event, ManualResetStaysSetUntilReset)
{
    EventGroup group;
    Event event(group, Event::ResetMode::manual);
    event.Set();
    EXPECT_TRUE(event.WaitFor(0ms));
    EXPECT_TRUE(event.WaitFor(0ms));
    event.Reset();
    EXPECT_FALSE(event.WaitFor(0ms));
}

TEST(Event, WaitForAnyReportsTheFirstSetAndResetsOnlyIt)
{
    EventGroup group;
    Event first(group, Event::ResetMode::automatic);
    Event second(group, Event::ResetMode::automatic);
    second.Set();
    first.Set();
    // Position in the list decides, not the order of the Set calls. The second event stays set and
    // answers the next wait.
    EXPECT_EQ(WaitForAny({&first, &second}), 0u);
    EXPECT_EQ(WaitForAny({&first, &second}), 1u);
    EXPECT_EQ(WaitForAny({&first, &second}, 0ms), std::nullopt);
}

TEST(Event, SetOnAnotherThreadReleasesTheWaiter)
{
    EventGroup group;
    Event idle(group, Event::ResetMode::manual);
    Event wanted(group, Event::ResetMode::automatic);
    // The result is the same whether Set runs before or after the wait begins, since the event
    // stays set until taken. The limit of 5 s turns a lost signal into a failure instead of a
    // hang.
    auto waiter = std::async(std::launch::async, [&] { return WaitForAny({&idle, &wanted}, 5s); });
    wanted.Set();
    EXPECT_EQ(waiter.get(), 1u);
}

} // namespace
} // namespace vorn::net
