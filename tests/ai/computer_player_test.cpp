// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/computer_player.h"
#include "ai/fast_search.h"
#include "ai/penalty_search.h"
#include "ai/processors.h"
#include "game/answer.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/turn_patterns.h"
#include "tests/ai/field_fixtures.h"
#include "tests/support/field_snapshot.h"
#include "tests/support/thread_count.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <string>

namespace {

using namespace std::chrono_literals;

class ComputerPlayerTest : public ::testing::Test {
protected:
    // Collects the answers. Like the game's, it stays in the hand-over after the
    // answer is in, until the next start or a stop asks the player to stop.
    AnswerReady collect()
    {
        return [this](Answer answer) {
            std::unique_lock lock(mutex);
            answers.push_back(std::move(answer));
            changed.notify_all();
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (!player.stopRequested() && std::chrono::steady_clock::now() < deadline) changed.wait_for(lock, 1ms);
        };
    }

    Answer nextAnswer()
    {
        std::unique_lock lock(mutex);
        if (!changed.wait_for(lock, 120s, [this] { return answers.size() > taken; })) {
            ADD_FAILURE() << "no answer";
            return Answer{};
        }
        return answers[taken++];
    }

    std::size_t answerCount()
    {
        std::lock_guard lock(mutex);
        return answers.size();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Answer> answers;
    std::size_t taken = 0;
    Field field;
    ComputerPlayer player;
};

TEST_F(ComputerPlayerTest, NoLegalTurnAsksForAPenalty)
{
    field.newGame(true);
    enterAllBut(field, {});
    placeBall(field, 11, 15);
    player.startTurn(field, Strength::Classic, collect());
    const Answer answer = nextAnswer();
    EXPECT_EQ(answer.doPen, 1);
    EXPECT_EQ(answer.status, 0u);
    EXPECT_TRUE(answer.steps.empty());
    EXPECT_TRUE(answer.penalty.empty());
}

// In front of the bottom goal with only (11, 29) free, every turn runs into the
// goal on its second step; the answer ends with that step.
void leaveOnlyTheWayIntoTheGoal(Field& field)
{
    field.newGame(true);
    enterAllBut(field, {{11, 29}});
    placeBall(field, 11, 28);
}

void expectTheWayIntoTheGoal(const Answer& answer)
{
    ASSERT_EQ(answer.steps.size(), 2u);
    EXPECT_EQ(answer.steps[0], 7);
    const Direction last = answer.steps[1];
    EXPECT_TRUE(isGoalMouth(11 + dxOf(last), 29 + dyOf(last)));
    EXPECT_TRUE(answer.penalty.empty());
}

TEST_F(ComputerPlayerTest, StepsStopInTheGoal)
{
    leaveOnlyTheWayIntoTheGoal(field);
    player.startTurn(field, Strength::Classic, collect());
    expectTheWayIntoTheGoal(nextAnswer());
}

// The ball at (10, 10) can go three points down into a dead end or six points up;
// the rest of the field is open. The turn down leaves the user's side stuck, so the
// same answer carries the kicks planned from where the turn ends; asked for the
// kicks alone from there, the player plans the same.
TEST_F(ComputerPlayerTest, StuckOpponentGetsTheKicksInTheSameAnswer)
{
    field.newGame(true);
    enterAround(field, column(10, 4, 13));
    placeBall(field, 10, 10);
    player.startTurn(field, Strength::Classic, collect());
    const Answer answer = nextAnswer();
    EXPECT_EQ(answer.steps, (std::vector<Direction>{7, 7, 7}));

    for (Direction d : answer.steps) field.applyStep(field.x + dxOf(d), field.y + dyOf(d));
    std::int32_t value = 0;
    std::vector<KickRecord> chain;
    ASSERT_TRUE(searchPenaltyKicks(field, value, chain));
    std::vector<Kick> planned;
    for (const KickRecord& r : chain) planned.push_back({r.direction, r.length});
    EXPECT_EQ(answer.penalty, planned);

    player.startKicks(field, collect());
    const Answer kicks = nextAnswer();
    EXPECT_TRUE(kicks.steps.empty());
    EXPECT_EQ(kicks.doPen, 0);
    EXPECT_EQ(kicks.penalty, planned);
}

// A root search that stands for a long one: it lets the test know it has begun,
// waits until the test opens the gate or a stop is asked for, and then searches
// for real, which sees a stop before its first candidate.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool begun = false;
    bool open = false;

    CandidateSearch search()
    {
        return [this](Field& field, const std::vector<std::int32_t>& candidates, const SearchControl& control) {
            std::unique_lock lock(mutex);
            begun = true;
            changed.notify_all();
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (!open && !control.stop.requested() && std::chrono::steady_clock::now() < deadline)
                changed.wait_for(lock, 1ms);
            lock.unlock();
            return fastSearchCandidates(field, candidates, control);
        };
    }

    bool waitUntilBegun()
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 120s, [this] { return begun; });
    }

    void openIt()
    {
        const std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

// A stop, or a new start, while a search runs ends it without an answer: none
// has come once the stop returns, and none comes later. A start after the stop
// works afresh, and the one after the restart answers once.
TEST_F(ComputerPlayerTest, AStopOrARestartDuringASearchDropsItsAnswer)
{
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "stop");
        answers.clear();
        taken = 0;
        field.newGame(false);
        Gate gate;
        player.startTurn(field, gate.search(), collect());
        ASSERT_TRUE(gate.waitUntilBegun());
        EXPECT_TRUE(player.thinking());
        if (restart) {
            player.startTurn(field, Strength::Classic, collect());
        } else {
            EXPECT_TRUE(player.stop()) << "a turn was under way";
            EXPECT_FALSE(player.thinking());
            EXPECT_EQ(answerCount(), 0u);
            player.startTurn(field, Strength::Classic, collect());
        }
        EXPECT_EQ(nextAnswer().steps.size(), 3u);
        player.stop();
        EXPECT_EQ(answerCount(), 1u) << "the stopped search answered after all";
    }
}

// The player searches a copy of the position it was given: the game's Field may
// be played on meanwhile, and the answer is still that of the position given.
TEST_F(ComputerPlayerTest, TheFieldMayChangeWhileItSearches)
{
    leaveOnlyTheWayIntoTheGoal(field);
    Gate gate;
    player.startTurn(field, gate.search(), collect());
    ASSERT_TRUE(gate.waitUntilBegun());
    field.newGame(true);
    for (const Direction d : turnPatterns().rows[listLegalTurns(field).front()])
        field.applyStep(field.x + dxOf(d), field.y + dyOf(d));
    gate.openIt();
    expectTheWayIntoTheGoal(nextAnswer());
}

// A request that comes while the player is still inside the hand-over of the
// last answer ends it and starts the next turn.
TEST_F(ComputerPlayerTest, RequestRightAfterAnAnswerStartsTheNextTurn)
{
    field.newGame(true);
    enterAllBut(field, column(5, 11, 22));
    placeBall(field, 5, 10);
    for (int turn = 0; turn < 3; ++turn) {
        player.startTurn(field, Strength::Classic, collect());
        EXPECT_EQ(nextAnswer().steps, (std::vector<Direction>{7, 7, 7})) << "turn " << turn;
    }
}

// Positions of seeded random games, each side playing random legal turns: the
// game's Field is exactly as it was after every answer.
TEST_F(ComputerPlayerTest, FieldIsUnchangedAfterEveryAnswer)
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
                player.startTurn(field, Strength::Classic, collect());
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

// The ids of this process's threads as the kernel numbers them, which it does
// not hand out again soon.
std::set<std::string> threadIds()
{
    std::set<std::string> ids;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ids.insert(task.path().filename());
    return ids;
}

std::string thisThreadId() { return std::to_string(::gettid()); }

// The threads that searches ran on, and the most threads the process had while
// they did.
struct ThreadWitness {
    std::mutex mutex;
    std::set<std::string> seen;
    std::size_t mostThreads = 0;

    void note()
    {
        const std::lock_guard lock(mutex);
        seen.insert(thisThreadId());
        mostThreads = std::max(mostThreads, quillet::testing::threadCount());
    }

    // search, its own thread and its helpers' noted.
    CandidateSearch watching(CandidateSearch search);
};

class WitnessedThreads final : public SearchThreads {
public:
    WitnessedThreads(ThreadWitness& witness, SearchThreads& threads) : witness(witness), threads(threads) {}

    void runBeside(std::size_t helpers, const std::function<void(std::size_t)>& job,
                   const std::function<void()>& own) override
    {
        threads.runBeside(
            helpers,
            [&](std::size_t h) {
                witness.note();
                job(h);
            },
            own);
    }

private:
    ThreadWitness& witness;
    SearchThreads& threads;
};

CandidateSearch ThreadWitness::watching(CandidateSearch search)
{
    return [this, search](Field& field, const std::vector<std::int32_t>& candidates, const SearchControl& control) {
        note();
        WitnessedThreads helpers(*this, control.threads);
        return search(field, candidates, {control.stop, helpers});
    };
}

// Turns of Classic and of a short Master, which deepens with its helpers again
// at every depth, and hints in between: they all run on threads the player had
// before its first search, and the process has no more threads while they do.
TEST_F(ComputerPlayerTest, SearchesRunOnTheThreadsItStartedWith)
{
    const std::set<std::string> before = threadIds();
    ThreadWitness witness;
    std::size_t hints = 0;
    std::mutex hintMutex;
    std::condition_variable hintCame;
    // A game of random turns: the computer's side is asked for its turn, the
    // user's for a hint.
    std::mt19937 random(20270103);
    const auto playRandomTurn = [&] {
        const std::vector<std::int32_t> legal = listLegalTurns(field);
        if (legal.empty()) return false;
        for (const Direction d : turnPatterns().rows[legal[random() % legal.size()]]) {
            field.applyStep(field.x + dxOf(d), field.y + dyOf(d));
            if (field.ballInGoal()) return false;
        }
        return !listLegalTurns(field).empty();
    };
    field.newGame(false);
    for (int turn = 0; turn < 6; ++turn) {
        const Strength level = turn % 2 == 0 ? Strength::Classic : Strength::Master;
        player.startTurn(field, witness.watching(searchAt(level, 0, 40ms)), collect());
        nextAnswer();
        if (!playRandomTurn()) break;
        player.startHint(field, false, Strength::Classic, [&](std::optional<Answer>) {
            witness.note();
            const std::lock_guard lock(hintMutex);
            ++hints;
            hintCame.notify_all();
        });
        {
            std::unique_lock lock(hintMutex);
            ASSERT_TRUE(hintCame.wait_for(lock, 120s, [&] { return hints == static_cast<std::size_t>(turn + 1); }));
        }
        if (!playRandomTurn()) break;
    }
    ASSERT_GE(hints, 3u);
    if (availableProcessors() > 1) {
        EXPECT_GT(witness.seen.size(), 1u) << "the helpers ran beside the search's own thread";
    }
    for (const std::string& id : witness.seen) EXPECT_TRUE(before.count(id)) << "thread " << id << " is new";
    EXPECT_EQ(witness.mostThreads, before.size());
}

// One player works out a turn, then a hint, then the next turn, each answered once.
TEST_F(ComputerPlayerTest, ATurnThenAHintThenATurn)
{
    field.newGame(false);
    player.startTurn(field, Strength::Classic, collect());
    Answer answer = nextAnswer();
    for (const Direction d : answer.steps) field.applyStep(field.x + dxOf(d), field.y + dyOf(d));

    std::mutex hintMutex;
    std::condition_variable hintCame;
    std::vector<std::optional<Answer>> hints;
    player.startHint(field, false, Strength::Classic, [&](std::optional<Answer> hint) {
        const std::lock_guard lock(hintMutex);
        hints.push_back(std::move(hint));
        hintCame.notify_all();
    });
    {
        std::unique_lock lock(hintMutex);
        ASSERT_TRUE(hintCame.wait_for(lock, 120s, [&] { return !hints.empty(); }));
    }
    ASSERT_EQ(hints.size(), 1u);
    ASSERT_TRUE(hints.front().has_value());
    ASSERT_EQ(hints.front()->steps.size(), 3u);
    for (const Direction d : hints.front()->steps) ASSERT_NE(field.step(field.x + dxOf(d), field.y + dyOf(d)), stepRefused);

    player.startTurn(field, Strength::Classic, collect());
    EXPECT_EQ(nextAnswer().steps.size(), 3u);
    player.stop();
    EXPECT_EQ(answerCount(), 2u);
}

} // namespace
