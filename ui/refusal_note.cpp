// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/refusal_note.h"

#include "game/session.h"

#include <QTimer>
#include <QWidget>

void RefusalNote::tell(StepRefusal why)
{
    switch (why) {
    case StepRefusal::none: return;
    case StepRefusal::notNextToBall: show(RefusedStep::notNextToBall); return;
    case StepRefusal::alreadyEntered: show(RefusedStep::alreadyEntered); return;
    case StepRefusal::onBorder: show(RefusedStep::onBorder); return;
    case StepRefusal::crossesDiagonal: show(RefusedStep::crossesDiagonal); return;
    }
}

void RefusalNote::tellOpponentsTurn(const GameSession& session)
{
    show(session.opponent().thinking() ? RefusedStep::computerThinking : RefusedStep::notYourTurn);
}

void RefusalNote::show(RefusedStep why)
{
    shown_ = why;
    const std::uint64_t note = ++told_;
    QTimer::singleShot(shownFor, owner_, [this, note] {
        if (note != told_ || !shown_) return;
        shown_.reset();
        changed_();
    });
}

bool userInDeadEnd(GameSession& session)
{
    const Field* field = session.field();
    if (field == nullptr || session.noGameYet() || !session.personPlays() || session.awaitingOpponent() ||
        session.penaltyPending() || field->ballInGoal())
        return false;
    // At the start of a turn a position without a way on is a block, which the
    // rules answer with a penalty kick; only a step of the turn leads into a dead end.
    const std::int32_t taken = static_cast<std::int32_t>(field->stepsTakenInTurn());
    return taken > 0 && !turnCanBeFinished(*field, stepsPerTurn - taken);
}
