// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/next_steps.h"
#include "ui/status_line.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class GameSession;
class QWidget;

// Why the user's last click or key on the field did not step, told in the status
// line for a few seconds, or until a move is drawn. GUI thread only.
class RefusalNote {
public:
    static constexpr std::chrono::milliseconds shownFor{4000};

    // changed runs when the note goes by itself; timers live as long as owner.
    RefusalNote(QWidget* owner, std::function<void()> changed) : owner_(owner), changed_(std::move(changed)) {}

    // The rules refused the step.
    void tell(StepRefusal why);
    // The field takes no step now: the other side is to move, or the computer
    // is working out its turn.
    void tellOpponentsTurn(const GameSession& session);
    void clear() { shown_.reset(); }
    std::optional<RefusedStep> shown() const { return shown_; }

private:
    void show(RefusedStep why);

    QWidget* owner_;
    std::function<void()> changed_;
    std::optional<RefusedStep> shown_;
    // Which note a timer was set for: one told again since keeps its own time.
    std::uint64_t told_ = 0;
};

// Whether the user is in the middle of a turn that cannot be finished from where
// the ball stands: the step into the dead end must be taken back.
bool userInDeadEnd(GameSession& session);
