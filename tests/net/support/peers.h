// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/client.h"
#include "net/server.h"
#include "tests/net/support/callbacks.h"
#include "tests/net/support/raw_partner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quillet::testing {

// A Server under test, connected to a raw partner that called it.
struct ServerSide {
    static constexpr const char* name = "Server";

    void Connect(vorn::net::IPeer::BufferCallback onReceive = Calls::OnReceive)
    {
        server = std::make_unique<vorn::net::Server>(Calls::OnConnect, onReceive, Calls::OnClose);
        Calls::peer = server.get();
        partner = CallGamePort();
        ASSERT_TRUE(Calls::WaitForConnects(1));
    }
    vorn::net::IPeer& Peer() { return *server; }
    void Destroy() { server.reset(); }

    std::unique_ptr<vorn::net::Server> server;
    vorn::net::SocketHandle partner;
};

// A Client under test, connected to a raw partner that listens.
struct ClientSide {
    static constexpr const char* name = "Client";

    void Connect(vorn::net::IPeer::BufferCallback onReceive = Calls::OnReceive)
    {
        listener = ListenOnGamePort();
        client = std::make_unique<vorn::net::Client>(onReceive, Calls::OnClose, "127.0.0.1");
        Calls::peer = client.get();
        partner = AcceptCaller(listener);
        ASSERT_TRUE(partner.IsOpen());
        ASSERT_TRUE(client->connectedEvent.WaitFor(patience));
    }
    vorn::net::IPeer& Peer() { return *client; }
    void Destroy() { client.reset(); }

    vorn::net::SocketHandle listener;
    std::unique_ptr<vorn::net::Client> client;
    vorn::net::SocketHandle partner;
};

// The two sides, for tests typed over both, named by their class.
using Sides = ::testing::Types<ServerSide, ClientSide>;
struct SideNames {
    template <typename Side>
    static std::string GetName(int) { return Side::name; }
};

} // namespace quillet::testing
