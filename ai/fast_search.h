// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/move_search.h"

#include <cstdint>
#include <vector>

class Field;

// The same root search as searchCandidates, with the same best value, the same
// alternatives in the same order with the same replies, but much less work:
// alpha-beta over whole turns, good turns first, and the turns at the depth limit
// valued by their weights without being played. Each root candidate is searched
// with alpha one below the best so far, so that a candidate that only ties the
// best still gets its exact value. The candidates are shared out among up to
// fastSearchThreads() threads, each on its own copy of the position, and the
// results are merged in candidate order; the Field is only read (but for
// searchDepth, which it sets). Every thread looks at the stop token before each
// candidate, and all have ended when it returns.
RootSearch fastSearchCandidates(Field& field, const std::vector<std::int32_t>& candidates,
                                const SearchControl& control = {});

// The same on at most this many threads (at least one). On one thread its work,
// and so its node count, is the same on every run. A helper that gets no thread
// leaves its share to the threads that run.
RootSearch fastSearchCandidatesOn(Field& field, const std::vector<std::int32_t>& candidates, std::size_t threads,
                                  const SearchControl& control = {});

// How many threads fastSearchCandidates searches with: the processors this process
// may run on (availableProcessors), up to four.
std::size_t fastSearchThreads();
