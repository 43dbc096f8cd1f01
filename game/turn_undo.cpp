// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/turn_undo.h"

// Keeps the user's turn starts on two stacks, starts_ for the game as it stands and undone_ for
// what can be replayed. Undo moves the top of starts_ across, redo moves it back, and a turn begun
// in play empties undone_.
void TurnUndo::clear()
{
    starts_.clear();
    undone_.clear();
}

void TurnUndo::userTurnBegins(const Field& field, bool kickDue)
{
    auto position = std::make_unique<Field>();
    position->copyPositionFrom(field);
    starts_.push_back({std::move(position), kickDue});
    undone_.clear();
}

// With the user to move, the top start is the current turn, so a second must lie beneath it: from
// A, B, undo returns A.
bool TurnUndo::canUndo(bool computerToMove) const { return starts_.size() >= (computerToMove ? 1u : 2u); }

bool TurnUndo::canRedo(const Field& field, bool computerToMove) const
{
    return !computerToMove && !undone_.empty() && !movedSinceUndo(field);
}

const TurnStart* TurnUndo::undo(bool computerToMove)
{
    if (!canUndo(computerToMove)) return nullptr;
    if (computerToMove) {
        // The turn just played has no answer to play again with it.
        undone_.clear();
    } else {
        undone_.push_back(std::move(starts_.back()));
        starts_.pop_back();
    }
    return &starts_.back();
}

const TurnStart* TurnUndo::redo(const Field& field, bool computerToMove)
{
    if (!canRedo(field, computerToMove)) {
        // A refusal because the computer is to move keeps undone_; only a changed history drops
        // it.
        if (movedSinceUndo(field)) undone_.clear();
        return nullptr;
    }
    starts_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return &starts_.back();
}

bool TurnUndo::movedSinceUndo(const Field& field) const
{
    return !starts_.empty() && field.history != starts_.back().position->history;
}
