// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "netgame/partner_game.h"

#include <QStringList>

#include <functional>

class MainWindow;

// What start-up lets the parts built later plug in.
struct StartUpHooks {
    // Looks at the command line and, when it asks for self-play, sets it up;
    // false makes start-up fail.
    std::function<bool(const QStringList& arguments, MainWindow& window)> startSelfPlay;
    // Runs after the window loop, while the main window still exists.
    std::function<void()> afterWindowLoop;
    // Where the partner game's connections come from.
    PartnerConnections partnerConnections = socketConnections();
};

// The program's own hooks: self-play as the command line asks for it.
StartUpHooks selfPlayHooks();

// Starts the game and runs it until the main window is destroyed; returns the
// process's exit code.
int runGame(const StartUpHooks& hooks = {});
