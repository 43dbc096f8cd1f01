// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_support.h"
#include "tests/support/field_snapshot.h"

namespace {

enum class Made { step, kick };

struct Move {
    Made made;
    FieldSnapshot before;
};

// Mostly near the ball, where moves can be legal; sometimes any value at all.
std::int32_t coordinate(FuzzedDataProvider& in, std::int32_t ball)
{
    if (in.ConsumeIntegralInRange(0, 7) == 0) return in.ConsumeIntegral<std::int32_t>();
    return ball + in.ConsumeIntegralInRange<std::int32_t>(-7, 7);
}

} // namespace

// Steps, kicks and both take-backs on arbitrary coordinates: a refused move
// changes nothing, a take-back restores exactly the Field before its move, a
// take-back of the wrong kind is refused, and at the end every move comes back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    Field field;
    field.newGame(in.ConsumeBool());
    const FieldSnapshot start(field);
    std::vector<Move> made;
    while (in.remaining_bytes() > 0) {
        const FieldSnapshot before(field);
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            const std::int32_t x = coordinate(in, field.x), y = coordinate(in, field.y);
            if (field.step(x, y) != 0) made.push_back({Made::step, before});
            else fuzz::require(FieldSnapshot(field) == before, "a refused step changed the Field");
            break;
        }
        case 1: {
            const std::int32_t x = coordinate(in, field.x), y = coordinate(in, field.y);
            if (field.penaltyKick(x, y) != 0) made.push_back({Made::kick, before});
            else fuzz::require(FieldSnapshot(field) == before, "a refused kick changed the Field");
            break;
        }
        case 2:
            if (made.empty()) {
                fuzz::require(!field.undo(false) && !field.undoPenaltyKick(), "a take-back at the start");
            } else {
                const bool kick = made.back().made == Made::kick;
                fuzz::require(kick ? field.undoPenaltyKick() : field.undo(false), "a take-back refused");
                fuzz::require(FieldSnapshot(field) == made.back().before, "a take-back left another Field");
                made.pop_back();
            }
            break;
        default:
            // The take-back of the other kind: a kick's over a step is refused; a step's
            // within the turn takes back that step or nothing.
            if (made.empty() || made.back().made == Made::kick) break;
            fuzz::require(!field.undoPenaltyKick(), "a kick taken back over a step");
            fuzz::require(FieldSnapshot(field) == before, "a refused take-back changed the Field");
            if (field.undo(true)) {
                fuzz::require(FieldSnapshot(field) == made.back().before, "a take-back within the turn left another Field");
                made.pop_back();
            } else {
                fuzz::require(FieldSnapshot(field) == before, "a refused take-back changed the Field");
            }
            break;
        }
    }
    fuzz::takeEverythingBack(field);
    fuzz::require(FieldSnapshot(field) == start, "taking every move back left another Field");
    return 0;
}
