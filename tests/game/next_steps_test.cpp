// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/field.h"
#include "game/legal_turns.h"
#include "game/next_steps.h"
#include "tests/support/field_snapshot.h"
#include "tests/support/place_ball.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

void enter(Field& field, std::initializer_list<FieldPoint> points)
{
    for (const FieldPoint p : points) field.visited[pointIndexOf(p.x, p.y)] = 1;
}

TEST(NextSteps, EachRefusedStepSaysWhyAsTheRulesDecide)
{
    // The ball came down from (5, 4) to (5, 5), and a diagonal crosses the
    // square below left of it.
    Field field;
    placeBall(field, 5, 4);
    field.step(5, 5);
    field.crossedCells[cellIndexOf(4, 5, 5, 6)] = 1;
    struct Case {
        FieldPoint target;
        StepRefusal why;
    };
    const Case cases[] = {
        {{5, 6}, StepRefusal::none},
        {{6, 6}, StepRefusal::none},
        {{5, 4}, StepRefusal::alreadyEntered},
        {{4, 6}, StepRefusal::crossesDiagonal},
        {{5, 5}, StepRefusal::notNextToBall},
        {{5, 7}, StepRefusal::notNextToBall},
        {{9, 9}, StepRefusal::notNextToBall},
        {{INT_MIN, INT_MAX}, StepRefusal::notNextToBall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        EXPECT_EQ(whyStepRefused(field, c.target.x, c.target.y), c.why);
    }
    // Against the border, and into the goal mouth, which is not border.
    placeBall(field, 1, 1);
    for (const FieldPoint p : {FieldPoint{0, 1}, {0, 0}, {1, 0}, {2, 0}, {0, 2}})
        EXPECT_EQ(whyStepRefused(field, p.x, p.y), StepRefusal::onBorder) << p.x << "," << p.y;
    placeBall(field, 9, 1);
    EXPECT_EQ(whyStepRefused(field, 8, 0), StepRefusal::onBorder);
    EXPECT_EQ(whyStepRefused(field, 9, 0), StepRefusal::none) << "the goal mouth";
    placeBall(field, 13, 30);
    EXPECT_EQ(whyStepRefused(field, 13, 31), StepRefusal::onBorder) << "beyond the goal line";
}

// On the positions of random games, every point around the ball and a few far
// off: a step is refused for a reason exactly when the Field refuses it, and the
// targets are the points it takes.
TEST(NextSteps, TheReasonsAndTargetsAgreeWithTheFieldOnRandomGames)
{
    std::mt19937 random(20270104);
    for (int game = 0; game < 40; ++game) {
        Field field;
        for (int move = 0; move < 120 && !field.ballInGoal(); ++move) {
            const std::vector<FieldPoint> targets = stepTargets(field);
            const FieldSnapshot before(field);
            std::vector<FieldPoint> taken;
            for (std::int32_t dy = -2; dy <= 2; ++dy)
                for (std::int32_t dx = -2; dx <= 2; ++dx) {
                    const FieldPoint p{field.x + dx, field.y + dy};
                    Field copy;
                    copy.copyPositionFrom(field);
                    const bool steps = copy.step(p.x, p.y) != stepRefused;
                    EXPECT_EQ(whyStepRefused(field, p.x, p.y) == StepRefusal::none, steps) << p.x << "," << p.y;
                    if (steps) taken.push_back(p);
                }
            EXPECT_EQ(targets.size(), taken.size());
            for (const FieldPoint p : taken) EXPECT_NE(std::find(targets.begin(), targets.end(), p), targets.end());
            EXPECT_TRUE(FieldSnapshot(field) == before) << "only read";
            if (targets.empty()) break;
            const FieldPoint next = targets[random() % targets.size()];
            field.step(next.x, next.y);
        }
    }
}

TEST(NextSteps, ADeadEndIsWhereNoWayFinishesTheTurnAndNoGoalIsReached)
{
    Field field;
    // In the corner: one step left free, to (2, 2), and nothing beyond it.
    placeBall(field, 1, 1);
    enter(field, {{2, 1}, {1, 2}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}});
    EXPECT_TRUE(turnCanBeFinished(field, 1));
    EXPECT_FALSE(turnCanBeFinished(field, 2));
    EXPECT_FALSE(turnCanBeFinished(field, 3));
    enter(field, {{2, 2}});
    EXPECT_FALSE(turnCanBeFinished(field, 1));
    EXPECT_TRUE(turnCanBeFinished(field, 0)) << "a turn complete is finished";

    // A step into the goal mouth ends the turn, however many steps were left.
    Field nearGoal;
    placeBall(nearGoal, 11, 1);
    enter(nearGoal, {{10, 1}, {12, 1}, {10, 2}, {11, 2}, {12, 2}, {10, 0}, {12, 0}});
    EXPECT_TRUE(turnCanBeFinished(nearGoal, 3));
    enter(nearGoal, {{11, 0}});
    EXPECT_FALSE(turnCanBeFinished(nearGoal, 3));

    // Its own path blocks a way: from (1, 1) with (2, 2) and (1, 2) free, the
    // way (1, 2), (2, 2) may not come back to (1, 1), nor cross (1, 2)-(2, 1).
    Field ownPath;
    placeBall(ownPath, 1, 1);
    enter(ownPath, {{2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}});
    EXPECT_TRUE(turnCanBeFinished(ownPath, 2));
    EXPECT_FALSE(turnCanBeFinished(ownPath, 3));
}

// Far from the goals a turn can be finished exactly when a legal turn is listed.
TEST(NextSteps, AtTheStartOfATurnAFinishIsALegalTurn)
{
    std::mt19937 random(20270105);
    for (int game = 0; game < 60; ++game) {
        Field field;
        for (int move = 0; move < 400 && !field.ballInGoal(); ++move) {
            if (field.y > 4 && field.y < fieldRows - 5) {
                EXPECT_EQ(turnCanBeFinished(field, 3), !listLegalTurns(field).empty()) << field.x << "," << field.y;
            }
            const std::vector<FieldPoint> targets = stepTargets(field);
            if (targets.empty()) break;
            const FieldPoint next = targets[random() % targets.size()];
            field.step(next.x, next.y);
        }
    }
}

} // namespace
