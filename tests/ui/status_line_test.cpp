// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/status_line.h"

#include "main_window_fixture.h"
#include "tests/support/place_ball.h"
#include "ui/keyboard_input.h"
#include "ui/translations.h"

namespace {

// The status line through the window: each state set up as the game reaches it,
// then any message to the window, after which the line tells what is going on.
struct StatusLineTest : MainWindowTest {
    // As the program starts in the C locale: the English plural forms.
    Translations english{QLocale::c()};
    // The base class is built before the member above, so the window already exists when the
    // English texts are made, and they are destroyed before it is.
    StatusLineTest() : MainWindowTest(Pace::none) {}
    QString message() { return main.window().statusMessage(); }
    QString detail() { return main.window().statusDetail(); }
    // A mouse move makes no step, so the line is worked out anew with the game unchanged. The
    // position is in pixels, not in field points as with send().
    void touch() { main.window().send({msgMouseMove, 0, packPosition(1, 1)}); }
    // A move of the computer, its search stopped, as its answer is replayed.
    void opponentSteps(Direction d)
    {
        // A turn of a single step, handed to the replay directly, so the test decides where the
        // ball goes and no search is waited for.
        Answer turn;
        turn.steps = {d};
        replayComputersAnswer(turn);
    }
};

// While the notice of who begins is open, the line under it already agrees.
TEST_F(StatusLineTest, TellsWhoMovesFirstWhileTheNoticeIsOpen)
{
    // The responder runs while the box is open, so calling message() inside it catches the line at
    // that moment. After the answer the line could already tell something else.
    std::vector<std::string> whileTold;
    setBoxResponder([&](const BoxRequest& r) {
        whileTold.push_back((r.text + " | " + message()).toStdString());
        return boxAnsweredOk;
    });
    main.session().startGame(false);
    // The notice comes up while events are processed, not necessarily within startGame. Waiting
    // for the first one before the second game starts keeps the two entries in order.
    ASSERT_TRUE(processUntil([&] { return whileTold.size() == 1; }));
    main.session().startGame(true);
    ASSERT_TRUE(processUntil([&] { return whileTold.size() == 2; }));
    const std::vector<std::string> expected = {"I go first | The computer moves",
                                               "You go first | Your turn: 3 steps left"};
    EXPECT_EQ(whileTold, expected);
}

// The ball at (5, 5), come down from (5, 4) in the turn in hand; the square
// below left of it crossed by a diagonal.
TEST_F(StatusLineTest, AStepTheRulesRefuseSaysWhyUntilTheNextMove)
{
    // The target is clicked with the ball on (5, 5), and the line must then give the reason in
    // says.
    struct Case {
        const char* what;
        FieldPoint target;
        const char* says;
    };
    const Case cases[] = {
        {"the point the ball came from", {5, 4}, "The ball has been on that point already"},
        {"the ball's own point", {5, 5}, "That point is not next to the ball"},
        {"two points away", {5, 7}, "That point is not next to the ball"},
        {"across the diagonal", {4, 6}, "That step would cross a diagonal line"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        main.session().startGame(true);
        Field& field = *main.session().field();
        // The ball is put on (5, 4) and then really stepped to (5, 5), so that (5, 4) counts as
        // entered in this turn. That uses one of the three steps.
        placeBall(field, 5, 4);
        send(msgLeftButtonDown, {5, 5});
        // The cell between (4, 5) and (5, 6) is marked as crossed directly in the field. The step
        // from (5, 5) to (4, 6) runs along the other diagonal of that same cell, so the rules
        // refuse it.
        field.crossedCells[cellIndexOf(4, 5, 5, 6)] = 1;
        send(msgLeftButtonDown, k.target);
        EXPECT_EQ(message(), k.says);
        EXPECT_EQ(ball(), (FieldPoint{5, 5})) << "nothing stepped";
        // A message that is no move must leave the note standing, although the line is worked out
        // again.
        touch();
        EXPECT_EQ(message(), k.says) << "the note stays a while";
        // Straight down is free in all four cases. It is the second step of the turn, after the
        // one to (5, 5), which leaves 3 - 2 = 1.
        send(msgLeftButtonDown, {5, 6});
        EXPECT_EQ(message(), "Your turn: 1 step left") << "a move ends the note";
    }
    // The border, by key as by click.
    main.session().startGame(true);
    // From (1, 1) a step to the left ends at x = 0, which is border. The ball must stay where it
    // is, as after a refused click.
    placeBall(*main.session().field(), 1, 1);
    main.window().send({msgKeyDown, Qt::Key_A, 0});
    EXPECT_EQ(message(), "The ball may not go onto the border");
    EXPECT_EQ(ball(), (FieldPoint{1, 1}));
}

// The refused click costs no step, so the line goes back to the full three.
TEST_F(StatusLineTest, ARefusalGoesAfterAFewSeconds)
{
    main.session().startGame(true);
    // The ball stands on (11, 15) at the kick-off, so this click names its own point and is
    // refused.
    send(msgLeftButtonDown, {11, 15});
    ASSERT_EQ(message(), "That point is not next to the ball");
    // Nothing is sent to the window while this waits, so the note has to end by itself as events
    // are processed.
    EXPECT_TRUE(processUntil([this] { return message() == "Your turn: 3 steps left"; }));
}

// Both inputs would be a plain step up from the kick-off point in the user's turn, so the refusal
// can come only from whose turn it is.
TEST_F(StatusLineTest, AClickOrStepKeyWhileTheOtherSideIsToMoveSaysSo)
{
    computerToMove();  // the answer is still to come
    send(msgLeftButtonDown, {11, 14});
    EXPECT_EQ(message(), "It is not your turn");
    // The same refusal is worded differently once the computer is searching. The second note also
    // has to replace the first, which has had no time to run out.
    scripted.thinks = true;
    main.window().send({msgKeyDown, Qt::Key_8, 0});
    EXPECT_EQ(message(), "Please wait: the computer is thinking");
}

// Into the corner's pocket: from (1, 1) every way on is entered or border.
TEST_F(StatusLineTest, ADeadEndSaysSoUntilTheStepIsTakenBack)
{
    main.session().startGame(true);
    Field& field = *main.session().field();
    // Of the eight points around (1, 1), five are border: (0, 0), (1, 0), (2, 0), (0, 1) and (0,
    // 2). Two are marked as entered here, and (2, 2) is where the ball comes from, so none is
    // left.
    placeBall(field, 2, 2);
    field.visited[pointIndexOf(2, 1)] = 1;
    field.visited[pointIndexOf(1, 2)] = 1;
    send(msgLeftButtonDown, {1, 1});
    ASSERT_EQ(ball(), (FieldPoint{1, 1}));
    EXPECT_EQ(message(), "Dead end! Step back: Backspace, or right-click the ball");
    // Taking the step back returns the ball to (2, 2) and gives the step back too, hence three
    // again and not two.
    main.window().send({msgKeyDown, Qt::Key_Backspace, 0});
    EXPECT_EQ(message(), "Your turn: 3 steps left");
    send(msgLeftButtonDown, {3, 3});
    EXPECT_EQ(message(), "Your turn: 2 steps left") << "a way on from (3, 3)";
}

TEST_F(StatusLineTest, TheUsersTurnCountsTheStepsLeft)
{
    main.session().startGame(true);
    EXPECT_EQ(message(), "Your turn: 3 steps left");
    EXPECT_EQ(detail(), "Level: Classic    You 0 : 0 Computer");
    send(msgLeftButtonDown, {11, 14});
    EXPECT_EQ(message(), "Your turn: 2 steps left");
    send(msgLeftButtonDown, {11, 13});
    EXPECT_EQ(message(), "Your turn: 1 step left");
    // A right click on the ball's own point takes the last step back.
    send(msgRightButtonDown, {11, 13});
    EXPECT_EQ(message(), "Your turn: 2 steps left") << "a step taken back is a step left again";
    // The level is changed in the middle of a turn, and the detail must name the new one without
    // waiting for a move or a new game.
    main.window().send({msgCommand, commandStrengthMaster, 0});
    EXPECT_EQ(detail(), "Level: Master    You 0 : 0 Computer");
    main.window().send({msgCommand, commandStrengthGrandmaster, 0});
    EXPECT_EQ(detail(), "Level: Grandmaster    You 0 : 0 Computer");
}

// describeStatus works from a PlayState alone, so these states need no window and no game played
// up to them.
TEST(StatusText, EachStateOfTheGameHasItsWords)
{
    struct Case {
        const char* name;
        OpponentKind opponent;
        // In self-play the first flag reads differently: true means that this copy's computer
        // moves, false that the other copy does.
        bool opponentToMove, kickDue, computerThinking;
        const char* message;
    };
    const Case cases[] = {
        {"the computer thinks", OpponentKind::computer, true, false, true, "The computer is thinking\u2026"},
        {"the computer's answer is replayed", OpponentKind::computer, true, false, false, "The computer moves"},
        {"the partner moves", OpponentKind::partner, true, false, false, "Your partner's turn"},
        {"the user must kick", OpponentKind::computer, false, true, false, "Penalty kick! Click a point six steps away"},
        {"the user must kick in a partner game", OpponentKind::partner, false, true, false,
         "Penalty kick! Click a point six steps away"},
        {"self-play, this copy's computer", OpponentKind::otherCopy, true, false, false,
         "Self-play: this copy's computer moves"},
        {"self-play, the other copy", OpponentKind::otherCopy, false, false, false, "Self-play: the other copy moves"},
    };
    for (const Case& k : cases) {
        PlayState state;
        state.opponent = k.opponent;
        // Without this the state counts as before start-up's game, and the words for the turn
        // would not appear.
        state.gameLaidOut = true;
        state.opponentToMove = k.opponentToMove;
        state.kickDue = k.kickDue;
        state.computerThinking = k.computerThinking;
        EXPECT_EQ(describeStatus(state).message, k.message) << k.name;
    }
}

// The tally and the partner's name keep their initial values, which gives 0 : 0 and the plain word
// Partner in place of a name.
TEST(StatusText, ADetailNamesTheOpponentAndOnlyAComputerHasALevel)
{
    const std::pair<OpponentKind, const char*> cases[] = {
        {OpponentKind::computer, "Level: Classic    You 0 : 0 Computer"},
        {OpponentKind::partner, "You 0 : 0 Partner"},
        {OpponentKind::otherCopy, "This copy 0 : 0 other copy"},
    };
    for (const auto& [opponent, detail] : cases) {
        PlayState state;
        state.opponent = opponent;
        state.gameLaidOut = true;
        EXPECT_EQ(describeStatus(state).detail, detail);
    }
}

TEST_F(StatusLineTest, AGoalIsToldWhileTheQuestionIsOpenAndCountsForTheSitting)
{
    std::vector<QString> whileAsked;
    goalAnswer = boxAnsweredYes;
    // Only boxes with Yes and No are recorded. The notice of who begins gets its OK unrecorded, so
    // the new games laid out after Yes do not disturb the count of questions.
    setBoxResponder([&](const BoxRequest& r) {
        if (r.flags & boxYesNo) whileAsked.push_back(message() + " | " + detail());
        return r.flags & boxYesNo ? goalAnswer : boxAnsweredOk;
    });
    GameSession& s = main.session();
    s.startGame(true);
    // The ball is moved along its column to one step below the top goal, so that the click on (11,
    // 0) scores at once.
    s.field()->y = 1;
    send(msgLeftButtonDown, {11, 0});
    ASSERT_TRUE(processUntil([&] { return whileAsked.size() == 1; }));
    waitForTheReveal();
    // The new game may begin with the computer. Its turn has to be over before the test sets up a
    // turn of its own.
    ASSERT_TRUE(processUntil([&] { return !s.awaitingOpponent(); }));
    computerToMove();
    // One step above the bottom line: the step down takes y from 29 to 30, into the goal.
    s.field()->y = 29;
    opponentSteps(7);  // down, into the user's own goal
    ASSERT_TRUE(processUntil([&] { return !s.awaitingOpponent(); }));
    ASSERT_EQ(whileAsked.size(), 2u);
    EXPECT_EQ(whileAsked[0], "You scored! | Level: Classic    You 1 : 0 Computer");
    // The first goal still counts although a new game was laid out in between, so the tally goes
    // from 1 : 0 to 1 : 1.
    EXPECT_EQ(whileAsked[1], "The computer scored | Level: Classic    You 1 : 1 Computer");
    EXPECT_NE(message(), "The computer scored") << "a new game is laid out after Yes";
}

// What only a partner game with a name, and a kick of the opponent, show.
TEST(StatusText, NamesThePartnerAndTellsTheOpponentsKick)
{
    struct Case {
        OpponentKind opponent;
        bool opponentKicking;
        const char* partner;
        // Empty while no goal has been scored. In self-play false, the bottom goal, is a goal of
        // this copy and true one of the other copy.
        std::optional<bool> goalAtTop;
        StatusText expected;
    };
    const Case cases[] = {
        {OpponentKind::partner, false, "meadow", std::nullopt, {"Your partner's turn (meadow)", "You 2 : 1 meadow"}},
        {OpponentKind::partner, true, "meadow", std::nullopt, {"Your partner takes a penalty kick", "You 2 : 1 meadow"}},
        {OpponentKind::partner, false, "", false, {"Your partner scored", "You 2 : 1 Partner"}},
        {OpponentKind::computer, true, "", std::nullopt,
         {"The computer takes a penalty kick", "Level: Classic    You 2 : 1 Computer"}},
        {OpponentKind::otherCopy, false, "", false, {"Self-play: this copy scored", "This copy 2 : 1 other copy"}},
        {OpponentKind::otherCopy, false, "", true, {"Self-play: the other copy scored", "This copy 2 : 1 other copy"}},
    };
    for (const Case& k : cases) {
        PlayState state;
        state.opponent = k.opponent;
        state.gameLaidOut = true;
        // Set in all rows, so the rows with a kick or a goal also show that those words go before
        // the ones for the turn.
        state.opponentToMove = true;
        state.opponentKicking = k.opponentKicking;
        state.partnerName = k.partner;
        state.goalAtTop = k.goalAtTop;
        // Two different numbers, so that a swapped order would show. The first belongs to the side
        // named on the left.
        state.tally = {2, 1};
        EXPECT_EQ(describeStatus(state), k.expected) << k.expected.message.toStdString();
    }
}

TEST(StatusText, SaysNothingBeforeStartUpHasLaidOutItsGame)
{
    EXPECT_EQ(describeStatus(PlayState{}).message, "");
    // No game is laid out here either, but self-play already has something to tell: it waits for
    // its counterpart.
    PlayState selfPlay;
    selfPlay.opponent = OpponentKind::otherCopy;
    EXPECT_EQ(describeStatus(selfPlay).message, "Self-play: waiting for the other copy");
}

} // namespace
