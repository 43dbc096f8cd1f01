#include "game/legal_turns.h"
#include "game/session.h"
#include "game/turn_patterns.h"
#include "session_test_window.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The user's side follows a randomly chosen legal turn, step by step, and kicks
// to a fresh point when it can; the computer answers on its own thread.
class UserPlayer {
public:
    explicit UserPlayer(SessionFixture& f) : f_(f) {}

    bool move()
    {
        Field& field = f_.field();
        if (f_.session.penaltyPending) return kick(field);
        if ((field.phase + field.movesMade()) % 3 == 0) plan(field);
        if (planned_.empty()) return false;
        const Direction d = planned_.front();
        planned_.erase(planned_.begin());
        // After a hand-over the Field is the computer's: only the drawing tells.
        const std::size_t drawn = f_.window.moves.size();
        f_.click({field.x + dxOf(d), field.y + dyOf(d)});
        return f_.window.moves.size() == drawn + 1;
    }

private:
    void plan(const Field& field)
    {
        const std::vector<std::int32_t> legal = listLegalTurns(field);
        planned_.clear();
        if (legal.empty()) return;
        const TurnPattern& row = turnPatterns().rows[legal[random_() % legal.size()]];
        planned_.assign(row.begin(), row.end());
    }
    bool kick(const Field& field)
    {
        std::vector<FieldPoint> fresh, any;
        for (std::int32_t y = 0; y < fieldRows; ++y)
            for (std::int32_t x = 0; x < fieldColumns; ++x)
                if (field.isPenaltyTarget(x, y)) {
                    any.push_back({x, y});
                    if (field.visited[pointIndexOf(x, y)] == 0) fresh.push_back({x, y});
                }
        const std::vector<FieldPoint>& targets = fresh.empty() ? any : fresh;
        if (targets.empty()) return false;
        f_.click(targets[random_() % targets.size()]);
        return true;
    }

    SessionFixture& f_;
    std::mt19937 random_{20240607};
    std::vector<Direction> planned_;
};

TEST(WholeGame, AgainstTheComputerUntilAGoalAndTheQuestionEndsTheProgram)
{
    SessionFixture f;
    f.window.playAgain = false;
    f.session.startGame(true);
    UserPlayer user(f);
    for (int moves = 0; moves < 1500 && f.window.closes == 0; ++moves) {
        if (f.session.awaitingOpponent) {
            ASSERT_TRUE(f.window.deliverOne(f.session)) << "the computer answers";
        } else {
            ASSERT_TRUE(user.move()) << "the user's side has a legal move";
        }
    }
    ASSERT_EQ(f.window.goalQuestions.size(), 1u);
    EXPECT_EQ(f.window.closes, 1);
    EXPECT_TRUE(f.field().ballInGoal());
    EXPECT_EQ(f.window.goalQuestions[0], f.field().y == topGoalY);
    f.session.destroyField();
}

} // namespace
