// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/session_window.h"
#include "ui/move_record.h"
#include "ui/status_line.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

class Field;

// What the field's description tells, as the window finds it after a change.
struct FieldSituation {
    const Field* field = nullptr;  // none: no game to tell of
    QString status;                // the status line's message: whose turn, steps left, a goal
    OpponentKind opponent = OpponentKind::computer;
    bool opponentToMove = false;
    bool kickDue = false;
    bool opponentKicking = false;
    std::span<const DrawnMove> othersTurn;  // the other side's last turn, as far as it is replayed
    std::optional<FieldPoint> aimedAt;      // the kick target aimed at
    std::vector<FieldPoint> hint;           // the points of the turn hinted, or its kick target
};

// The field in a player's words, for a screen reader: the status, where the
// ball is seen from the user's side (column from the left, row from the own goal
// line, steps to the goal attacked at the top), a block, the directions open to a
// step or a kick, the kick aimed, a hint and the other side's turn.
QString describeField(const FieldSituation& situation);
