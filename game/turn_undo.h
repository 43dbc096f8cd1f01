// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/field.h"

#include <memory>
#include <vector>

// The position in which the user began a turn, and whether that turn was a kick.
struct TurnStart {
    std::unique_ptr<Field> position;
    bool kickDue = false;
};

// The user's turns of one game against the computer, each kept as the position
// the user began it in, for taking whole turns back and playing them again. Undo
// goes back to the start of the user's turn before the computer's last answer;
// while the computer is still to answer, to the start of the turn just played.
// What was undone can be redone until the user moves again. Only positions are
// kept: the session puts them on its Field.
class TurnUndo {
public:
    void clear();
    // The user is to move in this position, reached in play: what could be
    // redone is no longer the game's future.
    void userTurnBegins(const Field& field, bool kickDue);

    bool canUndo(bool computerToMove) const;
    bool canRedo(const Field& field, bool computerToMove) const;
    // The turn start to go back to, or null when there is none; the one undone
    // can be redone, unless the computer had not answered it yet.
    const TurnStart* undo(bool computerToMove);
    // The turn start to go forward to, or null. A move made since the undo
    // drops what could be redone.
    const TurnStart* redo(const Field& field, bool computerToMove);

private:
    bool movedSinceUndo(const Field& field) const;

    std::vector<TurnStart> starts_;  // the last one is the turn the user plays now
    std::vector<TurnStart> undone_;  // the next to redo last
};
