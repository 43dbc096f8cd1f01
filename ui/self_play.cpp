// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/self_play.h"

#include "net/client.h"
#include "net/network_error.h"
#include "net/server.h"
#include "platform/message_box.h"
#include "ui/resources.h"

#include <QCoreApplication>

SelfPlayRole selfPlayRoleOf(const QStringList& arguments)
{
    const QString commandLine = arguments.mid(1).join(' ');
    if (commandLine == "-c") return SelfPlayRole::client;
    if (commandLine == "-s") return SelfPlayRole::server;
    return SelfPlayRole::none;
}

bool SelfPlay::start(SelfPlayRole role, GameSession& session, MessageSink mainWindow, Window& owner)
{
    if (role == SelfPlayRole::none) return true;
    // The worker that finds a fault holds its connection's lock, and the GUI
    // thread may be sending on that connection: the box opens on the GUI thread
    // later, and nobody waits for it.
    const auto showFailure = [](const std::optional<std::string>& reason) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [reason] {
                const QString text = reason ? loadText(textWrongAnswerFormat) + QString::fromStdString(*reason)
                                            : loadText(textUnknownReceiveFault);
                CenteredMessageBox(nullptr, text, QString(""), boxOk | boxIconInformation);
            },
            Qt::QueuedConnection);
    };
    const auto makePeer = [role](vorn::net::PeerCallbacks callbacks) -> std::unique_ptr<vorn::net::IPeer> {
        if (role == SelfPlayRole::client)
            return std::make_unique<vorn::net::Client>(std::move(callbacks.onReceive), nullptr, "127.0.0.1");
        return std::make_unique<vorn::net::Server>(std::move(callbacks.onConnect), std::move(callbacks.onReceive),
                                                   nullptr);
    };
    try {
        exchange_ = std::make_unique<SelfPlayExchange>(role, session, std::move(mainWindow), showFailure, makePeer);
    } catch (const vorn::net::NetworkError& error) {
        CenteredMessageBox(&owner, loadText(textCannotConnectToPeer) + QString::fromUtf8(error.what()), QString(""),
                           boxOk | boxIconInformation);
        return false;
    }
    return true;
}
