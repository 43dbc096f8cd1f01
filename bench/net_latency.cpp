// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Latency of the transport over loopback: from Send of a 29-byte Buffer on one side to
// onReceive on the other, Client to Server and back, both in this process.
#include "net/client.h"
#include "net/server.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <semaphore>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using vorn::net::Buffer;

constexpr std::uint32_t messageSize = 29;
// These rounds run like the others but are not recorded: 5200 round trips are made and 5000
// samples kept for each leg.
constexpr int warmUpRounds = 200;
constexpr int measuredRounds = 5000;

// The callbacks have no context: the two ends and the clock readings live here.
std::atomic<vorn::net::Server*> server = nullptr;
std::atomic<vorn::net::Client*> client = nullptr;
std::atomic<Clock::time_point> arrivedAtServer;
std::atomic<Clock::time_point> sentBackAt;
std::atomic<Clock::time_point> arrivedBack;
// Released by OnServerConnect, awaited once by main, so that the first Send comes after the
// server's first Receive.
std::binary_semaphore serverReady{0};
// Keeps one message in flight at a time. The three clock readings above are overwritten in every
// round, so main must not send again before it has been released.
std::binary_semaphore roundDone{0};

void OnServerConnect()
{
    // Each expected message gets its own Receive: this one is for the first, and OnServerReceive
    // issues the one for the next.
    server.load()->Receive(Buffer(messageSize));
    serverReady.release();
}

void OnServerReceive(Buffer message)
{
    // Read before anything else, so that the work of this callback stays out of the "Client to
    // Server" leg.
    arrivedAtServer = Clock::now();
    // Must come before the Send below: the reply lets main start the next round, whose message
    // could otherwise arrive with no Receive issued for it.
    server.load()->Receive(Buffer(messageSize));
    sentBackAt = Clock::now();
    server.load()->Send(message);
}

void OnClientReceive(Buffer)
{
    arrivedBack = Clock::now();
    client.load()->Receive(Buffer(messageSize));
    // Comes last because it wakes main, which then reads arrivedBack and may send at once.
    roundDone.release();
}

struct Samples {
    const char* leg;
    std::vector<double> microseconds;

    void Print()
    {
        std::ranges::sort(microseconds);
        const auto at = [&](double share) {
            // The rank is cut to a whole index: of 5000 samples, 0.5 gives 2499 and 0.99 gives
            // 4949. There must be at least one sample, since size() - 1 would wrap round on an
            // empty vector.
            return microseconds[static_cast<std::size_t>(share * static_cast<double>(microseconds.size() - 1))];
        };
        std::printf("%-18s median %7.1f us   99th percentile %7.1f us\n", leg, at(0.5), at(0.99));
    }
};

double MicrosecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

} // namespace

int main()
{
    try {
        vorn::net::Server listening(OnServerConnect, OnServerReceive, nullptr);
        // Set before the Client exists, because OnServerConnect goes through this pointer as soon
        // as a connection is made.
        server = &listening;
        vorn::net::Client calling(OnClientReceive, nullptr, "127.0.0.1");
        client = &calling;
        calling.connectedEvent.Wait();
        serverReady.acquire();
        calling.Receive(Buffer(messageSize));

        Samples there{"Client to Server", {}}, back{"Server to Client", {}}, roundTrip{"round trip", {}};
        for (int round = 0; round < warmUpRounds + measuredRounds; ++round) {
            const Clock::time_point sentAt = Clock::now();
            calling.Send(Buffer(messageSize));
            roundDone.acquire();
            if (round < warmUpRounds)
                continue;
            there.microseconds.push_back(MicrosecondsBetween(sentAt, arrivedAtServer));
            back.microseconds.push_back(MicrosecondsBetween(sentBackAt, arrivedBack));
            // Also holds the server's time between arrivedAtServer and sentBackAt, which neither
            // single leg counts, so it can exceed the sum of the two.
            roundTrip.microseconds.push_back(MicrosecondsBetween(sentAt, arrivedBack));
        }
        std::printf("%d rounds of a %u-byte Buffer over loopback, port 6881\n", measuredRounds, messageSize);
        for (Samples* samples : {&there, &back, &roundTrip})
            samples->Print();
        client = nullptr;
        server = nullptr;
    } catch (const vorn::net::NetworkError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
