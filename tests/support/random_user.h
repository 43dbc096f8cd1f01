// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/session_window.h"
#include "game/turn_patterns.h"

#include <random>
#include <vector>

// The user's side played by chance, for whole games in tests: steps follow a
// randomly chosen legal turn, one at a time; a kick goes to a fresh landing point
// when there is one. Only reads the Field, so call it only on the user's move.
class RandomUser {
public:
    explicit RandomUser(unsigned seed) : random_(seed) {}

    // The point to click next; (0, 0), which no move can reach, when there is none.
    FieldPoint next(const Field& field, bool kickDue)
    {
        return kickDue ? kickTarget(field) : nextStep(field);
    }
    std::mt19937& random() { return random_; }

private:
    FieldPoint kickTarget(const Field& field)
    {
        std::vector<FieldPoint> fresh, any;
        for (std::int32_t y = 0; y < fieldRows; ++y)
            for (std::int32_t x = 0; x < fieldColumns; ++x)
                if (field.isPenaltyTarget(x, y)) {
                    any.push_back({x, y});
                    if (field.visited[pointIndexOf(x, y)] == 0) fresh.push_back({x, y});
                }
        const std::vector<FieldPoint>& targets = fresh.empty() ? any : fresh;
        return targets.empty() ? FieldPoint{0, 0} : targets[random_() % targets.size()];
    }
    FieldPoint nextStep(const Field& field)
    {
        if ((field.phase + field.movesMade()) % 3 == 0 || planned_.empty()) {
            const std::vector<std::int32_t> legal = listLegalTurns(field);
            planned_.clear();
            if (!legal.empty()) {
                const TurnPattern& row = turnPatterns().rows[legal[random_() % legal.size()]];
                planned_.assign(row.begin(), row.end());
            }
        }
        if (planned_.empty()) return {0, 0};
        const Direction d = planned_.front();
        planned_.erase(planned_.begin());
        return {field.x + dxOf(d), field.y + dyOf(d)};
    }

    std::mt19937 random_;
    std::vector<Direction> planned_;
};
