// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hint_preview.h"

#include "game/session.h"
#include "platform/window.h"
#include "ui/field_renderer.h"

#include <utility>

// Fetches a hint from the computer player and marks it on the field. The search's callback leaves
// the answer in hint_ under the mutex and posts msgHintReady; show then takes it out on the GUI
// thread. The squares are drawn by inverting, so shown_ has to list just what is inverted on the
// picture now.
void HintPreview::request()
{
    clear();
    const Field* field = session_.field();
    if (!session_.personToMove() || field->ballInGoal()) return;
    computer_.startHint(*field, session_.penaltyPending(), level_.strength(),
                        [this](std::optional<Answer> hint) {
                            if (!hint) return;
                            {
                                const std::lock_guard lock(mutex_);
                                hint_ = std::move(hint);
                            }
                            // Posted once the hint is stored and the lock released, so show finds
                            // it in place.
                            window_.post({msgHintReady});
                        });
}

void HintPreview::show()
{
    std::optional<Answer> hint;
    {
        const std::lock_guard lock(mutex_);
        hint = std::exchange(hint_, std::nullopt);
    }
    const Field* field = session_.field();
    if (!hint || !field) return;
    // The new hint has been moved out of hint_ by now; clear would otherwise throw it away with
    // the old one.
    clear();
    FieldPoint at{field->x, field->y};
    for (const Direction d : hint->steps) {
        at = {at.x + dxOf(d), at.y + dyOf(d)};
        shown_.push_back(at);
    }
    for (const Kick& kick : hint->penalty) {
        at = {at.x + kick.length * dxOf(kick.direction), at.y + kick.length * dyOf(kick.direction)};
        shown_.push_back(at);
        // During a kick only the kick is the user's to make now.
        if (session_.penaltyPending()) break;
    }
    toggleSquares();
    // A kick target alone has no order to tell.
    if (shown_.size() > 1) renderer_.showHintOrder(shown_);
}

void HintPreview::clear()
{
    dropHint();
    // Comes before shown_ is emptied, because the squares to invert back are read from it.
    toggleSquares();
    shown_.clear();
    renderer_.showHintOrder({});
}

void HintPreview::forget()
{
    dropHint();
    shown_.clear();
    renderer_.showHintOrder({});
}

void HintPreview::dropHint()
{
    computer_.stopHint();
    // Locked after stopHint, so this thread does not hold the mutex while the callback may want
    // it. A msgHintReady already posted then finds no hint.
    const std::lock_guard lock(mutex_);
    hint_.reset();
}

void HintPreview::toggleSquares()
{
    if (shown_.empty()) return;
    DeviceContext& dc = renderer_.backBuffer();
    const RasterOp previous = dc.setRasterOp(RasterOp::invert);
    const std::int32_t c = renderer_.geometry().cellSize;
    for (const FieldPoint p : shown_) renderer_.ToggleHintSquare(p.x * c, p.y * c);
    dc.setRasterOp(previous);

    renderer_.window().send({msgPaint});
}
