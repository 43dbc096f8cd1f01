// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/session_window.h"

#include <cstdint>
#include <vector>

class Field;

// Why the rules refuse a step of the ball to a point, or none when they take it.
enum class StepRefusal : std::uint8_t {
    none,
    notNextToBall,    // not one of the ball's eight neighbours (the ball's own point neither)
    alreadyEntered,   // a point the ball has been on
    onBorder,         // the border, which counts as entered but for the goal mouths
    crossesDiagonal,  // the diagonal step would cross a line already drawn
};

// What Field::step would say to the point, and why. Any coordinates; only reads
// the Field.
StepRefusal whyStepRefused(const Field& field, std::int32_t x, std::int32_t y);

// The points the ball may step to now, in direction order.
std::vector<FieldPoint> stepTargets(const Field& field);

// Whether the side to move can still finish its turn from here: make the
// stepsLeft steps the rules allow, or reach a goal mouth on the way, which ends
// the turn. Only reads the Field.
bool turnCanBeFinished(const Field& field, std::int32_t stepsLeft);
