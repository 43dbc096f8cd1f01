// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/field.h"
#include "tests/support/field_snapshot.h"
#include "tests/support/place_ball.h"

#include <gtest/gtest.h>

namespace {

// Checks how steps, penalty kicks and their take-backs change a Field. A refused move answers 0. A
// step answers 2 when it completes the user's turn and otherwise 1, while a kick answers 1 on a
// fresh landing point and -1 on an entered one. Applied moves leave entries in the history, and
// the take-backs have to restore marks, score and ball from there. Several tests therefore save a
// FieldSnapshot first and expect an equal one once the move is taken back.
TEST(Step, AppliesOrRefuses)
{
    Field field;
    EXPECT_EQ(field.step(11, 15), 0) << "own point";
    EXPECT_EQ(field.step(13, 15), 0) << "too far";
    EXPECT_EQ(field.step(12, 14), 1);
    EXPECT_EQ(field.score, pointWeight(14 * 23 + 12));
    EXPECT_EQ(field.step(11, 13), 1);
    EXPECT_EQ(field.step(12, 13), 2);
    const FieldSnapshot before(field);
    // (11, 14) has not been entered, so the square already crossed by the second step is the one
    // reason to refuse.
    EXPECT_EQ(field.step(11, 14), 0) << "crosses the diagonal (12,14)-(11,13)";
    field.undo(false);
    EXPECT_EQ(field.step(12, 14), 0) << "entered before";
    // Repeating the third step after its take-back must give the very state saved above, history
    // included.
    field.step(12, 13);
    EXPECT_EQ(FieldSnapshot(field), before);
}

TEST(Step, RefusesFarAwayCoordinatesWithoutTouchingTheField)
{
    Field field;
    const FieldSnapshot before(field);
    // The last target overflows if the ball's x is subtracted from it in 32 bits: -2147483647 - 11
    // lies below the least value. The others lead to indices far outside the arrays.
    const std::int32_t targets[][2] = {{-5, -5}, {100000, 3}, {11, -2000000000}, {2147483647, 15}, {-2147483647, 14}};
    for (const auto& t : targets) {
        EXPECT_EQ(field.step(t[0], t[1]), 0);
        EXPECT_EQ(field.penaltyKick(t[0], t[1]), 0);
        EXPECT_FALSE(field.isPenaltyTarget(t[0], t[1]));
    }
    EXPECT_EQ(FieldSnapshot(field), before);
}

TEST(Step, WallsAndGoalLinesAreNeverEntered)
{
    Field field;
    placeBall(field, 1, 1);
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}) EXPECT_EQ(field.step(x, y), 0);
    placeBall(field, 11, 1);
    // Entering a goal does not keep the Field from taking further steps: the run goes on along the
    // mouth, and ending the game is left to the caller.
    EXPECT_EQ(field.step(11, 0), 1);
    EXPECT_TRUE(field.ballInGoal());
    EXPECT_EQ(field.step(11, -1), 0) << "the wall row behind the goal";
    EXPECT_EQ(field.step(12, 0), 1) << "along the goal mouth";
}

TEST(TurnArithmetic, ThirdStepOfTheUsersTurnReturnsTwo)
{
    // A zigzag up the field keeps every step legal.
    const std::int32_t path[][2] = {{11, 14}, {12, 13}, {12, 12}, {11, 11}, {11, 10}, {12, 9}, {12, 8}, {11, 7}, {11, 6}};
    struct Case { bool localFirst; std::vector<std::int32_t> results; };
    // The 2 falls where the phase plus the steps made is 3 modulo 6. With phase 0 these are steps
    // 3 and 9. With phase 3 the opponent's three steps come first and answer 1, then step 6 gives
    // 3 + 6 = 9, which is 3 modulo 6.
    const Case cases[] = {{true, {1, 1, 2, 1, 1, 1, 1, 1, 2}}, {false, {1, 1, 1, 1, 1, 2, 1, 1, 1}}};
    for (const auto& c : cases) {
        Field field;
        field.newGame(c.localFirst);
        for (std::size_t i = 0; i < c.results.size(); ++i)
            EXPECT_EQ(field.step(path[i][0], path[i][1]), c.results[i]) << "step " << i + 1 << " localFirst " << c.localFirst;
    }
}

// An opponent gone in the middle of its turn hands the turn back: the user's
// side then has a whole turn of three steps, and cannot take back beyond it.
TEST(TurnArithmetic, BeginUserTurnGivesAWholeTurnFromAnyPointOfTheCycle)
{
    // Every point lies one row above the last, so no point or square is met twice. The last round
    // starts at index 5 and uses the path up to index 7.
    const std::int32_t path[][2] = {{11, 14}, {12, 13}, {12, 12}, {11, 11}, {11, 10}, {12, 9}, {12, 8}, {11, 7}, {11, 6}};
    for (bool localFirst : {true, false}) {
        // 0 to 5 steps cover the whole cycle of two turns, so the call is tried at the start of
        // and inside either side's turn.
        for (std::size_t before = 0; before < 6; ++before) {
            Field field;
            field.newGame(localFirst);
            for (std::size_t i = 0; i < before; ++i) field.step(path[i][0], path[i][1]);
            field.beginUserTurn();
            EXPECT_FALSE(field.undo(true)) << before << " steps before, localFirst " << localFirst;
            EXPECT_EQ(field.step(path[before][0], path[before][1]), 1);
            EXPECT_EQ(field.step(path[before + 1][0], path[before + 1][1]), 1);
            EXPECT_EQ(field.step(path[before + 2][0], path[before + 2][1]), 2) << before << " steps before, localFirst " << localFirst;
        }
    }
}

TEST(Undo, WithinTurnStopsAtTheTurnsStart)
{
    for (bool localFirst : {true, false}) {
        Field field;
        field.newGame(localFirst);
        EXPECT_FALSE(field.undo(false)) << "nothing to take back";
        EXPECT_FALSE(field.undo(true));
        field.step(12, 14);
        EXPECT_TRUE(field.undo(true));
        EXPECT_FALSE(field.undo(true));
        field.step(12, 14);
        field.step(12, 13);
        field.step(12, 12);
        field.step(11, 11);
        // Four steps stand, so one belongs to the second turn. Taking it back leaves the ball at
        // the boundary, where undo(true) refuses while undo(false) goes on from (12, 12) to (12,
        // 13).
        EXPECT_TRUE(field.undo(true));
        EXPECT_FALSE(field.undo(true)) << "a step of the previous turn";
        EXPECT_TRUE(field.undo(false)) << "the search crosses turn boundaries";
        EXPECT_EQ(field.x, 12);
        EXPECT_EQ(field.y, 13);
    }
}

TEST(PenaltyTarget, StraightLinesOfSixOrIntoAGoal)
{
    struct Case { std::int32_t bx, by, tx, ty; bool legal; };
    // A target is legal on a straight or diagonal line of exactly six that ends inside the border,
    // or of one to six that ends in a goal mouth. So (7, 2) to (9, 0), a diagonal of two, is
    // legal, while (14, 24) to (20, 30) has the right length but ends on the wall.
    const Case cases[] = {
        {11, 3, 11, 0, true},   // straight into the top goal, length 3
        {11, 3, 12, 0, false},  // not straight
        {11, 3, 11, 9, true},   // length 6
        {11, 3, 11, 8, false},  // length 5 outside the goal mouths
        {5, 10, 11, 10, true},
        {5, 10, -1, 10, false}, // outside the field
        {5, 10, 11, 16, true},  // diagonal of six
        {5, 10, 11, 15, false}, // not a line
        {3, 10, 3, 4, true},
        {6, 10, 0, 10, false},  // on the side line
        {12, 6, 12, 0, true},   // goal mouth exactly six away
        {12, 7, 12, 0, false},  // seven away
        {7, 2, 9, 0, true},     // diagonal into the post
        {11, 24, 11, 30, true},
        {14, 24, 20, 30, false},// on the goal line outside the mouth
        {11, 3, 11, 3, false},  // the ball's own point
        {11, 0, 11, 0, false},  // the ball's own point in a goal mouth: a kick of length 0
        {10, 0, 11, 0, true},   // along the goal mouth
    };
    for (const auto& c : cases) {
        Field field;
        placeBall(field, c.bx, c.by);
        EXPECT_EQ(field.isPenaltyTarget(c.tx, c.ty), c.legal) << c.bx << "," << c.by << " -> " << c.tx << "," << c.ty;
    }
}

TEST(PenaltyKick, OverSixFreshPointsAndBack)
{
    Field field;
    field.step(12, 14);
    const FieldSnapshot before(field);
    ASSERT_EQ(field.penaltyKick(6, 8), 1);
    EXPECT_EQ(field.x, 6);
    EXPECT_EQ(field.y, 8);
    // A kick adds one entry for each point of its path. The entry it starts from becomes
    // KickStart, which marks where the kick began.
    ASSERT_EQ(field.history.size(), before.history.size() + 6);
    EXPECT_EQ(field.history[before.history.size() - 1].kind, EntryKind::KickStart);
    std::int32_t expectedScore = before.score;
    // For i = 1 this looks at (11, 13) and at the square and segment leading there from (12, 14);
    // i = 6 is the landing point (6, 8). The segment is read from its near end in direction 0,
    // up-left.
    for (std::int32_t i = 1; i <= 6; ++i) {
        EXPECT_EQ(field.history[before.history.size() - 1 + i].kind, EntryKind::KickPoint);
        EXPECT_EQ(field.visited[pointIndexOf(12 - i, 14 - i)], 1);
        EXPECT_EQ(field.crossedCells[cellIndexOf(13 - i, 15 - i, 12 - i, 14 - i)], 1);
        EXPECT_EQ(field.edges[edgeIndexOf(13 - i, 15 - i, 0)], 1);
        // The points passed on the way count towards the score just like the landing point.
        expectedScore += pointWeight((14 - i) * 23 + 12 - i);
    }
    EXPECT_EQ(field.score, expectedScore);
    EXPECT_TRUE(field.undoPenaltyKick());
    EXPECT_EQ(FieldSnapshot(field), before);
    EXPECT_FALSE(field.undoPenaltyKick()) << "the last entry is a step";
}

TEST(PenaltyKick, OnAnEnteredPointStillMarksThePath)
{
    Field field;
    field.visited[pointIndexOf(11, 9)] = 1; // as if entered earlier
    const FieldSnapshot before(field);
    EXPECT_EQ(field.penaltyKick(11, 9), -1);
    // Five points lie between (11, 15) and (11, 9), but six segments join them, so the second loop
    // runs one further.
    for (std::int32_t y = 10; y <= 14; ++y) EXPECT_EQ(field.visited[pointIndexOf(11, y)], 1) << y;
    for (std::int32_t y = 10; y <= 15; ++y) EXPECT_EQ(field.edges[edgeIndexOf(11, y, 1)], 1) << y;
    // -1 records that the kick did not mark this point itself, so the take-back must leave the
    // earlier mark alone.
    EXPECT_EQ(field.history.back().pointIndex, -1);
    EXPECT_TRUE(field.undoPenaltyKick());
    EXPECT_EQ(FieldSnapshot(field), before);
}

TEST(PenaltyKick, AlongDrawnSegmentsLeavesThemDrawnWhenTakenBack)
{
    Field field;
    // Nine steps make three whole turns: up the column x = 11, back down beside it and round to
    // (11, 16), just below the kick-off. Some of them end a turn and answer 2, hence the test
    // against 0.
    for (auto [x, y] : {std::pair{11, 14}, {11, 13}, {11, 12}}) ASSERT_NE(field.step(x, y), 0);
    for (auto [x, y] : {std::pair{12, 11}, {12, 12}, {12, 13}}) ASSERT_NE(field.step(x, y), 0);
    for (auto [x, y] : {std::pair{12, 14}, {12, 15}, {11, 16}}) ASSERT_NE(field.step(x, y), 0);
    // From (11, 16) up: the segments (11,15)-(11,14)-(11,13)-(11,12) are drawn already.
    const FieldSnapshot before(field);
    ASSERT_EQ(field.penaltyKick(11, 10), 1);
    // The kick's first entry stands at the old size of the history. An entry names a segment only
    // if the kick drew it; -1 stands for one that was there before.
    const std::size_t first = before.history.size();
    EXPECT_EQ(field.history[first].edgeIndex, edgeIndexOf(11, 16, 1)) << "fresh segment (11,16)-(11,15)";
    EXPECT_EQ(field.history[first].pointIndex, -1) << "(11,15) was entered";
    EXPECT_EQ(field.history[first + 1].edgeIndex, -1);
    EXPECT_EQ(field.history[first + 2].edgeIndex, -1);
    EXPECT_EQ(field.history[first + 3].edgeIndex, -1);
    EXPECT_TRUE(field.undoPenaltyKick());
    EXPECT_EQ(FieldSnapshot(field), before);
    // (11, 14)-(11, 13) was drawn by the second step and has to outlive the kick that ran over it.
    EXPECT_EQ(field.edges[edgeIndexOf(11, 14, 1)], 1);
}

// A kick marks the entry it starts from; taking it back gives that entry its own
// kind again, whatever came before it, so that the next take-back stops where it should.
TEST(PenaltyKick, TakenBackRestoresTheKindOfTheEntryItStartedFrom)
{
    struct Case {
        const char* name;
        bool stepBetween;  // a step between the first kick and the second
        EntryKind startKind;
    };
    const Case cases[] = {{"a kick after a step after a kick", true, EntryKind::Step},
                          {"a kick after a kick", false, EntryKind::KickPoint}};
    for (const Case& c : cases) {
        Field field;
        ASSERT_EQ(field.penaltyKick(11, 9), 1) << c.name;
        if (c.stepBetween) {
            ASSERT_NE(field.step(11, 8), 0) << c.name;
        }
        const FieldSnapshot before(field);
        // This goes from (11, 8) to (11, 2) or from (11, 9) to (11, 3), in both cases six up onto
        // a fresh point.
        ASSERT_EQ(field.penaltyKick(field.x, field.y - 6), 1) << c.name;
        EXPECT_TRUE(field.undoPenaltyKick()) << c.name;
        EXPECT_EQ(FieldSnapshot(field), before) << c.name;
        EXPECT_EQ(field.history.back().kind, c.startKind) << c.name;
        // Without the step between, the last entry is the first kick's KickPoint again, so that
        // kick can be taken back as well. A Step in its place refuses.
        EXPECT_EQ(field.undoPenaltyKick(), !c.stepBetween) << c.name << ": only a kick is taken back";
    }
}

TEST(PenaltyKick, IntoEitherGoalLeavesTheBallThere)
{
    struct Case { std::int32_t bx, by, tx, ty, length; };
    // Kicks into a goal may be shorter than six, and the history grows by their length. (7, 24) to
    // (13, 30) is a diagonal of six to the right end of the mouth.
    const Case cases[] = {{11, 3, 11, 0, 3}, {10, 27, 10, 30, 3}, {7, 24, 13, 30, 6}};
    for (const auto& c : cases) {
        Field field;
        placeBall(field, c.bx, c.by);
        const std::size_t before = field.history.size();
        EXPECT_EQ(field.penaltyKick(c.tx, c.ty), 1);
        EXPECT_TRUE(field.ballInGoal());
        EXPECT_EQ(field.history.size(), before + c.length);
        EXPECT_TRUE(field.undoPenaltyKick());
        EXPECT_EQ(field.history.front().kind, EntryKind::Step) << "a kick from the start entry";
    }
}

} // namespace
