// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/hint_search.h"

#include "ai/computer_thread.h"
#include "game/legal_turns.h"
#include "game/random.h"
#include "tests/support/field_snapshot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Plays an answer on a Field, as the replay of the answer's moves would; in the
// other side's Field every move is reflected.
void play(Field& field, const Answer& answer, bool mirrored)
{
    const std::int32_t sign = mirrored ? -1 : 1;
    for (const Direction d : answer.steps) field.step(field.x + sign * dxOf(d), field.y + sign * dyOf(d));
    for (const Kick& kick : answer.penalty)
        field.penaltyKick(field.x + sign * kick.length * dxOf(kick.direction),
                          field.y + sign * kick.length * dyOf(kick.direction));
}

struct Hint : testing::Test {
    Hint() { setenv("QUILLET_SEED", "20261219", 1); }
    ~Hint() override { unsetenv("QUILLET_SEED"); }

    std::optional<Answer> hintFor(const Field& position, Strength strength)
    {
        HintSearch search;
        std::mutex mutex;
        std::condition_variable readyNow;
        bool ready = false;
        search.start(position, false, strength, [&] {
            std::lock_guard lock(mutex);
            ready = true;
            readyNow.notify_all();
        });
        std::unique_lock lock(mutex);
        if (!readyNow.wait_for(lock, 120s, [&] { return ready; })) ADD_FAILURE() << "no hint came";
        return search.take();
    }
    // The computer's thread, as it plays its side, on the Field of the side that
    // the user's is for the other copy.
    Answer computerFor(Field& field, Strength strength)
    {
        std::mutex mutex;
        std::condition_variable handed;
        std::optional<Answer> answer;
        field.onAnswer = [&](Answer& a) {
            std::lock_guard lock(mutex);
            answer = a;
            handed.notify_all();
        };
        EXPECT_TRUE(startComputerTurn(field, searchAt(strength)));
        {
            std::unique_lock lock(mutex);
            if (!handed.wait_for(lock, 120s, [&] { return answer.has_value(); })) ADD_FAILURE() << "no answer came";
        }
        field.stopComputerThread();
        field.onAnswer = {};
        return answer.value_or(Answer{});
    }
};

// Whole seeded games, the user's side playing its hints: each hint is the turn
// that the computer's thread chooses for that side, at that level, from the
// position as that side's own copy holds it. Beginner's hints are Classic's.
TEST_F(Hint, IsTheTurnTheComputerPlaysForTheUsersSide)
{
    struct Case {
        Strength chosen, playedAt;
    };
    const Case cases[] = {
        {Strength::Beginner, Strength::Classic},
        {Strength::Classic, Strength::Classic},
        {Strength::Strong, Strength::Strong},
    };
    for (const Case& k : cases) {
        Field game, usersCopy;
        game.newGame(true);
        usersCopy.newGame(false);
        int hints = 0;
        for (int turn = 0; turn < 12 && !game.ballInGoal(); ++turn) {
            if (listLegalTurns(game).empty()) break;
            const std::optional<Answer> hint = hintFor(game, k.chosen);
            ASSERT_TRUE(hint.has_value());
            const Answer expected = [&] {
                Answer answer = computerFor(usersCopy, k.playedAt);
                answer.mirror();
                return answer;
            }();
            EXPECT_EQ(*hint, expected) << strengthName(k.chosen) << ", turn " << turn;
            ++hints;
            play(game, *hint, false);
            play(usersCopy, *hint, true);
            if (game.ballInGoal() || listLegalTurns(game).empty()) break;
            const Answer computer = computerFor(game, Strength::Classic);
            play(game, computer, false);
            play(usersCopy, computer, true);
        }
        EXPECT_GE(hints, 3) << strengthName(k.chosen);
    }
}

TEST_F(Hint, AStopEndsTheSearchAndDropsTheHint)
{
    Field game;
    game.newGame(true);
    const FieldSnapshot before(game);
    HintSearch search;
    bool readyCalled = false;
    search.start(game, false, Strength::Master, [&] { readyCalled = true; });
    search.stop();
    EXPECT_FALSE(search.take().has_value());
    EXPECT_TRUE(FieldSnapshot(game) == before) << "the user's Field is never touched";
    search.start(game, false, Strength::Master, [&] { readyCalled = true; });
    search.start(game, false, Strength::Master, [&] { readyCalled = true; });  // asked again
    search.stop();
    EXPECT_FALSE(search.take().has_value());
}

} // namespace
