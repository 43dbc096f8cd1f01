// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/penalty_search.h"
#include "ai/search_board.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

// The chains of penalty kicks against a blocked side, walked as the computer's own
// kick search walks them: kicks fly over everything, one that lands on an entered
// point is taken again, one that lands on a fresh point hands the turn back
// unless the blocked side still cannot move. goalSide (as goalSideOf) is the goal
// the kicker attacks. The walk is the same from either side: the kicker attacking
// the top goal tries the directions in the point reflection of the order of the
// one attacking the bottom goal, so that neither side's kicks towards its goal
// come after the other's. Those directions come first, and none of them can land
// six points on from where a shot reaches the goal, so the shots into its mouth
// are looked at before any chain goes deeper. Chains go up to maxKickChain kicks,
// and those that branch on many entered points are not followed past kicksLooked
// kicks after each first kick: every first kick is tried, whatever the others cost.
class KickChains {
public:
    static constexpr std::int32_t kicksLooked = 256;

    KickChains(SearchBoard& board, std::int32_t goalSide) : board(board), goalSide(goalSide) {}

    // True as soon as a chain reaches the kicker's goal. Until then each place
    // where a chain hands the turn back is visited: visit(board) with the kicks
    // made on the board (and taken back after); a visit that returns true ends the
    // walk (and the walk then returns false).
    template <typename Visit>
    bool scores(Visit&& visit)
    {
        if (length == maxKickChain || ended) return false;
        const std::int32_t x = board.ballX(), y = board.ballY();
        for (std::size_t i = 0; i < std::size(kickOrder); ++i) {
            const Direction d = directionAt(i);
            const std::int32_t key = kickKey(pointIndexOf(x, y), d);
            if (std::find(keys.begin(), keys.begin() + length, key) != keys.begin() + length) continue;
            const Landing landing = shortestKick(x, y, d);
            if (landing == Landing::goal) return true;
            if (landing == Landing::none) continue;
            if (length == 0) looked = 0;
            else if (++looked > kicksLooked) continue;
            if (kickOn(d, board.entered(pointIndexOf(x + 6 * dxOf(d), y + 6 * dyOf(d))), key, visit)) return true;
            if (ended) return false;
        }
        return false;
    }

    // During a visit: the kicks that brought the ball there, as the rules take them.
    std::vector<DirectionAndLength> kicksMade() const
    {
        std::vector<DirectionAndLength> kicks;
        for (std::size_t i = 0; i < length; ++i) kicks.push_back({keys[i] % 16, 6});
        return kicks;
    }

private:
    // Where the shortest legal kick in a direction ends: in the kicker's goal mouth,
    // six points away on the field off its lines, or nowhere (off the field, or in
    // the other goal's mouth).
    enum class Landing : std::uint8_t { none, goal, six };

    Direction directionAt(std::size_t i) const { return goalSide > 0 ? kickOrder[i] : opposite(kickOrder[i]); }

    Landing shortestKick(std::int32_t x, std::int32_t y, Direction d) const
    {
        // Kicks shorter than six are legal only into a goal mouth.
        const bool shortKicks = inKickArea(x, y, goalSide > 0 ? bottomGoalY : topGoalY);
        for (std::int32_t kick = shortKicks ? 1 : 6; kick <= 6; ++kick) {
            const std::int32_t tx = x + kick * dxOf(d), ty = y + kick * dyOf(d);
            if (tx < 1 || tx > fieldColumns - 2 || ty < topGoalY || ty > bottomGoalY) return Landing::none;
            if (isGoalMouth(tx, ty)) return goalSideOf(pointIndexOf(tx, ty)) == goalSide ? Landing::goal : Landing::none;
            if (kick == 6 && ty != topGoalY && ty != bottomGoalY) return Landing::six;
        }
        return Landing::none;
    }

    template <typename Visit>
    bool kickOn(Direction d, bool landsOnEntered, std::int32_t key, Visit& visit)
    {
        const SearchBoard::KickFlight flight = board.kick(d, 6);
        keys[length++] = key;
        bool goal = false;
        if (landsOnEntered || !board.canMove()) goal = scores(visit);
        else ended = visit(board);
        --length;
        board.undoKick(flight);
        return goal;
    }

    SearchBoard& board;
    std::int32_t goalSide;
    std::array<std::int32_t, maxKickChain> keys{};
    std::size_t length = 0;
    std::int32_t looked = 0;
    bool ended = false;
};

// Whether the kicker's chains can reach its goal from the board's position.
bool kicksCanScore(const SearchBoard& board, std::int32_t goalSide);
