// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/self_play.h"

#include "game/session.h"
#include "game/sitting.h"
#include "net/client.h"
#include "net/network_error.h"
#include "net/server.h"
#include "platform/message_box.h"
#include "ui/resources.h"


SelfPlayRole selfPlayRoleOf(const QStringList& arguments)
{
    const QString commandLine = arguments.mid(1).join(' ');
    if (commandLine == "-c") return SelfPlayRole::client;
    if (commandLine == "-s") return SelfPlayRole::server;
    return SelfPlayRole::none;
}

bool SelfPlay::start(SelfPlayRole role, GameSession& session, ComputerPlayer& computer, GameLoop& loop, Window& owner)
{
    if (role == SelfPlayRole::none) return true;
    // The box opens without a loop of its own; its texts come from the table,
    // since the fault may be found before the window's shared texts are loaded.
    const auto showFailure = [](const std::optional<std::string>& reason) {
        const QString text = reason ? loadText(textWrongAnswerFormat) + QString::fromStdString(*reason)
                                    : loadText(textUnknownReceiveFault);
        OpenCenteredMessageBox(nullptr, text, QString(""), boxOk | boxIconInformation, [](int) {});
    };
    const auto makePeer = [role](vorn::net::PeerCallbacks callbacks) -> std::unique_ptr<vorn::net::IPeer> {
        if (role == SelfPlayRole::client)
            return std::make_unique<vorn::net::Client>(std::move(callbacks.onReceive), nullptr, "127.0.0.1");
        return std::make_unique<vorn::net::Server>(std::move(callbacks.onConnect), std::move(callbacks.onReceive),
                                                   nullptr);
    };
    SelfPlayEvents events{
        [&session](bool localFirst) { session.startGame(localFirst); },
        [this](const Answer& answer) { otherCopy_->receive(answer); },
        showFailure,
    };
    try {
        exchange_ = std::make_unique<SelfPlayExchange>(role, loop, std::move(events), makePeer);
    } catch (const vorn::net::NetworkError& error) {
        CenteredMessageBox(&owner, loadText(textCannotConnectToPeer) + QString::fromUtf8(error.what()), QString(""),
                           boxOk | boxIconInformation);
        return false;
    }
    // Before the loop runs the peer's first event.
    otherCopy_ = std::make_unique<OtherCopyOpponent>(*exchange_);
    localComputer_ = std::make_unique<ComputerOpponent>(computer, loop, Strength::Classic);
    session.seat({localComputer_.get(), otherCopy_.get(), paceBetweenComputers, NextGameFirst::notTheLastToMove});
    return true;
}

// The session has let its players go by now (destroyField), and the computer's
// workers are still there to be stopped.
void SelfPlay::shutDown()
{
    localComputer_.reset();
    otherCopy_.reset();
    exchange_.reset();
}
