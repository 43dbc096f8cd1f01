// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/direction.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One penalty kick of an Answer: its direction and the points it covers.
using Kick = DirectionAndLength;

// One side's move between two turns of the other: a turn's steps, the kicks that
// follow it, or the statement that the side cannot move at all (doPen).
struct Answer {
    std::uint32_t status = 0;
    std::uint8_t doPen = 0;
    std::vector<Direction> steps;
    std::vector<Kick> penalty;

    Answer() = default;
    // Decodes a received body. Throws
    // std::runtime_error("wrong data to deserialize Answer") when the sizes do not fit.
    Answer(std::size_t size, const std::uint8_t* bytes);

    // Turns the answer into the other copy's orientation.
    void mirror();

    friend bool operator==(const Answer&, const Answer&) = default;
};

// The body: status, doPen, the steps and the kicks with their counts, little-endian,
// without padding. How a body travels between two copies is netgame/'s business.
std::vector<std::uint8_t> encodeBody(const Answer& answer);
