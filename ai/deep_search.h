// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/move_search.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class Field;

// How far the deep search may go.
struct DeepLimits {
    std::int32_t maxDepth;   // in turns, the candidate's own included; at least 2
    // Zero: no limit. Otherwise the first depth is always searched to its end, a
    // new depth is begun only within the first half of the budget (with seesTraps
    // within its first nine tenths, see deepSearchCandidates), and at the budget's
    // end the depth under way gives what it has: the best of the candidates it has
    // valued, the previous depth's best among them.
    std::chrono::milliseconds budget{0};
    // Called after each completed depth with the nodes searched so far.
    std::function<void(std::int32_t depth, std::uint64_t nodes)> onDepthDone;
    // Looks where Strong and Master stop (see deepSearchCandidates).
    bool seesTraps = false;
};

// How many nodes a worker of the deep search searches between two looks at the
// stop token and the clock: the most it does after a stop.
constexpr std::uint64_t deepSearchCheckInterval = 1024;

// The root search of the stronger levels: iterative deepening over whole turns
// from two turns up, by alpha-beta on copies of the position with a transposition
// table keyed by the position's hash, the best turn of the previous depth tried
// first at every node and the root candidates ordered by their previous values.
// A turn that reaches a goal ends its line, the sooner the better for the side
// that scores. Each root candidate is searched with alpha one below the best so
// far, so that its alternatives are all the candidates that tie for the best at
// the deepest completed depth (searchDepth). On several threads, those without a
// candidate left take the turns after the first of the nodes of the first two
// plies, which leaves every value, and so the choice, as on one thread. A single
// candidate is answered at once. A stop ends the search within deepSearchCheckInterval nodes per
// thread, and the result is then marked stopped. The helpers of every depth run on
// the control's threads.
//
// A search that sees traps searches a position where the mover has only a few
// turns one turn deeper, a few times on a line. It does not end a line where the
// mover has more than wideOpenTurns turns: it searches on there, less deep and only
// the mover's best few turns, after looking whether one of all its turns blocks the
// other side with kicks that score. It looks for such a block where the depth runs out, too, and
// values a block whose kicks cannot score by searching on from each place the
// kicks can leave the ball, the kicker choosing. A candidate that makes such a
// block is searched at the root once for each of those places, and its
// alternative carries the kicks to the best of them. With a budget it begins a depth
// while a tenth of the budget is left: on all candidates when the depth, as estimated
// from the ones before, can end in time, else on the best few, and so every deeper one.
RootSearch deepSearchCandidates(Field& field, const std::vector<std::int32_t>& candidates, const DeepLimits& limits,
                                std::size_t threads, const SearchControl& control = {});
