// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/legal_turns.h"
#include "game/session.h"
#include "game/turn_patterns.h"
#include "session_test_window.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Plays games through a GameSession and checks who is to move, what the window was told and what
// the Field holds. A click acts at once, but an opponent's answer is only posted, so a test has to
// run the window's tasks before the moves appear: deliverOne runs a single task, deliverAnswer
// carries an answer through. The window records moves, pauses, questions and announcements, and
// with holdPauses set a pause stays open until runPauses. Expected counts build up over a test, so
// the order of its calls matters; tables whose cases need a clean start make their own
// SessionFixture for each case.
struct SessionFlow : SessionFixture, testing::Test {};

// A direction is an index into the 3 by 3 block of points around the ball, row by row from the top
// left, with y growing downwards: 1 is (0, -1), 7 is (0, 1), and 4 is the ball's own point.
constexpr Direction up = 1, down = 7, left = 3, right = 5;

TEST_F(SessionFlow, ClicksBeforeTheFirstGameAreIgnored)
{
    // One point above the kick-off, this would be a legal step in a game under way; it is refused
    // because no game has been laid out, not because of where it points.
    click({11, 14});
    EXPECT_EQ(ball(), (FieldPoint{11, 15}));
    EXPECT_TRUE(window.moves.empty());
}

TEST_F(SessionFlow, UserFirstHandsOverAfterTheThirdStepAndTheAnswerIsReplayed)
{
    session.startGame(true);
    EXPECT_EQ(window.announcements, std::vector<bool>{true});
    click({11, 14});
    click({11, 13});
    // A turn is three steps, so after two the user is still to move.
    EXPECT_FALSE(session.awaitingOpponent());
    click({11, 12});
    EXPECT_TRUE(session.awaitingOpponent()) << "the third step hands over";
    ASSERT_EQ(window.moves.size(), 3u);
    EXPECT_EQ(window.moves[2].from, (FieldPoint{11, 13}));
    EXPECT_EQ(window.moves[2].to, (FieldPoint{11, 12}));
    // A LineSet has one bit for each direction. The ball came to (11, 13) from below and left it
    // upwards, so bits 7 and 1 are set: 128 + 2 = 130.
    EXPECT_EQ(window.moves[2].lines, LineSet(1u << up | 1u << down)) << "the lines at the old point";

    ASSERT_TRUE(window.deliverAnswer(session));
    EXPECT_FALSE(session.awaitingOpponent());
    EXPECT_EQ(window.moves.size(), 6u) << "the computer's three steps are drawn";
    EXPECT_EQ(field().movesMade(), 6u);
    // Pauses lie between moves, the first move having none before it: three steps give two pauses.
    EXPECT_EQ(window.pauses(), (std::vector{200ms, 200ms}));
}

TEST_F(SessionFlow, ComputerFirstStartsTheComputerAtOnce)
{
    session.startGame(false);
    EXPECT_EQ(window.announcements, std::vector<bool>{false});
    EXPECT_TRUE(session.awaitingOpponent());
    ASSERT_TRUE(window.deliverAnswer(session));
    EXPECT_FALSE(session.awaitingOpponent());
    EXPECT_EQ(field().movesMade(), 3u);
    // The computer's turn is not fixed here, so the click is worked out from the position:
    // listLegalTurns gives indexes into the pattern rows, and the first direction of a legal turn
    // is a step the Field takes.
    const Direction first = turnPatterns().rows[listLegalTurns(field()).front()][0];
    click({ball().x + dxOf(first), ball().y + dyOf(first)});
    EXPECT_EQ(field().movesMade(), 4u) << "the user's turn begins";
    EXPECT_FALSE(session.awaitingOpponent());
}

// The level chosen applies from the computer's next turn; self-play plays Classic
// whatever is chosen. The depth the search reached tells the levels apart: one
// turn for Beginner, three for Classic on the opening's many candidates, more
// for Strong.
TEST_F(SessionFlow, TheComputerPlaysAtTheChosenStrengthAndSelfPlayAtClassic)
{
    struct Case {
        Strength strength;
        bool selfPlay;
        std::int32_t depth;
    };
    // The self-play case has to come last, because its seating stays in force for whatever
    // follows. It sets the person's computer to Beginner and still expects depth 3, which shows
    // that the choice does not reach the computer seated for self-play.
    const Case cases[] = {
        {Strength::Beginner, false, 1},
        {Strength::Classic, false, 3},
        {Strength::Strong, false, strongDepth},
        {Strength::Beginner, true, 3},
    };
    // Self-play's computer is one of its own, made at Classic.
    ComputerOpponent selfPlayComputer{computerPlayer, window};
    for (const Case& c : cases) {
        computer.setStrength(c.strength);
        if (c.selfPlay) session.seat({&selfPlayComputer, &otherCopy, paceBetweenComputers, NextGameFirst::notTheLastToMove});
        // A new game for each case makes the computer search from the opening, the position the
        // expected depths hold for.
        session.startGame(false);
        ASSERT_TRUE(window.deliverAnswer(session)) << strengthName(c.strength);
        EXPECT_EQ(computerPlayer.searchDepth(), c.depth) << strengthName(c.strength) << (c.selfPlay ? " in self-play" : "");
    }
    // The session belongs to the fixture and outlives this function's locals, with
    // selfPlayComputer still seated in it.
    session.destroyField();  // before selfPlayComputer goes
}

// Each move of an answer is replayed in a task of its own, after its pause on
// the window's timers: the window goes on between them.
TEST_F(SessionFlow, AnAnswerIsReplayedMoveByMoveWithItsPauses)
{
    Answer turnWithKicks;
    // With the ball placed on (11, 22), the steps lead over (11, 21) and (11, 20) to (12, 20), and
    // the kicks go on to (12, 14) and (12, 8), all inside the field.
    turnWithKicks.steps = {up, up, right};
    turnWithKicks.penalty = {{up, 6}, {up, 6}};
    Answer blocked;
    blocked.doPen = 1;
    struct Case {
        const char* name;
        Answer answer;
        bool selfPlay;
        std::size_t moves;
        std::vector<std::chrono::milliseconds> pauses;
        bool kickDue;
    };
    // The expected pauses are 200ms before a step and 600ms before a kick, none before the first
    // move. The last two cases differ only in doPen: both move nothing and give the turn back, but
    // the blocked one leaves the user a kick to take.
    const Case cases[] = {
        {"turn with kicks", turnWithKicks, false, 5, {200ms, 200ms, 600ms, 600ms}, false},
        {"self-play, no pauses", turnWithKicks, true, 5, {}, false},
        {"blocked", blocked, false, 0, {}, true},
        {"no moves", Answer{}, false, 0, {}, false},
    };
    for (const Case& c : cases) {
        SessionFixture f;
        if (c.selfPlay) f.localComputerToMoveInSelfPlay();
        else f.computerToMove();
        f.placeBall({11, 22});
        f.scripted.play(c.answer);
        EXPECT_TRUE(f.window.moves.empty()) << c.name << ": nothing is replayed before the loop runs";
        // This runs exactly as many tasks as there are moves. What the answer still has queued is
        // run by the loop after it, and the count checked again below shows that it adds no move.
        for (std::size_t taken = 0; taken < c.moves; ++taken) {
            ASSERT_TRUE(f.window.deliverOne(f.session)) << c.name;
            EXPECT_EQ(f.window.moves.size(), taken + 1) << c.name << ": one move a task";
        }
        while (f.window.pendingTasks() > 0) ASSERT_TRUE(f.window.deliverOne(f.session)) << c.name;
        EXPECT_EQ(f.window.moves.size(), c.moves) << c.name;
        EXPECT_EQ(f.window.pauses(), c.pauses) << c.name;
        EXPECT_EQ(f.session.penaltyPending(), c.kickDue) << c.name;
        if (!c.selfPlay) {
            EXPECT_FALSE(f.session.awaitingOpponent()) << c.name;
        }
    }
}

// A replayed answer carries whatever the partner sent: values that only look
// legal once cut down to 16 bits, or that overflow on the way, move nothing.
TEST_F(SessionFlow, AReplayedMoveOutOfRangeMovesNothing)
{
    struct Case {
        const char* name;
        std::vector<Direction> steps;
        std::vector<Kick> kicks;
    };
    // Cut down to 16 bits, 65542 becomes 6 and 65536 + up becomes 1, so both would turn into a
    // legal kick from (11, 15) to (11, 9). Directions run from 0 to 8, which makes 9 the first one
    // beyond.
    const Case cases[] = {
        {"kick of length 65536 + 6", {}, {{up, 65542}}},
        {"kick in direction 65536 + up", {}, {{65536 + up, 6}}},
        {"kick of length -1", {}, {{up, -1}}},
        {"kick of the greatest length", {}, {{up, INT32_MAX}}},
        {"kick in the least direction", {}, {{INT32_MIN, 6}}},
        {"steps at the limits", {INT32_MIN, INT32_MAX, -1}, {}},
        {"steps just outside", {9, 4 - 6}, {}},
    };
    for (const Case& c : cases) {
        SessionFixture f;
        f.computerToMove();
        Answer answer;
        answer.steps = c.steps;
        answer.penalty = c.kicks;
        f.scripted.play(answer);
        ASSERT_TRUE(f.window.deliverAnswer(f.session)) << c.name;
        // A refused move leaves no trace in any of the three places: the ball, the history and the
        // window's drawing.
        EXPECT_EQ(f.ball(), (FieldPoint{kickOffX, kickOffY})) << c.name;
        EXPECT_EQ(f.field().movesMade(), 0u) << c.name;
        EXPECT_TRUE(f.window.moves.empty()) << c.name;
    }
}

TEST_F(SessionFlow, AGoalEndsTheGameAtOnceWhoeverMovesAndWhicheverStepItIs)
{
    struct Case {
        const char* name;
        bool byComputer;
        std::vector<FieldPoint> path;  // from the placed ball, the last one in a goal
        bool userScored;
    };
    // The goal decides who scored, not the side that moved: the top goal, at y = 0, counts for the
    // user and the bottom one, at y = 30, for the computer. So the computer's step from (12, 1) to
    // (12, 0) is a goal for the user. Every path is shorter than three steps, so that the goal and
    // not a full turn ends it.
    const Case cases[] = {
        {"user, first step, top goal", false, {{11, 1}, {11, 0}}, true},
        {"user, second step, top goal", false, {{12, 2}, {11, 1}, {10, 0}}, true},
        {"user, first step, own goal", false, {{9, 29}, {9, 30}}, false},
        {"computer, first step, bottom goal", true, {{13, 29}, {13, 30}}, false},
        {"computer, second step, own goal", true, {{11, 2}, {12, 1}, {12, 0}}, true},
    };
    for (const Case& c : cases) {
        for (const bool again : {false, true}) {
            SessionFixture f;
            f.window.playAgain = again;
            f.seatScripted();
            if (c.byComputer) f.computerToMove();
            else f.session.startGame(true);
            f.placeBall(c.path[0]);
            if (c.byComputer) {
                Answer answer;
                // The path's points become the directions between neighbours: (13, 29) to (13, 30)
                // is (0, 1), which is down.
                for (std::size_t i = 1; i < c.path.size(); ++i)
                    answer.steps.push_back(directionOf(c.path[i].x - c.path[i - 1].x, c.path[i].y - c.path[i - 1].y));
                f.scripted.play(answer);
                // One task for each move stops right after the goal and leaves the rest of the
                // answer queued, which the check on the new game below relies on.
                for (std::size_t i = 1; i < c.path.size(); ++i) ASSERT_TRUE(f.window.deliverOne(f.session));
            } else {
                for (std::size_t i = 1; i < c.path.size(); ++i) f.click(c.path[i]);
            }
            EXPECT_EQ(f.window.goalQuestions, std::vector<bool>{c.userScored}) << c.name;
            EXPECT_EQ(f.window.moves.size(), c.path.size() - 1) << c.name << ": the goal is drawn before the question";
            if (again) {
                EXPECT_EQ(f.window.closes, 0) << c.name;
                EXPECT_EQ(f.window.announcements.size(), 2u) << c.name << ": a new game";
                EXPECT_EQ((std::pair{f.window.emptyFields, f.window.reveals}), (std::pair{1, 1})) << c.name;
                // The old answer's end, still on its way, must not act on the new game.
                while (f.window.pendingTasks() > 0) ASSERT_TRUE(f.window.deliverOne(f.session));
                // The test does not settle who opens the second game, so the expected turn is read
                // from the Field.
                EXPECT_EQ(f.session.awaitingOpponent(), !f.field().localFirst) << c.name;
                EXPECT_EQ(f.field().movesMade(), 0u) << c.name;
            } else {
                EXPECT_EQ(f.window.closes, 1) << c.name;
                EXPECT_EQ(f.window.announcements.size(), 1u) << c.name;
            }
            // Aims are cleared for the user's kicks, and these games have none.
            EXPECT_TRUE(f.window.aimsCleared.empty()) << c.name;
        }
    }
}

TEST_F(SessionFlow, ABlockedComputerPutsTheUserIntoTheKickStateUntilAKickLandsOnAFreshPoint)
{
    computerToMove();
    Answer blocked;
    blocked.doPen = 1;
    scripted.play(blocked);
    ASSERT_TRUE(window.deliverAnswer(session));
    EXPECT_TRUE(session.penaltyPending());
    EXPECT_FALSE(session.awaitingOpponent());

    // While a kick is due, a click on a neighbouring point must not pass as a step.
    click({11, 14});
    EXPECT_EQ(ball(), (FieldPoint{11, 15})) << "a step is no kick";
    // Marked as entered beforehand, (11, 9) makes the first kick land on a used point, so the same
    // side has to kick again from there.
    field().visited[pointIndexOf(11, 9)] = 1;
    click({11, 9});
    EXPECT_EQ(ball(), (FieldPoint{11, 9}));
    EXPECT_TRUE(session.penaltyPending()) << "a kick onto an entered point is taken again";
    EXPECT_FALSE(session.awaitingOpponent());
    // Six columns right and six rows up from (11, 9): a diagonal kick of length 6.
    click({17, 3});
    EXPECT_FALSE(session.penaltyPending());
    EXPECT_TRUE(session.awaitingOpponent()) << "a fresh landing hands over to the computer";
    // One entry for each kick, from its start to its landing; the refused click at (11, 14) adds
    // none.
    const std::vector<std::pair<FieldPoint, FieldPoint>> cleared = {{{11, 15}, {11, 9}}, {{11, 9}, {17, 3}}};
    EXPECT_EQ(window.aimsCleared, cleared);
    ASSERT_EQ(window.moves.size(), 2u);
    EXPECT_EQ(window.moves[1].to, (FieldPoint{17, 3}));
    // The first request came when the computer got the turn, before it said it was blocked; the
    // second follows the kick that landed on a fresh point.
    ASSERT_EQ(scripted.asked.size(), 2u);
    EXPECT_FALSE(scripted.asked[1].kicks) << "the computer's next turn is an ordinary one";
    EXPECT_EQ(scripted.asked[1].last.penalty.size(), 2u) << "it hears both kicks";
}

TEST_F(SessionFlow, TakeBacksStayWithinTheUsersTurn)
{
    session.startGame(false);
    ASSERT_TRUE(window.deliverAnswer(session));
    const FieldPoint start = ball();
    session.undoLastStep();
    EXPECT_EQ(ball(), start) << "the computer's step is not the user's to take back";
    // A sideways step towards the middle column keeps off the side borders wherever the computer's
    // turn ended: from x = 8 it goes to 9, from 11 or more one to the left.
    const FieldPoint next{start.x + (start.x < 11 ? 1 : -1), start.y};
    click(next);
    ASSERT_EQ(ball(), next);
    session.undoLastStep();
    EXPECT_EQ(ball(), start);
    // The computer's three steps remain, so the take-back removed the user's step alone.
    EXPECT_EQ(field().movesMade(), 3u);
}

TEST_F(SessionFlow, EveryGameStartsWithoutAPendingKick)
{
    computerToMove();  // and it is blocked
    Answer blocked;
    blocked.doPen = 1;
    scripted.play(blocked);
    ASSERT_TRUE(window.deliverAnswer(session));
    ASSERT_TRUE(session.penaltyPending());
    // The kick is still owed when the new game is laid out. If that state were carried over, the
    // first click of the new game would be taken for a kick and an ordinary step refused.
    session.startGame(true);
    EXPECT_FALSE(session.penaltyPending());
}

TEST_F(SessionFlow, AGameLaidOutDuringASearchStopsItAndIgnoresWhatItPosted)
{
    session.startGame(false);
    // The first game's search is still in hand here, and this second game gives the user the first
    // turn.
    session.startGame(true);
    EXPECT_FALSE(computerPlayer.stop()) << "the search has been stopped already";
    while (window.pendingTasks() > 0) ASSERT_TRUE(window.deliverOne(session));
    // Whatever the stopped search had posted has run by now. Replayed on the new game, it would
    // have moved the ball or changed whose turn it is.
    EXPECT_FALSE(session.awaitingOpponent());
    EXPECT_EQ(field().movesMade(), 0u);
    click({11, 14});
    EXPECT_EQ(ball(), (FieldPoint{11, 14}));
}

// destroyField waits for a search in hand, and what the search handed over
// moves nothing once the Field is gone.
TEST(SessionShutdown, DuringASearchWaitsForItAndNothingIsReplayed)
{
    SessionFixture f;
    SessionTestWindow& window = f.window;
    GameSession& session = f.session;
    session.startGame(false);
    session.destroyField();
    // Tasks that the search posted may still be queued; the loop below runs them with no Field
    // left.
    EXPECT_EQ(session.field(), nullptr);
    while (window.pendingTasks() > 0) ASSERT_TRUE(window.deliverOne(session));
    EXPECT_TRUE(window.moves.empty());
}

TEST_F(SessionFlow, ThePersonPlaysOnceAGameIsLaidOutAndNotInSelfPlay)
{
    EXPECT_TRUE(session.noGameYet());
    EXPECT_FALSE(session.personToMove()) << "before the first game";
    session.startGame(true);
    EXPECT_EQ(session.opponentKind(), OpponentKind::computer);
    EXPECT_TRUE(session.personToMove());
    EXPECT_FALSE(session.noGameYet());

    // A second fixture is needed because the first already has a game, and noGameYet has to be
    // seen before one is laid out.
    SessionFixture other;
    other.seatSelfPlay();
    EXPECT_FALSE(other.session.personPlays());
    EXPECT_EQ(other.session.opponentKind(), OpponentKind::otherCopy) << "whom this copy's words name";
    EXPECT_TRUE(other.session.noGameYet()) << "until the init command lays the first game out";
    // In self-play, true gives the first turn to the user's side, which the other copy plays, so
    // it is asked at once.
    other.session.startGame(true);
    EXPECT_FALSE(other.session.noGameYet());
    EXPECT_FALSE(other.session.personToMove()) << "the other copy plays the user's side";
    EXPECT_EQ(other.otherCopy.asked.size(), 1u) << "and is asked for its turn";
}

// In self-play, the local computer's answer that scores, handed over for its replay.
void postALocalGoal(SessionFixture& f)
{
    f.localComputerToMoveInSelfPlay();
    // One step down from (11, 29) is (11, 30), in the bottom goal. The answer is only posted here:
    // the caller has to run the window's tasks to see the goal.
    f.placeBall({11, 29});
    Answer goal;
    goal.steps = {down};
    f.scripted.play(goal);
}

// The window goes on during self-play's pauses; what the other copy sends meanwhile
// is held for the next game, so that nothing of it acts on the game that has ended,
// and the local computer is asked for its turn only after its pause.
TEST_F(SessionFlow, InSelfPlayWhatArrivesDuringAPauseWaitsForItsEnd)
{
    // Set before the goal is replayed, so that the pause after it stays open while the other
    // copy's turn arrives.
    window.holdPauses = true;
    postALocalGoal(*this);
    Answer nextGamesTurn;
    nextGamesTurn.steps = {up, up, up};
    // This turn belongs to the next game, yet it comes in while the one that ended is still on the
    // field.
    otherCopy.play(nextGamesTurn);
    while (window.pendingTasks() > 0) ASSERT_TRUE(window.deliverOne(session));
    EXPECT_EQ(window.pauses(), std::vector{500ms}) << "the goal's pause runs, nothing else has happened";
    EXPECT_EQ(window.emptyFields, 0) << "the next game waits for the pause";
    EXPECT_EQ(window.moves.size(), 1u);
    ASSERT_EQ(otherCopy.gameOvers.size(), 1u);
    EXPECT_EQ(otherCopy.gameOvers[0].last.steps, std::vector<Direction>{down}) << "the other copy hears the goal";

    window.runPauses();
    EXPECT_EQ(window.emptyFields, 1);
    while (window.pendingTasks() > 0) ASSERT_TRUE(window.deliverOne(session));
    // The goal and the three steps held back make four moves; from the kick-off at (11, 15), three
    // steps up end on (11, 12).
    EXPECT_EQ(window.moves.size(), 4u) << "the other copy's turn is replayed on the new game";
    EXPECT_EQ(ball(), (FieldPoint{11, 12}));
    EXPECT_EQ(window.pauses(), (std::vector{500ms, 100ms}));
    // The 100ms pause is still held at this point, so the count is taken before the local computer
    // may be asked.
    const std::size_t asked = scripted.asked.size();
    window.runPauses();
    EXPECT_EQ(scripted.asked.size(), asked + 1) << "the local computer is asked after its pause";
    EXPECT_TRUE(session.awaitingOpponent());
}

TEST_F(SessionFlow, InSelfPlayAGoalLaysOutTheNextGameWithoutAQuestion)
{
    postALocalGoal(*this);
    while (window.pendingTasks() > 0) ASSERT_TRUE(window.deliverOne(session));
    EXPECT_TRUE(window.goalQuestions.empty());
    // Without holdPauses the pause is recorded but does not stop the loop above, so the next game
    // is laid out already.
    EXPECT_EQ(window.pauses(), std::vector{500ms});
    EXPECT_EQ((std::pair{window.emptyFields, window.wholeFieldShows}), (std::pair{1, 1}));
    EXPECT_EQ(ball(), (FieldPoint{11, 15}));
    // The local computer scored in the bottom goal, so the user's side conceded. The other copy
    // plays that side, which is why its turn can follow straight away.
    EXPECT_TRUE(field().localFirst) << "the side that conceded opens the next game";

    Answer otherCopysTurn;
    otherCopysTurn.steps = {up, up, up};
    otherCopy.play(otherCopysTurn);
    ASSERT_TRUE(window.deliverAnswer(session));
    EXPECT_EQ(window.pauses().back(), 100ms);
    EXPECT_TRUE(session.awaitingOpponent()) << "the local computer answers next";
}

// The ball on (11, 12) with every neighbour entered: the side to move is blocked,
// and a kick of six up lands on a fresh point.
void blockTheBall(SessionFixture& f)
{
    f.placeBall({11, 12});
    // Marking the points is enough, since a step onto an entered point is refused. The loop also
    // passes 4, the ball's own point, which is no step. A kick of six up lands on (11, 6), outside
    // the marked block.
    for (Direction d = 0; d < 9; ++d) f.field().visited[pointIndexOf(11 + dxOf(d), 12 + dyOf(d))] = 1;
}

Answer doPen()
{
    // With doPen set and no moves, the answer says that its side is blocked and that the opponent
    // has to kick.
    Answer blocked;
    blocked.doPen = 1;
    return blocked;
}

TEST_F(SessionFlow, InSelfPlayTheOtherCopysBlockedComputerIsAnsweredWithKicks)
{
    // The real computer is seated here instead of the scripted one, because it has to plan the
    // kicks itself.
    session.seat({&computer, &otherCopy, paceBetweenComputers, NextGameFirst::notTheLastToMove});
    session.startGame(true);
    blockTheBall(*this);
    otherCopy.play(doPen());
    // Two answers are delivered in this test: this one carries the other copy's block, the next
    // one the local computer's kicks.
    ASSERT_TRUE(window.deliverAnswer(session));
    EXPECT_FALSE(session.penaltyPending()) << "there is no user to kick";
    EXPECT_TRUE(session.awaitingOpponent()) << "the local computer plans its kicks";
    ASSERT_TRUE(window.deliverAnswer(session));
    ASSERT_FALSE(window.moves.empty());
    EXPECT_EQ(window.moves.front().from, (FieldPoint{11, 12}));
    EXPECT_EQ(field().history.back().kind, EntryKind::KickPoint) << "the answer is kicks, not steps";
    EXPECT_FALSE(session.awaitingOpponent());
    // The first request came with the start of the game, the second after the kicks.
    ASSERT_EQ(otherCopy.asked.size(), 2u);
    EXPECT_FALSE(otherCopy.asked[1].last.penalty.empty()) << "the kicks go to the other copy";
}

TEST_F(SessionFlow, InSelfPlayTwoDoPensInARowLayOutTheNextGameWithTheFirstBlockedSideOpening)
{
    localComputerToMoveInSelfPlay();
    blockTheBall(*this);  // the local computer finds itself blocked
    scripted.play(doPen());
    while (window.pendingTasks() > 0) ASSERT_TRUE(window.deliverOne(session));
    EXPECT_FALSE(session.awaitingOpponent());
    // A single block does not end the game: the kicks pass to the other side, and the field is not
    // emptied yet.
    ASSERT_EQ(otherCopy.asked.size(), 1u);
    EXPECT_TRUE(otherCopy.asked[0].kicks) << "the other copy owes the kicks";
    EXPECT_EQ(otherCopy.asked[0].last, doPen()) << "and hears the block";
    EXPECT_EQ(window.emptyFields, 0);

    // Held from here on, so that the time between the second block and the next game can be looked
    // at.
    window.holdPauses = true;
    otherCopy.play(doPen());  // the other copy's computer cannot kick either
    while (window.pendingTasks() > 0) ASSERT_TRUE(window.deliverOne(session));
    EXPECT_EQ(window.emptyFields, 0) << "the next game waits for the pause";
    EXPECT_TRUE(otherCopy.gameOvers.at(0).byThisPlayer);
    window.runPauses();
    EXPECT_EQ(window.emptyFields, 1);
    EXPECT_EQ(ball(), (FieldPoint{11, 15}));
    EXPECT_FALSE(field().localFirst) << "the local computer, blocked first, opens the next game";
    EXPECT_TRUE(session.awaitingOpponent());
    // Just the pause at the end of the game is recorded; passing the first block on ran without
    // one.
    EXPECT_EQ(window.pauses(), (std::vector{500ms}));
}

TEST_F(SessionFlow, ChangingTheSittingStartsAtOnceTheFirstTimeAndAsksLater)
{
    // With the first side drawn, either may open. A change is ignored while the opponent moves, so
    // the test first lets the computer finish its turn whenever it got the opening.
    const Sitting computerSitting{&computer, nullptr, paceForAPerson, NextGameFirst::drawn};
    session.changeSitting(computerSitting);
    EXPECT_EQ(window.restartQuestions, 0);
    EXPECT_EQ(window.announcements.size(), 1u);
    EXPECT_FALSE(session.noGameYet());
    if (session.awaitingOpponent()) {
        ASSERT_TRUE(window.deliverAnswer(session));
    }
    window.restart = false;
    // The user declines the restart: the question is counted, but no further game is announced.
    session.changeSitting(computerSitting);
    EXPECT_EQ(window.restartQuestions, 1);
    EXPECT_EQ(window.announcements.size(), 1u);
    window.restart = true;
    session.changeSitting(computerSitting);
    EXPECT_EQ(window.announcements.size(), 2u);
    if (session.awaitingOpponent()) {
        ASSERT_TRUE(window.deliverAnswer(session));
    }
    computerToMove();
    session.changeSitting(computerSitting);
    EXPECT_EQ(window.restartQuestions, 2) << "ignored while the opponent moves";
    seatSelfPlay();
    // The other copy's side opens, so the session is not awaiting the local computer, and the
    // self-play seating alone accounts for the change being ignored.
    session.startGame(true);
    session.changeSitting(computerSitting);
    EXPECT_EQ(window.restartQuestions, 2) << "ignored in self-play";
}

} // namespace
