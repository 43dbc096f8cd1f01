// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/hint_search.h"

#include "ai/computer_player.h"
#include "game/legal_turns.h"
#include "game/random.h"
#include "tests/support/field_snapshot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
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

    // Waits for what a ready of the player hands over.
    template <typename T>
    struct Handed {
        std::mutex mutex;
        std::condition_variable came;
        std::optional<T> value;

        std::function<void(T)> ready()
        {
            return [this](T t) {
                const std::lock_guard lock(mutex);
                value = std::move(t);
                came.notify_all();
            };
        }
        T wait()
        {
            std::unique_lock lock(mutex);
            if (!came.wait_for(lock, 120s, [this] { return value.has_value(); })) ADD_FAILURE() << "nothing came";
            return value.value_or(T{});
        }
    };

    std::optional<Answer> hintFor(const Field& position, Strength strength)
    {
        Handed<std::optional<Answer>> hint;
        player.startHint(position, false, strength, hint.ready());
        return hint.wait();
    }
    // The computer, as it plays its side, on the Field of the side that the
    // user's is for the other copy.
    Answer computerFor(const Field& field, Strength strength)
    {
        Handed<Answer> answer;
        player.startTurn(field, strength, answer.ready());
        return answer.wait();
    }

    ComputerPlayer player;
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

// A stop, of the hint alone or of everything, ends the hint's search and drops
// the hint; a hint asked again replaces the one under way. Stopping the hint
// leaves a turn alone.
TEST_F(Hint, AStopEndsTheSearchAndDropsTheHint)
{
    Field game;
    game.newGame(true);
    const FieldSnapshot before(game);
    std::atomic<int> readies = 0;
    const auto count = [&](std::optional<Answer>) { ++readies; };
    player.startHint(game, false, Strength::Master, count);
    player.stopHint();
    player.startHint(game, false, Strength::Master, count);
    player.startHint(game, false, Strength::Master, count);  // asked again
    player.stop();
    EXPECT_EQ(readies, 0);
    EXPECT_TRUE(FieldSnapshot(game) == before) << "the user's Field is never touched";

    Handed<Answer> answer;
    player.startTurn(game, Strength::Classic, answer.ready());
    player.stopHint();
    EXPECT_EQ(answer.wait().steps.size(), 3u);
}

} // namespace
