// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/answer.h"

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

class Field;

// A position as a line of text: L or C (whether the user's side or the computer
// made the first turn of the game), then every move since the kick-off, separated
// by blanks: a step is its direction digit, a kick k<direction>x<length>, as in
// "C 6 6 5 5 2 1 k1x6".
struct PositionLine {
    std::size_t lineNumber;
    std::string text;
};

struct PositionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The position lines of a stream; blank lines and lines starting with # are skipped.
std::vector<PositionLine> readPositionLines(std::istream& in);

// Lays out a new game on field and replays the line's moves with the rules'
// own step and penaltyKick. Throws PositionError, naming the line, for a move they
// refuse or a word that is not a move.
void replayPosition(Field& field, const PositionLine& line);

// Writing positions: each appends a blank and the move's word to a line.
void appendStep(std::string& line, Direction d);
void appendKick(std::string& line, const Kick& kick);
