#include "ai/kick_reach.h"

#include "ai/penalty_search.h"

#include <array>
#include <cstdlib>

namespace {

constexpr std::array<Direction, 8> kickDirections = {8, 7, 6, 5, 3, 2, 1, 0};
// Chains that branch on many entered points are not followed past this many kicks.
constexpr std::int32_t kicksLooked = 256;

struct Chain {
    SearchBoard board;
    std::int32_t goalSide;
    std::array<std::int32_t, maxKickChain> keys{};
    std::size_t length = 0;
    std::int32_t looked = 0;

    // In front of the attacked goal shorter kicks may end in its mouth.
    bool inKickArea() const
    {
        const std::int32_t goalY = goalSide > 0 ? bottomGoalY : topGoalY;
        return board.ballX() >= 3 && board.ballX() <= 19 && std::abs(goalY - board.ballY()) <= 6;
    }

    bool blockedSideCanMove() const
    {
        bool any = false;
        board.forEachLegalRow([&any](std::int32_t, std::int32_t) {
            any = true;
            return false;
        });
        return any;
    }

    bool scores()
    {
        if (length == maxKickChain) return false;
        const std::int32_t x = board.ballX(), y = board.ballY();
        for (Direction d : kickDirections) {
            const std::int32_t key = pointIndexOf(x, y) * 16 + d;
            bool used = false;
            for (std::size_t i = 0; i < length; ++i) used = used || keys[i] == key;
            if (used || ++looked > kicksLooked) continue;
            // The shortest legal kick: into a goal mouth, or of exactly six points
            // onto the field off its lines.
            for (std::int32_t kick = inKickArea() ? 1 : 6; kick <= 6; ++kick) {
                const std::int32_t tx = x + kick * dxOf(d), ty = y + kick * dyOf(d);
                if (tx < 1 || tx > fieldColumns - 2 || ty < topGoalY || ty > bottomGoalY) break;
                if (isGoalMouth(tx, ty)) {
                    if (goalSideOf(pointIndexOf(tx, ty)) == goalSide) return true;
                    break;
                }
                if (kick < 6 || ty == topGoalY || ty == bottomGoalY) continue;
                if (kicksOnAndScores(d, board.entered(pointIndexOf(tx, ty)), key)) return true;
            }
        }
        return false;
    }

    // A kick that lands on an entered point is taken again, and so is one that
    // lands on a fresh point from which the blocked side still cannot move.
    bool kicksOnAndScores(Direction d, bool landsOnEntered, std::int32_t key)
    {
        const SearchBoard::KickFlight flight = board.kick(d, 6);
        keys[length++] = key;
        const bool goal = (landsOnEntered || !blockedSideCanMove()) && scores();
        --length;
        board.undoKick(flight);
        return goal;
    }
};

} // namespace

bool kicksCanScore(const SearchBoard& board, std::int32_t goalSide)
{
    Chain chain{board, goalSide};
    return chain.scores();
}
