// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "netgame/self_play.h"

#include "net/client.h"
#include "net/network_error.h"
#include "net/server.h"
#include "platform/message_box.h"

// Reads the self-play role from the command line, then starts the exchange with the peer for that
// role, client or server. A NetworkError during the start becomes a message box and a false
// result.
SelfPlayRole selfPlayRoleOf(const QStringList& arguments)
{
    // The program name is dropped and the rest joined, so the option counts only when alone: "-s
    // -c" gives none.
    const QString commandLine = arguments.mid(1).join(' ');
    if (commandLine == "-c") return SelfPlayRole::client;
    if (commandLine == "-s") return SelfPlayRole::server;
    return SelfPlayRole::none;
}

bool StartSelfPlay(SelfPlayRole role, GameSession& session, MessageSink mainWindow, Window& owner)
{
    // Captures nothing local, so it can still be called after this function has returned.
    const auto showFailure = [](const std::string& text) {
        CenteredMessageBox(nullptr, QString::fromStdString(text), QString(""), boxOk | boxIconInformation);
    };
    const auto makePeer = [role]() -> std::unique_ptr<vorn::net::IPeer> {
        if (role == SelfPlayRole::client)
            return std::make_unique<vorn::net::Client>(OnAutoNetReceive, nullptr, "127.0.0.1");
        return std::make_unique<vorn::net::Server>(OnAutoNetConnect, OnAutoNetReceive, nullptr);
    };
    try {
        StartSelfPlayExchange(role, session, std::move(mainWindow), showFailure, makePeer);
    } catch (const vorn::net::NetworkError& error) {
        CenteredMessageBox(&owner, QString("Cannot connect to peer: ") + QString::fromUtf8(error.what()), QString(""),
                           boxOk | boxIconInformation);
        return false;
    }
    return true;
}

void ShutDownSelfPlay() { EndSelfPlayExchange(); }
