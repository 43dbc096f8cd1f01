// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/answer.h"
#include "game/field.h"

#include <optional>
#include <string>

namespace quillet::testing {

// Follows a self-play run from outside, as one copy (viewOf) sees the field, and
// judges every answer either copy sends: each must come in its turn and be legal
// on the position (whole turns of three steps unless a goal ends them, kicks only
// for a blocked side, doPen only when blocked, and after a doPen the other side's
// kicks or its own doPen). After a goal the side that did not make the scoring
// move opens the next game; after two doPens in a row the side blocked first does.
class SelfPlayReferee {
public:
    enum class Side { server, client };

    explicit SelfPlayReferee(Side viewOf = Side::server) : viewOf_(viewOf) {}

    // The init command has said who begins.
    void begin(bool clientFirst);
    // An answer as sent by `from`, in its own orientation; what is wrong with it,
    // or nothing. A fault leaves the referee where it was.
    std::optional<std::string> judge(Side from, const Answer& sent);

    std::optional<Side> toMove() const { return toMove_; }
    int goals() const { return goals_; }
    int stalls() const { return stalls_; }
    int answers() const { return answers_; }
    // The last answer was a doPen: the side to move owes kicks.
    bool kicksDue() const { return lastWasDoPen_; }
    // The position in viewOf's orientation, where viewOf's computer is the opponent.
    const Field& field() const { return field_; }

private:
    void layOut(Side first);

    Side viewOf_;
    Field field_;
    std::optional<Side> toMove_;
    bool lastWasDoPen_ = false;
    int goals_ = 0, stalls_ = 0, answers_ = 0;
};

const char* nameOf(SelfPlayReferee::Side side);

} // namespace quillet::testing
