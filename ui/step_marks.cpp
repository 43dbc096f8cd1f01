// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/step_marks.h"

#include "game/next_steps.h"
#include "game/session.h"
#include "ui/field_renderer.h"

#include <algorithm>

// Keeps what the user last pointed with and works out from it and the session which next steps the
// field marks. pointerOver and keyPressed clear each other's value, so at most one is set. While a
// key is in force pointer_ is empty, so a pointer over no point returns early and leaves the key
// alone; update reads both.
void StepMarks::pointerOver(std::optional<FieldPoint> point)
{
    if (point == pointer_) return;
    pointer_ = point;
    key_.reset();
}

void StepMarks::keyPressed(Direction direction)
{
    key_ = direction;
    pointer_.reset();
}

void StepMarks::update(GameSession& session, FieldRenderer& renderer, bool inputTaken) const
{
    const Field* field = session.field();
    // The picture shows the Field's ball, unless it was emptied for a game not
    // laid out yet.
    const std::vector<DrawnMove>& drawn = renderer.record().moves();
    const FieldPoint drawnBall = drawn.empty() ? FieldPoint{kickOffX, kickOffY} : drawn.back().to;
    // The null test must stay ahead of the uses of field. The last condition holds the marks back
    // while the drawn ball is not yet where the Field has it.
    const bool stepping = shown_ && inputTaken && field != nullptr && !session.noGameYet() && session.personPlays() &&
                          !session.awaitingOpponent() && !session.penaltyPending() && !field->ballInGoal() &&
                          drawnBall == FieldPoint{field->x, field->y};
    if (!stepping) {
        renderer.showStepMarks({}, std::nullopt);
        return;
    }
    std::vector<FieldPoint> targets = stepTargets(*field);
    std::optional<FieldPoint> pointed = pointer_;
    // The key is kept as a direction and resolved here, so it follows the ball: from (4, 6), a
    // direction of 1 and -1 points at (5, 5).
    if (key_) pointed = FieldPoint{field->x + dxOf(*key_), field->y + dyOf(*key_)};
    if (pointed && std::find(targets.begin(), targets.end(), *pointed) == targets.end()) pointed.reset();
    renderer.showStepMarks(std::move(targets), pointed);
}
