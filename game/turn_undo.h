// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/field.h"

#include <memory>
#include <utility>
#include <vector>

// The position in which the user began a turn, whether that turn was a kick,
// and what the window keeps to draw the field as it was then.
template <class Picture>
struct TurnStart {
    std::unique_ptr<Field> position;
    bool kickDue = false;
    Picture picture;
};

// The user's turns of one game against the computer, each kept as the position
// the user began it in, for taking whole turns back and playing them again. Undo
// goes back to the start of the user's turn before the computer's last answer;
// while the computer is still to answer, to the start of the turn just played.
// What was undone can be redone until the user moves again. Only positions are
// kept: the session puts them on its Field.
template <class Picture>
class TurnUndo {
public:
    using Start = TurnStart<Picture>;

    void clear()
    {
        starts_.clear();
        undone_.clear();
    }
    // The user is to move in this position, reached in play: what could be
    // redone is no longer the game's future.
    void userTurnBegins(const Field& field, bool kickDue, Picture picture)
    {
        auto position = std::make_unique<Field>();
        position->copyPositionFrom(field);
        starts_.push_back({std::move(position), kickDue, std::move(picture)});
        undone_.clear();
    }

    bool canUndo(bool computerToMove) const { return starts_.size() >= (computerToMove ? 1u : 2u); }
    bool canRedo(const Field& field, bool computerToMove) const
    {
        return !computerToMove && !undone_.empty() && !movedSinceUndo(field);
    }
    // The turn start to go back to, or null when there is none; the one undone
    // can be redone, unless the computer had not answered it yet.
    const Start* undo(bool computerToMove)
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
    // The turn start to go forward to, or null. A move made since the undo
    // drops what could be redone.
    const Start* redo(const Field& field, bool computerToMove)
    {
        if (!canRedo(field, computerToMove)) {
            if (movedSinceUndo(field)) undone_.clear();
            return nullptr;
        }
        starts_.push_back(std::move(undone_.back()));
        undone_.pop_back();
        return &starts_.back();
    }

private:
    bool movedSinceUndo(const Field& field) const
    {
        return !starts_.empty() && field.history != starts_.back().position->history;
    }

    std::vector<Start> starts_;  // the last one is the turn the user plays now
    std::vector<Start> undone_;  // the next to redo last
};
