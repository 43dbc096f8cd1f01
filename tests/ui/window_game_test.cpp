// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"

#include "tests/support/random_user.h"

#include <QMouseEvent>
#include <QScreen>

#include <random>

namespace {

// A person at the mouse: the pointer goes to the point the random user picks,
// a little off its centre, and clicks there.
struct WindowGame : MainWindowTest {
    // Supplies both the points chosen and the small offsets of the clicks.
    RandomUser user{20240611};

    WindowGame() : MainWindowTest(Pace::none) {}

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        QWidget* client = main.window().clientWidget();
        // Qt's buttons() holds the buttons down after the event, so a release no longer includes
        // its own button, and the moves here are made with none held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        QMouseEvent event(type, at, client->mapToGlobal(at), button, held, Qt::NoModifier);
        // sendEvent returns after the widget has handled the event, so callers can check the
        // result at once.
        QCoreApplication::sendEvent(client, &event);
    }
    void clickAt(FieldPoint p)
    {
        // Up to a sixth of a cell each way: with a cell of 34 pixels, -5 to 5. That stays well
        // under half a cell, so the nearest point is still the one chosen.
        std::uniform_int_distribution<int> off(-c() / 6, c() / 6);
        const QPoint at =
            main.window().pictureOrigin() + QPoint(p.x * c() + off(user.random()), p.y * c() + off(user.random()));
        // The pointer moves to the place first, as a real one would, so that a kick's preview is
        // drawn before the press.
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
        // The question is recorded before the count is read, so the first one sees 1 and is
        // answered yes; the second is answered no and ends the run.
        return questions.size() == 1 ? boxAnsweredYes : boxAnsweredNo;
    });
    int moves = 0;
    const int exitCode = runUntilTheEnd(
        [&] {
            main.window().send({msgCommand, commandPlayWithComputer, 0});
            // The limit counts passes, waits included, so a game that never ends cannot keep the
            // loop going.
            for (; moves < 4000 && !main.window().destroyed(); ++moves) {
                // After a wait the state may have changed, so the loop starts again from its
                // conditions.
                if (waitForTheReveal()) continue;
                // The computer moves, or a question waits for its answer.
                if (!main.session().personToMove()) {
                    // The window is tested as well, because after the answer no it is destroyed
                    // and the user's turn never comes.
                    processUntil([&] { return main.window().destroyed() || main.session().personToMove(); });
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
    // Waits for the field to be revealed in full; a picture taken earlier would show it half
    // drawn.
    waitUntilShown([this](std::function<void()> then) { main.RevealField(std::move(then)); });
    main.window().frameWidget()->grab().save(picturePath("window"));
    seatScripted();
    scripted.playOnAfter(1);
    main.session().startGame(true);
    for (const FieldPoint p : {FieldPoint{11, 14}, {12, 13}, {12, 12}}) clickAt(p);
    computerAnswersBlocked();
    ASSERT_TRUE(main.session().penaltyPending());
    const Field& field = *main.session().field();
    const FieldPoint target = user.next(field, true);
    // Slightly off the point, so the preview has to find the nearest one. A test at the exact
    // centre would not show that.
    const QPoint at = main.window().pictureOrigin() + QPoint(target.x * c() + 4, target.y * c() - 3);
    mouse(QEvent::MouseMove, at, Qt::NoButton);
    ASSERT_TRUE(markedAt(target)) << "the target is marked";
    EXPECT_TRUE(main.window().frameWidget()->grab().save(picturePath("game-aiming")));
}

// The smallest window, the one start-up fits and a large one with room to spare.
const QSize windowSizes[] = {{22 * smallestUsableCell, 30 * smallestUsableCell}, {748, 1020}, {1500, 1100}};

TEST_F(WindowGame, AGameAtEachOfThreeSizesLosesNothingOverResizesAtAnyMoment)
{
    // game is the index of the game being played, raised when its question appears; moves counts
    // the passes of the loop.
    int game = 0, moves = 0;
    std::vector<std::string> lost;
    // Losses are collected with the game and moment, and reported at the end, so one does not
    // break off the run.
    const auto check = [&](bool kept, const char* when) {
        if (!kept) lost.push_back("game " + std::to_string(game) + ", " + when);
    };
    setBoxResponder([&](const BoxRequest& r) {
        if (!(r.flags & boxYesNo)) return boxAnsweredOk;
        // With the play-again question open, over the scored goal.
        check(keptOverAResize(windowSizes[(game + 1) % 3]), "with the question open");
        // game is raised here, so the next line picks the size for the game about to begin, and
        // the third question gets the no that closes the window.
        if (++game == 3) return boxAnsweredNo;
        resizeTo(windowSizes[game]);
        return boxAnsweredYes;
    });
    resizeTo(windowSizes[0]);
    const int exitCode = runUntilTheEnd(
        [&] {
            main.window().send({msgCommand, commandPlayWithComputer, 0});
            bool resizedThisGame = false;
            // Starts at -1 so that the first pass differs from game 0 and resets the flag, as
            // every change of game does.
            int gameOfResize = -1;
            for (; moves < 6000 && !main.window().destroyed(); ++moves) {
                if (waitForTheReveal()) continue;
                GameSession& session = main.session();
                if (gameOfResize != game) resizedThisGame = false, gameOfResize = game;
                if (session.awaitingOpponent()) {
                    // During the computer's turn, searching or replaying: recentred
                    // in a wider window, then laid out at another cell size.
                    const QSize here = main.window().clientSize();
                    // Only the width grows, so the picture moves sideways; the next size, for game
                    // 0 the largest, changes the layout. The window is back at its old size before
                    // the wait goes on.
                    resizeTo(here + QSize(40, 0));
                    resizeTo(windowSizes[(game + 2) % 3]);
                    resizeTo(here);
                    processUntil([&] { return main.window().destroyed() || !session.awaitingOpponent(); });
                    continue;
                }
                // A question waits for its answer.
                if (!session.personToMove()) {
                    processUntil([&] { return main.window().destroyed() || session.personToMove(); });
                    continue;
                }
                // Exactly one step taken means a turn half played, with a line on the field that a
                // resize could lose. Checked once in each game.
                if (!resizedThisGame && !session.penaltyPending() && session.field()->stepsTakenInTurn() == 1) {
                    check(keptOverAResize(windowSizes[(game + 1) % 3]), "in the middle of a turn");
                    resizedThisGame = true;
                }
                userMove();
            }
        },
        600000);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(game, 3) << "after " << moves << " moves";
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(lost.empty()) << lost.front();
}

TEST_F(WindowGame, AResizeWhileAKickIsAimedKeepsThePreviewOnTheTarget)
{
    kickDueAtKickOff();
    const FieldPoint target = user.next(*main.session().field(), true);
    const auto pointAt = [this](FieldPoint p) { return main.window().pictureOrigin() + QPoint(p.x * c(), p.y * c()); };
    mouse(QEvent::MouseMove, pointAt(target) + QPoint(2, -1), Qt::NoButton);
    ASSERT_TRUE(markedAt(target));
    // No mouse event is sent between the sizes, so the mark has to follow the field's point and
    // not the pixel where the pointer was last seen.
    for (const QSize size : {windowSizes[2], windowSizes[0]}) {
        resizeTo(size);
        EXPECT_TRUE(markedAt(target)) << size.width();
    }
    // pointAt is worked out anew here, since origin and cell size have changed with the window.
    // The press alone makes the kick.
    mouse(QEvent::MouseButtonPress, pointAt(target), Qt::LeftButton);
    EXPECT_FALSE(main.session().penaltyPending()) << "the kick was made";
    EXPECT_TRUE(onlyFieldColours()) << "no trace of the preview";
    ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
}

// With the presentation pauses running: the window resized while the computer's
// answer is replayed step by step, between two of its steps (when the machine
// keeps up).
TEST_F(MainWindowTest, AResizeDuringTheReplayOfTheComputersAnswerLosesNothing)
{
    main.session().startGame(true);
    for (const FieldPoint p : {FieldPoint{11, 14}, {11, 13}, {11, 12}}) send(msgLeftButtonDown, p);
    ASSERT_TRUE(main.session().awaitingOpponent());
    // Held by reference, so the condition below sees the computer's steps as they are added.
    const MoveRecord& record = main.renderer()->record();
    // The first step of the answer has arrived but the turn need not be over, which places the
    // resize inside the replay.
    ASSERT_TRUE(processUntil([&] { return !record.othersLastTurn().empty(); }));
    EXPECT_TRUE(keptOverAResize(windowSizes[0]));
    ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
    // Three steps by the user and three by the computer: none was lost or doubled by the resize.
    EXPECT_EQ(main.renderer()->record().moves().size(), 6u);
    EXPECT_TRUE(keptOverAResize(windowSizes[2]));
}

TEST_F(WindowGame, MaximizedTheFieldFillsTheScreensHeightCentred)
{
    main.window().frameWidget()->showMaximized();
    const QSize client = main.window().clientWidget()->screen()->availableSize();
    // Maximizing takes effect only when the window system answers, so the geometry is read after
    // the size has arrived.
    ASSERT_TRUE(processUntil([&] { return main.window().outerRect().size() == client; }));
    const FieldGeometry g = main.renderer()->geometry();
    EXPECT_EQ(g, geometryForClient(main.window().clientSize(), smallestUsableCell));
    // The spare width is split evenly: a client 1920 wide and a field of 836 put the picture at
    // 542.
    EXPECT_EQ(main.window().pictureOrigin().x(), (main.window().clientSize().width() - g.fieldWidth) / 2);
    EXPECT_TRUE(main.window().frameWidget()->grab().save(picturePath("window-maximized")));
}

} // namespace
