// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/positions.h"

#include "game/field.h"

#include <sstream>

namespace {

// Being noreturn, it lets callers use it as the end of a branch without a return of their own.
[[noreturn]] void refuse(const PositionLine& line, const std::string& why)
{
    throw PositionError("line " + std::to_string(line.lineNumber) + ": " + why);
}

bool isDirectionDigit(char c) { return c >= '0' && c <= '8' && c != '4'; }

void replayWord(Field& field, const PositionLine& line, const std::string& word)
{
    if (word.size() == 1 && isDirectionDigit(word[0])) {
        const Direction d = word[0] - '0';
        // The digit is relative to where the ball stands now, so words only make sense replayed in
        // order from the kick-off.
        if (field.step(field.x + dxOf(d), field.y + dyOf(d)) == stepRefused) refuse(line, "step " + word + " is refused");
        return;
    }
    // The length is tested first, so the characters read after it exist. "k1x6" passes and gives
    // direction 1 and length 6; a length of 0 or above 6 falls through to the refusal below.
    if (word.size() == 4 && word[0] == 'k' && isDirectionDigit(word[1]) && word[2] == 'x' && word[3] >= '1' &&
        word[3] <= '6') {
        const Direction d = word[1] - '0';
        const std::int32_t length = word[3] - '0';
        if (field.penaltyKick(field.x + length * dxOf(d), field.y + length * dyOf(d)) == kickRefused)
            refuse(line, "kick " + word + " is refused");
        return;
    }
    refuse(line, "'" + word + "' is not a move");
}

} // namespace

std::vector<PositionLine> readPositionLines(std::istream& in)
{
    std::vector<PositionLine> lines;
    std::string text;
    // Counts skipped lines too, so that lineNumber is the line's place in the file, from 1.
    for (std::size_t number = 1; std::getline(in, text); ++number) {
        // With \r among the blanks, an empty line that ends in CR LF is still seen as blank.
        const auto first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') continue;
        lines.push_back({number, text});
    }
    return lines;
}

void replayPosition(Field& field, const PositionLine& line)
{
    std::istringstream words(line.text);
    std::string side;
    words >> side;
    if (side != "L" && side != "C") refuse(line, "a position starts with L or C");
    // Starts afresh whatever the field held, so one Field can serve many lines. If a later word is
    // refused, the field keeps the moves replayed before it.
    field.newGame(side == "L");
    for (std::string word; words >> word;) replayWord(field, line, word);
}

// Appended piece by piece: g++ 12 warns, wrongly, of overlapping copies where a
// literal is added to a string temporary (-Wrestrict in optimised builds).
void appendStep(std::string& line, Direction d)
{
    line += ' ';
    line += std::to_string(d);
}

// Writes the form that replayWord reads back: direction 1 and length 6 become " k1x6".
void appendKick(std::string& line, const Kick& kick)
{
    line += " k";
    line += std::to_string(kick.direction);
    line += 'x';
    line += std::to_string(kick.length);
}
