// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/answer_check.h"
#include "game/field.h"
#include "tests/support/place_ball.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// Directions count the nine points around the ball row by row from 0 to 8, with 4 as the ball's
// own point. y grows downwards, so up takes (11, 12) to (11, 11).
constexpr Direction up = 1, left = 3, down = 7;

// Leaves the new game as it is. It exists because each case calls its position, and calling an
// empty std::function would throw.
void kickOff(Field&) {}

// From the kick-off, three steps up leave the ball on (11, 12) with every
// neighbour entered: the side that moves next is blocked there.
void blockedAfterThreeUp(Field& field)
{
    // Seven points are enough: the eighth neighbour, (11, 13), is entered by the second step up.
    // Marking it or (11, 12) here would make the three steps themselves illegal.
    for (const auto& [x, y] : {std::pair{10, 11}, {11, 11}, {12, 11}, {10, 12}, {12, 12}, {10, 13}, {12, 13}})
        field.visited[pointIndexOf(x, y)] = 1;
}

// The same, and the point six above is entered too: a kick there must be repeated.
void blockedWithAnEnteredLanding(Field& field)
{
    // A kick up of length 6 goes from (11, 12) to (11, 6), which is entered here, so a second kick
    // has to follow. Left 6 from there lands on (5, 6), which is fresh and ends the kicks.
    blockedAfterThreeUp(field);
    field.visited[pointIndexOf(11, 6)] = 1;
}

// Two steps up reach y = 0, inside the goal, so the turn ends before its third step.
void twoBelowTheTopGoal(Field& field) { placeBall(field, 11, 2); }

void blockedNow(Field& field)
{
    placeBall(field, 11, 12);
    // The loop covers direction 4 too, so the ball's own point is entered along with its eight
    // neighbours and no step is left before the answer is even looked at.
    for (Direction d = 0; d < 9; ++d) field.visited[pointIndexOf(11 + dxOf(d), 12 + dyOf(d))] = 1;
}

// Leaves status and doPen at their defaults of 0, so a case that needs other values wraps the
// result in withStatus or withDoPen.
Answer steps(std::vector<Direction> s, std::vector<Kick> kicks = {})
{
    Answer a;
    a.steps = std::move(s);
    a.penalty = std::move(kicks);
    return a;
}

Answer withStatus(Answer a, std::uint32_t status)
{
    a.status = status;
    return a;
}

Answer withDoPen(Answer a, std::uint8_t doPen)
{
    a.doPen = doPen;
    return a;
}

// The position is applied to a new game before the check, and accepted means that the check
// returns no fault. The name is printed on failure, as all cases share one loop.
struct Case {
    const char* name;
    std::function<void(Field&)> position;
    Answer answer;
    bool accepted;
};

TEST(AnswerCheck, OnlyWholeLegalTurnsWithTheKicksTheRulesCallFor)
{
    // Most refused cases differ from an accepted one in a single point, so keep the rest legal
    // when adding one. The same three steps up pass from the kick-off but fail where they leave a
    // side blocked without a kick. Length 65542 is 65536 + 6, which would pass for a legal 6 if it
    // were cut to 16 bits.
    const Case cases[] = {
        {"a whole turn", kickOff, steps({up, up, up}), true},
        {"one step", kickOff, steps({up}), false},
        {"two steps", kickOff, steps({up, 2}), false},
        {"four steps", kickOff, steps({up, up, up, up}), false},
        {"six steps", kickOff, steps({up, up, up, up, up, up}), false},
        {"a goal on the second step", twoBelowTheTopGoal, steps({up, up}), true},
        {"a step after a goal", twoBelowTheTopGoal, steps({up, up, 0}), false},
        {"a kick after a goal", twoBelowTheTopGoal, steps({up, up}, {{down, 6}}), false},
        {"no move", kickOff, steps({up, 4, up}), false},
        {"direction 9", kickOff, steps({up, 9, up}), false},
        {"direction -1", kickOff, steps({-1, up, up}), false},
        {"the smallest direction", kickOff, steps({INT_MIN, up, up}), false},
        {"the largest direction", kickOff, steps({up, up, INT_MAX}), false},
        {"back onto an entered point", kickOff, steps({up, down, up}), false},
        {"a kick while nobody is blocked", kickOff, steps({up, up, up}, {{up, 6}}), false},
        {"a blocked side left without its kick", blockedAfterThreeUp, steps({up, up, up}), false},
        {"the kick of a blocked side", blockedAfterThreeUp, steps({up, up, up}, {{up, 6}}), true},
        {"a kick of length 0", blockedAfterThreeUp, steps({up, up, up}, {{up, 0}}), false},
        {"a kick of length 7", blockedAfterThreeUp, steps({up, up, up}, {{up, 7}}), false},
        {"a kick of length 65542", blockedAfterThreeUp, steps({up, up, up}, {{up, 65542}}), false},
        {"a kick of length 5 outside a goal", blockedAfterThreeUp, steps({up, up, up}, {{up, 5}}), false},
        {"a kick in no direction", blockedAfterThreeUp, steps({up, up, up}, {{4, 6}}), false},
        {"a second kick after a fresh landing", blockedAfterThreeUp, steps({up, up, up}, {{up, 6}, {left, 6}}), false},
        {"a repeated kick", blockedWithAnEnteredLanding, steps({up, up, up}, {{up, 6}, {left, 6}}), true},
        {"kicks that end on an entered point", blockedWithAnEnteredLanding, steps({up, up, up}, {{up, 6}}), false},
        {"doPen of a blocked side", blockedNow, withDoPen(Answer{}, 1), true},
        {"doPen while a turn is open", kickOff, withDoPen(Answer{}, 1), false},
        {"doPen with steps", blockedNow, withDoPen(steps({up}), 1), false},
        {"doPen 2", kickOff, withDoPen(steps({up, up, up}), 2), false},
        {"status 1", kickOff, withStatus(steps({up, up, up}), 1), false},
        {"nothing at all", kickOff, Answer{}, false},
    };
    for (const Case& c : cases) {
        Field field;
        field.newGame(true);
        c.position(field);
        // Copies taken after the position is set up, so that they show only what the check itself
        // changes. The check has to follow the steps and kicks without playing them on the
        // caller's Field, even when it refuses halfway.
        const std::vector<HistoryEntry> historyBefore = field.history;
        const std::vector<std::int32_t> visitedBefore = field.visited;
        const std::optional<std::string> fault = findAnswerFault(field, c.answer);
        // The fault's text is added only when there is one, which explains a legal answer being
        // refused. EXPECT lets the remaining cases run.
        EXPECT_EQ(!fault.has_value(), c.accepted) << c.name << (fault ? ": " + *fault : std::string());
        EXPECT_EQ(field.history, historyBefore) << c.name << ": the Field is only read";
        EXPECT_EQ(field.visited, visitedBefore) << c.name;
    }
}

// Here the side to move has already said doPen, so the reply holds kicks and no steps. From (11,
// 12), up 6 lands on the fresh (11, 6) and is a whole reply by itself.
TEST(AnswerCheck, TheAnswerToABlockedSideIsItsOpponentsKicksOrAnotherDoPen)
{
    const Case cases[] = {
        {"a kick onto a fresh point", blockedNow, steps({}, {{up, 6}}), true},
        {"doPen of a side that cannot kick either", blockedNow, withDoPen(Answer{}, 1), true},
        {"no kick", blockedNow, Answer{}, false},
        {"steps before the kicks", blockedNow, steps({up}, {{up, 6}}), false},
        {"a kick of length 3", blockedNow, steps({}, {{up, 3}}), false},
        {"status 1", blockedNow, withStatus(steps({}, {{up, 6}}), 1), false},
        {"doPen 2", blockedNow, withDoPen(steps({}, {{up, 6}}), 2), false},
    };
    for (const Case& c : cases) {
        Field field;
        field.newGame(true);
        c.position(field);
        const std::optional<std::string> fault = findKicksAnswerFault(field, c.answer);
        EXPECT_EQ(!fault.has_value(), c.accepted) << c.name << (fault ? ": " + *fault : std::string());
    }
}

// The check takes no Field, so the caller has to know that a goal was scored. In a blocked
// position the same empty answer is refused as "no kick".
TEST(AnswerCheck, OnlyTheEmptyAnswerRepliesToAGoal)
{
    EXPECT_TRUE(isGoalReply(Answer{}));
    EXPECT_FALSE(isGoalReply(steps({up})));
    EXPECT_FALSE(isGoalReply(withDoPen(Answer{}, 1)));
    EXPECT_FALSE(isGoalReply(withStatus(Answer{}, 1)));
}

} // namespace
