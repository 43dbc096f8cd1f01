// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/start_up.h"

#include "main_window_fixture.h"
#include "tests/support/random_user.h"

#include <QMouseEvent>
#include <QThread>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The program's own start-up and window loop, without self-play: once the field
// is revealed a game against the computer is laid out, so that the first click
// on the field steps.
TEST(StartUp, LaysOutAGameAgainstTheComputerSoThatTheFirstClickSteps)
{
    const PaceForWindows pace(Pace::none);
    std::vector<QString> boxes;
    setBoxResponder([&boxes](const BoxRequest& r) {
        boxes.push_back(r.text);
        return boxAnsweredOk;
    });
    MainWindow* main = nullptr;
    std::uint32_t movesBefore = 0, movesAfter = 0;
    QString status;
    QTimer user;
    StartUpHooks hooks;
    hooks.startSelfPlay = [&](const QStringList&, MainWindow& window) {
        main = &window;
        user.start(5);
        // The user acts once the window loop runs: start-up shows and reveals first.
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (QThread::currentThread()->loopLevel() == 0) return;
            user.stop();
            GameSession& session = main->session();
            processUntil([&] { return !boxes.empty() && !session.awaitingOpponent(); });
            const Field& field = *session.field();
            movesBefore = field.movesMade();
            const FieldPoint p = RandomUser(7).next(field, false);
            const std::int32_t c = main->renderer()->geometry().cellSize;
            QWidget* client = main->window().clientWidget();
            const QPoint at = QPoint(p.x * c, p.y * c) + main->window().pictureOrigin();
            QMouseEvent press(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(client, &press);
            movesAfter = field.movesMade();
            status = main->window().statusMessage();
            main->window().destroy();
        });
        return true;
    };
    EXPECT_EQ(runGame(hooks), 0);
    setBoxResponder(nullptr);
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes[0] == "You go first" || boxes[0] == "I go first") << boxes[0].toStdString();
    EXPECT_EQ(movesAfter, movesBefore + 1);
    EXPECT_EQ(status, "Your turn: 2 steps left");
}

// The window closed as a window manager closes it while start-up reveals the
// field: the reveal ends there, no game is laid out on the window that is gone,
// and the program ends.
TEST(StartUp, AWindowClosedDuringTheRevealEndsItAndNothingFollows)
{
    std::vector<QString> boxes;
    setBoxResponder([&boxes](const BoxRequest& r) {
        boxes.push_back(r.text);
        return boxAnsweredOk;
    });
    bool revealingAtClose = false, revealingAfterClose = true;
    QTimer user;
    StartUpHooks hooks;
    hooks.startSelfPlay = [&](const QStringList&, MainWindow& main) {
        user.start(5);
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (QThread::currentThread()->loopLevel() == 0) return;
            user.stop();
            revealingAtClose = main.reveal().running();
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                main.window().frameWidget()->windowHandle());
            revealingAfterClose = main.reveal().running();
        });
        return true;
    };
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    limit.start(20000);
    EXPECT_EQ(runGame(hooks), 0);
    setBoxResponder(nullptr);
    EXPECT_TRUE(revealingAtClose) << "closed while the field was being revealed";
    EXPECT_FALSE(revealingAfterClose);
    EXPECT_TRUE(boxes.empty()) << boxes.front().toStdString();
}

} // namespace
