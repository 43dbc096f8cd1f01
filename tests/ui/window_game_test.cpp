// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"

#include "tests/support/random_user.h"

#include <QMouseEvent>

#include <random>

namespace {

// A person at the mouse: the pointer goes to the point the random user picks,
// a little off its centre, and clicks there.
struct WindowGame : MainWindowTest {
    RandomUser user{20240611};

    WindowGame() { main.pauses().stop(); }  // no presentation pauses in tests

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        QWidget* client = main.window().clientWidget();
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        QMouseEvent event(type, at, client->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(client, &event);
    }
    void clickAt(FieldPoint p)
    {
        std::uniform_int_distribution<int> off(-6, 6);
        const QPoint at(p.x * c() + off(user.random()), p.y * c() + off(user.random()));
        mouse(QEvent::MouseMove, at, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }
    void userMove() { clickAt(user.next(*main.session().field(), main.session().penaltyPending())); }
    // On a screen of another ratio than 1 a picture is named as Qt names
    // high-density images: window@2x.png.
    QString picturePath(const QString& name)
    {
        const qreal ratio = main.window().clientWidget()->devicePixelRatioF();
        const QString suffix = ratio == 1 ? QString() : QString("@%1x").arg(ratio);
        return QString(QUILLET_PICTURE_DIR "/%1%2.png").arg(name, suffix);
    }
};

TEST_F(WindowGame, TwoGamesAgainstTheComputerByMouseClicksYesThenNo)
{
    std::vector<QString> questions;
    setBoxResponder([&](const BoxRequest& r) {
        if (!(r.flags & boxYesNo)) return boxAnsweredOk;
        questions.push_back(r.text);
        return questions.size() == 1 ? boxAnsweredYes : boxAnsweredNo;
    });
    int moves = 0;
    const int exitCode = runUntilTheEnd(
        [&] {
            main.window().send({msgCommand, commandPlayWithComputer, 0});
            for (; moves < 4000 && !main.window().destroyed(); ++moves) {
                if (main.session().awaitingOpponent()) {
                    processUntil([&] { return main.window().destroyed() || !main.session().awaitingOpponent(); });
                    continue;
                }
                userMove();
            }
        },
        600000);
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(questions.size(), 2u) << "after " << moves << " moves";
    for (const QString& q : questions) EXPECT_TRUE(q == "You win!\nTry again?" || q == "You lose.\nTry again?");
    EXPECT_EQ(main.session().field(), nullptr);
}

TEST_F(WindowGame, PicturesOfTheWindowAndOfAKickBeingAimed)
{
    main.RevealField();
    main.window().frameWidget()->grab().save(picturePath("window"));
    main.session().startGame(true);
    for (const FieldPoint p : {FieldPoint{11, 14}, {12, 13}, {12, 12}}) clickAt(p);
    stopTheComputer();
    computerAnswersBlocked();
    ASSERT_TRUE(main.session().penaltyPending());
    const Field& field = *main.session().field();
    const FieldPoint target = user.next(field, true);
    const QPoint at(target.x * c() + 4, target.y * c() - 3);
    mouse(QEvent::MouseMove, at, Qt::NoButton);
    ASSERT_GE(main.mouse()->aimMark.x, 0) << "the target is marked";
    EXPECT_TRUE(main.window().frameWidget()->grab().save(picturePath("game-aiming")));
}

} // namespace
