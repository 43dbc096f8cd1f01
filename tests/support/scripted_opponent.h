// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/answer.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/opponent.h"
#include "game/turn_patterns.h"

#include <string>
#include <vector>

// A side's player whose answers are the test's: it records what the session
// tells it, and answers when the test says so.
class ScriptedOpponent final : public Opponent {
public:
    explicit ScriptedOpponent(OpponentKind kind = OpponentKind::computer, bool fromOutside = false)
        : kind_(kind), fromOutside_(fromOutside)
    {
    }
    struct Asked {
        bool kicks;
        Answer last;
    };
    struct Ended {
        Answer last;
        bool byThisPlayer;
    };
    std::vector<Asked> asked;
    std::vector<Ended> gameOvers;
    std::vector<std::string> refusals;
    int stops = 0, gamesBegun = 0;
    // What thinking() tells.
    bool thinks = false;

    OpponentKind kind() const override { return kind_; }
    bool answersFromOutside() const override { return fromOutside_; }
    void gameBegins() override { ++gamesBegun; }
    void yourTurn(const Field& position, const Answer& last) override
    {
        asked.push_back({false, last});
        if (playsOnAfter_ >= 0 && played_ >= playsOnAfter_) answer(firstLegalTurn(position));
    }
    void yourKicks(const Field&, const Answer& last) override { asked.push_back({true, last}); }
    void gameOver(const Answer& last, bool byThisPlayer) override { gameOvers.push_back({last, byThisPlayer}); }
    void refuse(const std::string& reason) override { refusals.push_back(reason); }
    void stop() override { ++stops; }
    bool thinking() const override { return thinks; }

    void play(const Answer& answer)
    {
        ++played_;
        this->answer(answer);
    }
    // Once the test has given so many more answers, every turn asked of it is
    // answered at once with the first legal one, as a computer that plays on.
    void playOnAfter(int answers) { playsOnAfter_ = played_ + answers; }
    void goAway() { leave(); }

private:
    static Answer firstLegalTurn(const Field& position)
    {
        Answer turn;
        const std::vector<std::int32_t> turns = listLegalTurns(position);
        if (turns.empty()) {
            turn.doPen = 1;
            return turn;
        }
        for (Direction d : turnPatterns().rows[turns.front()]) turn.steps.push_back(d);
        return turn;
    }

    int played_ = 0, playsOnAfter_ = -1;
    const OpponentKind kind_;
    const bool fromOutside_;
};
