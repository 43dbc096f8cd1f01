// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/computer_thread.h"
#include "ai/penalty_search.h"
#include "game/answer.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"
#include "tests/ai/field_fixtures.h"
#include "tests/support/field_snapshot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The Field's handler is a plain function, so the answers meet here.
std::mutex answersLock;
std::condition_variable answerArrived;
std::vector<Answer> answers;

void collectAnswer(Answer& answer)
{
    {
        std::lock_guard lock(answersLock);
        answers.push_back(answer);
    }
    answerArrived.notify_all();
    // The game's handler goes on pacing the replay after it has posted the moves;
    // a request for the next turn can come while it still does.
    std::this_thread::sleep_for(20ms);
}

class ComputerThread : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::lock_guard lock(answersLock);
        answers.clear();
    }

    Answer nextAnswer()
    {
        std::unique_lock lock(answersLock);
        const bool arrived = answerArrived.wait_for(lock, 300s, [this] { return answers.size() > taken; });
        if (!arrived) {
            ADD_FAILURE() << "no answer";
            return Answer{};
        }
        return answers[taken++];
    }

    std::size_t answerCount()
    {
        std::lock_guard lock(answersLock);
        return answers.size();
    }

    Field field{collectAnswer};
    std::size_t taken = 0;
};

TEST_F(ComputerThread, NoLegalTurnAsksForAPenalty)
{
    field.newGame(true);
    enterAllBut(field, {});
    placeBall(field, 11, 15);
    const FieldSnapshot before(field);
    ASSERT_TRUE(startComputerTurn(field));
    const Answer answer = nextAnswer();
    EXPECT_EQ(answer.doPen, 1);
    EXPECT_EQ(answer.status, 0u);
    EXPECT_TRUE(answer.steps.empty());
    EXPECT_TRUE(answer.penalty.empty());
    EXPECT_EQ(FieldSnapshot(field), before);
}

// In front of the bottom goal with only (11, 29) free, every turn runs into the
// goal on its second step; the answer ends with that step.
TEST_F(ComputerThread, StepsStopInTheGoal)
{
    field.newGame(true);
    enterAllBut(field, {{11, 29}});
    placeBall(field, 11, 28);
    const FieldSnapshot before(field);
    ASSERT_TRUE(startComputerTurn(field));
    const Answer answer = nextAnswer();
    ASSERT_EQ(answer.steps.size(), 2u);
    EXPECT_EQ(answer.steps[0], 7);
    const Direction last = answer.steps[1];
    EXPECT_TRUE(isGoalMouth(11 + dxOf(last), 29 + dyOf(last)));
    EXPECT_TRUE(answer.penalty.empty());
    EXPECT_EQ(FieldSnapshot(field), before);
}

// The ball at (10, 10) can go three points down into a dead end or six points up;
// the rest of the field is open. The turn down leaves the user's side stuck, so the
// same answer carries the kicks planned from where the turn ends.
TEST_F(ComputerThread, StuckOpponentGetsTheKicksInTheSameAnswer)
{
    field.newGame(true);
    std::vector<Point> corridors = column(10, 4, 13);
    enterAround(field, corridors);
    placeBall(field, 10, 10);
    const FieldSnapshot before(field);
    ASSERT_TRUE(startComputerTurn(field));
    const Answer answer = nextAnswer();
    EXPECT_EQ(answer.steps, (std::vector<Direction>{7, 7, 7}));
    EXPECT_EQ(FieldSnapshot(field), before);

    Field after;
    after.stopRequested = false;
    after.visited = field.visited;
    placeBall(after, 10, 10);
    for (Direction d : answer.steps) after.applyStep(after.x + dxOf(d), after.y + dyOf(d));
    std::int32_t value = 0;
    std::vector<KickRecord> chain;
    ASSERT_TRUE(searchPenaltyKicks(after, value, chain));
    std::vector<Kick> planned;
    for (const KickRecord& r : chain) planned.push_back({r.direction, r.length});
    EXPECT_EQ(answer.penalty, planned);
}

// A root search that stands for a long one: it lets the test know it has begun,
// runs until a stop is requested, and then searches for real, which must notice
// the stop before its first candidate.
std::mutex gateLock;
std::condition_variable gateOpened;
bool searchBegun = false;

RootSearch searchUntilStopped(Field& field, const std::vector<std::int32_t>& candidates)
{
    {
        std::lock_guard lock(gateLock);
        searchBegun = true;
    }
    gateOpened.notify_all();
    const auto deadline = std::chrono::steady_clock::now() + 300s;
    while (!field.stopRequested && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    return fastSearchCandidates(field, candidates);
}

// A request while the thread still searches is refused; a stop ends the search
// without an answer and with the Field as it was. The next request starts afresh.
TEST_F(ComputerThread, StopDuringASearchEndsItWithoutAnAnswer)
{
    field.newGame(false);
    const FieldSnapshot before(field);
    ASSERT_TRUE(startComputerTurn(field, searchUntilStopped));
    {
        std::unique_lock lock(gateLock);
        ASSERT_TRUE(gateOpened.wait_for(lock, 300s, [] { return searchBegun; }));
    }
    EXPECT_FALSE(startComputerTurn(field));
    field.stopComputerThread();
    EXPECT_EQ(answerCount(), 0u);
    EXPECT_EQ(FieldSnapshot(field), before);

    ASSERT_TRUE(startComputerTurn(field));
    EXPECT_EQ(nextAnswer().steps.size(), 3u);
}

// A request that comes while the previous thread is still inside the handler
// waits for it and starts the next turn.
TEST_F(ComputerThread, RequestRightAfterAnAnswerStartsTheNextTurn)
{
    field.newGame(true);
    enterAllBut(field, column(5, 11, 22));
    placeBall(field, 5, 10);
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(startComputerTurn(field)) << "turn " << turn;
        EXPECT_EQ(nextAnswer().steps, (std::vector<Direction>{7, 7, 7}));
    }
}

// Positions of seeded random games, each side playing random legal turns: the
// computer's answer always leaves the Field exactly as it was.
TEST_F(ComputerThread, FieldIsUnchangedAfterEveryAnswer)
{
    std::mt19937 random(20261218);
    int answered = 0;
    for (int game = 0; game < 8; ++game) {
        field.newGame(game % 2 == 0);
        for (int turn = 0; turn < 60 && !field.ballInGoal(); ++turn) {
            const std::vector<std::int32_t> legal = listLegalTurns(field);
            if (legal.empty()) break;
            if (turn % 3 == 2) {
                const FieldSnapshot before(field);
                ASSERT_TRUE(startComputerTurn(field));
                nextAnswer();
                ASSERT_EQ(FieldSnapshot(field), before) << "game " << game << " turn " << turn;
                ++answered;
            }
            for (Direction d : turnPatterns().rows[legal[random() % legal.size()]]) {
                field.applyStep(field.x + dxOf(d), field.y + dyOf(d));
                if (field.ballInGoal()) break;
            }
        }
    }
    EXPECT_GE(answered, 30);
}

} // namespace
