// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"

#include <QDialog>
#include <QTest>
#include <QThread>

namespace {

// Drives a main window from outside, by commands, mouse messages, key clicks and direct session
// calls, and checks the outcome in the session's field, the renderer's pixels and the boxes
// recorded in boxes. Starting a game adds a notice, so a question that follows it is found at
// index 1. Where the computer or a box has to act first, the tests run the event loop through
// boxesShown, processUntil or runUntilTheEnd before they look. Ending the program leaves the field
// null, so a picture needed from the running game has to be taken while it still runs.
TEST_F(MainWindowTest, TheClientAreaFitsTheWorkAreaAndTheWindowSitsAtItsTop)
{
    const FieldGeometry g = computeGeometry(workArea.height(), main.window().nonClientSize().height());
    EXPECT_GT(main.window().nonClientSize().height(), 0) << "the menu bar is part of it";
    EXPECT_EQ(main.window().clientSize(), QSize(g.fieldWidth, g.fieldHeight));
    EXPECT_EQ(main.window().outerRect().topLeft(),
              placeWindow(workArea, main.window().nonClientSize(), g).topLeft());
    EXPECT_LE(main.window().outerRect().height(), workArea.height());
}

TEST_F(MainWindowTest, StartingAGameAnnouncesWhoGoesFirst)
{
    main.session().startGame(true);
    // A fatal check, since boxes[0] below would otherwise index an empty vector.
    ASSERT_TRUE(boxesShown(1));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You go first");
    EXPECT_EQ(boxes[0].title, "");
    EXPECT_EQ(boxes[0].flags, boxIconInformation);
}

TEST_F(MainWindowTest, InSelfPlayTheConnectCommandOpensNoDialog)
{
    seatSelfPlay();
    bool dialogOpened = false;
    // Runs inside the dialog's own loop, if one opens.
    QTimer::singleShot(0, [&dialogOpened] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogOpened = true;
            // Ends the dialog's loop so that send returns: a dialog that does open fails the test
            // instead of hanging it.
            dialog->reject();
        }
    });
    main.window().send({msgCommand, commandConnect, 0});
    // With no dialog the timer is still waiting. It has to fire now, while dialogOpened, which it
    // holds by reference, is in scope.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogOpened);
}

TEST_F(MainWindowTest, MouseInputCountsOnlyWhileNeitherTheOpponentMovesNorSelfPlayRuns)
{
    struct Case {
        const char* name;
        bool awaitingOpponent, selfPlay;
        MessageId message;
        bool moves;
    };
    // Self-play, once begun, lasts for the run: its case comes last.
    const Case cases[] = {
        {"a click", false, false, msgLeftButtonDown, true},
        {"while the opponent moves", true, false, msgLeftButtonDown, false},
        {"a double click", false, false, msgLeftButtonDoubleClick, false},
        {"in self-play", false, true, msgLeftButtonDown, false},
    };
    for (const Case& k : cases) {
        // Each case begins afresh, so the step made in the first one does not carry over: a
        // refused click is expected to find the ball on (11, 15), an accepted one to bring it to
        // (11, 14).
        if (k.awaitingOpponent) computerToMove();
        else main.session().startGame(true);
        if (k.selfPlay) seatSelfPlay();
        send(k.message, {11, 14}, 3, -2);
        EXPECT_EQ(ball(), (k.moves ? FieldPoint{11, 14} : FieldPoint{11, 15})) << k.name;
    }
}

TEST_F(MainWindowTest, PlayWithPcStartsTheFirstGameAtOnceAndAsksBeforeEveryLaterOne)
{
    // Declines the restart question further down, so no third box is due and the count of two
    // holds.
    goalAnswer = boxAnsweredNo;
    main.window().send({msgCommand, commandPlayWithComputer, 0});
    ASSERT_TRUE(boxesShown(1));
    EXPECT_TRUE(boxes[0].text == "You go first" || boxes[0].text == "I go first");
    // Either side may have been chosen to open. If it was the computer, its turn has to end before
    // the second command is sent.
    ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
    main.window().send({msgCommand, commandPlayWithComputer, 0});
    ASSERT_TRUE(boxesShown(2));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Restart the game?");
    EXPECT_EQ(boxes[1].title, "");
    EXPECT_EQ(boxes[1].flags, boxYesNo | boxIconQuestion);
}

TEST_F(MainWindowTest, TheStrengthCommandsSetTheComputersLevel)
{
    EXPECT_EQ(main.playState().strength, Strength::Classic) << "at start";
    // Classic comes last because it is the level at start: tried first, it would pass even if its
    // command did nothing.
    const std::pair<CommandId, Strength> cases[] = {
        {commandStrengthMaster, Strength::Master},
        {commandStrengthGrandmaster, Strength::Grandmaster},
        {commandStrengthBeginner, Strength::Beginner},
        {commandStrengthStrong, Strength::Strong},
        {commandStrengthClassic, Strength::Classic},
    };
    for (const auto& [command, strength] : cases) {
        main.window().send({msgCommand, command, 0});
        EXPECT_EQ(main.playState().strength, strength) << strengthName(strength);
    }
}

TEST_F(MainWindowTest, F11TakesTheWindowToFullScreenAndBack)
{
    // The first press has to switch full screen on and the second off. The state is polled because
    // a window system may apply the change only after the key has been handled.
    for (const bool fullScreen : {true, false}) {
        QTest::keyClick(main.window().frameWidget(), Qt::Key_F11);
        EXPECT_TRUE(processUntil([&] { return main.window().isFullScreen() == fullScreen; })) << fullScreen;
    }
}

TEST_F(MainWindowTest, TheComputersAnswerArrivesThroughTheWindowsMessages)
{
    main.session().startGame(false);
    ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
    // The computer's opening turn is three steps, all of them played by the time the user may
    // move.
    EXPECT_EQ(main.session().field()->movesMade(), 3u);
    EXPECT_TRUE(!main.renderer()->record().moves().empty());
}

TEST_F(MainWindowTest, TheCloseBoxEndsTheProgramWithCodeZero)
{
    EXPECT_EQ(runUntilTheEnd([this] { main.window().frameWidget()->close(); }), 0);
    EXPECT_EQ(main.session().field(), nullptr);
    EXPECT_EQ(main.renderer(), nullptr);
    EXPECT_TRUE(main.window().destroyed());
}

TEST_F(MainWindowTest, FileExitEndsTheProgramWithCodeZeroAlsoDuringASearch)
{
    // The computer opens and nothing here waits for its answer, so the exit command comes while
    // the opponent is still awaited.
    main.session().startGame(false);
    EXPECT_EQ(runUntilTheEnd([this] { main.window().send({msgCommand, commandExit, 0}); }), 0);
    EXPECT_EQ(main.session().field(), nullptr);
    EXPECT_EQ(main.renderer(), nullptr);
}

TEST_F(MainWindowTest, AGoalTurnsItsStripRedAndNoEndsTheProgramWithCodeZero)
{
    main.session().startGame(true);
    // Puts the ball one step below the top goal, so that the single click on (11, 0) wins.
    main.session().field()->x = 11;
    main.session().field()->y = 1;
    EXPECT_EQ(runUntilTheEnd([this] { send(msgLeftButtonDown, {11, 0}); }), 0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "You win!\nTry again?");
    EXPECT_EQ(boxes[1].title, "congratulations");
    EXPECT_EQ(boxes[1].flags, boxYesNo | boxIconExclamation);
    // The colour was noted while the question was open, as there is no game left to look at once
    // the program has ended.
    EXPECT_EQ(topGoalWhenAsked, (Colour{220, 50, 50})) << "the strip is red while the question is open";
    EXPECT_EQ(main.session().field(), nullptr);
}

// A question opens without a loop of its own: while it waits for its answer the
// window's one loop goes on, and the flow goes on once it is answered.
TEST_F(MainWindowTest, AQuestionOpensWithoutALoopOfItsOwn)
{
    std::vector<int> loopLevels;
    setBoxResponder([&](const BoxRequest& r) {
        // loopLevel counts the nested event loops: 1 is the window's own, and a box that ran a
        // loop for itself would record 2.
        loopLevels.push_back(QThread::currentThread()->loopLevel());
        // Only a question carries boxYesNo. The No given to it ends the program, which lets
        // runUntilTheEnd return.
        return r.flags & boxYesNo ? boxAnsweredNo : boxAnsweredOk;
    });
    // Returns before the notice is answered. Answered inside this call, with no loop running yet,
    // it would record 0 and not 1.
    main.session().startGame(true);
    main.session().field()->x = 11;
    main.session().field()->y = 1;
    EXPECT_EQ(runUntilTheEnd([this] { send(msgLeftButtonDown, {11, 0}); }), 0);
    EXPECT_EQ(loopLevels, (std::vector<int>{1, 1})) << "the notice and the question, each in the window's loop";
}

TEST_F(MainWindowTest, YesAfterAGoalStartsTheNextGameOnAClearedField)
{
    goalAnswer = boxAnsweredYes;
    main.session().startGame(true);
    main.session().field()->x = 11;
    // One step above the bottom goal, which is the opponent's to attack: the user's own step into
    // it loses.
    main.session().field()->y = 29;
    send(msgLeftButtonDown, {11, 30});
    ASSERT_TRUE(boxesShown(2));
    // The cleared field is revealed between the question and the next notice, so the three waits
    // have to stay in this order.
    ASSERT_TRUE(waitForTheReveal());
    ASSERT_TRUE(boxesShown(3));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].text, "You lose.\nTry again?");
    EXPECT_EQ(boxes[1].title, ".. nothing but a man");
    EXPECT_EQ(boxes[1].flags, boxYesNo | boxIconQuestion);
    // This pixel lies on the losing step's line, just above (11, 30). With cells of 34 pixels it
    // is (374, 1019), where a line left over from the old game would show.
    EXPECT_EQ(main.renderer()->backBuffer().pixel(11 * c(), 30 * c() - 1), (Colour{180, 180, 0}))
        << "the new game's field is drawn empty";
    // Once announced, a computer that opens may already have drawn a step.
    EXPECT_FALSE(drawnOnAtLastNotice) << "the field is clean when the new game is announced";
    // Either side may open the new game. If it is the computer, its turn is played out before the
    // test ends.
    if (main.session().awaitingOpponent()) {
        ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
    }
}

} // namespace
