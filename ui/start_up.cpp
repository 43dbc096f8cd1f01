// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/start_up.h"

#include "game/random.h"
#include "ui/self_play.h"
#include "platform/message_box.h"
#include "ui/main_window.h"
#include "ui/menu_and_texts.h"
#include "ui/resources.h"

#include <QApplication>
#include <QScreen>

StartUpHooks selfPlayHooks()
{
    StartUpHooks hooks;
    auto selfPlay = std::make_shared<SelfPlay>();
    hooks.startSelfPlay = [selfPlay](const QStringList& arguments, MainWindow& main) {
        return selfPlay->start(selfPlayRoleOf(arguments), main.session(), main.computerPlayer(), main, main.window());
    };
    hooks.afterWindowLoop = [selfPlay] { selfPlay->shutDown(); };
    return hooks;
}

// Wayland tells a client nothing of the panels on an output: its available
// geometry is the whole output, and a window of its height reaches under a panel.
bool tellsNoWorkArea(const QScreen& screen)
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           screen.availableGeometry() == screen.geometry();
}

int runGame(const StartUpHooks& hooks)
{
    seedRandom(replayableSeed());
    MainWindow main(hooks.partnerConnections);
    if (hooks.startSelfPlay && !hooks.startSelfPlay(QCoreApplication::arguments(), main)) return 0;
    LoadMenuAndTexts(main.window());
    const QScreen* screen = QGuiApplication::primaryScreen();
    main.FitCreateAndShow(screen->availableGeometry(), tellsNoWorkArea(*screen));
    // The first click after start-up steps: a game against the computer is laid
    // out as the first Play with PC does, once the loop has revealed the field.
    main.RevealField([&main] {
        if (main.session().personPlays()) main.window().send({msgCommand, commandPlayWithComputer, 0});
    });
    const int exitCode = main.window().destroyed() ? 0 : QApplication::exec();
    main.session().destroyField();
    if (hooks.afterWindowLoop) hooks.afterWindowLoop();
    // The partner's connection closes here, so that the partner learns of the end.
    main.partnerGame().ShutDown();
    return exitCode;
}
