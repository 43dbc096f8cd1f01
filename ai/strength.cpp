// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/strength.h"

#include "ai/beginner_search.h"
#include "ai/deep_search.h"
#include "ai/fast_search.h"
#include "ai/processors.h"

#include <algorithm>

namespace {

// Turns a playing level into its name, its thread count and a ready-to-call root search, and a
// name back into its level. The enumerator's value indexes this table, so the names must stand in
// the order of Strength. searchAt fills in the defaults, asking gameThreads for the thread count,
// and returns a callable that holds the settings its level uses.
constexpr std::array<std::string_view, allStrengths.size()> names = {"beginner", "classic", "strong", "master",
                                                                         "grandmaster"};

} // namespace

std::size_t gameThreads(Strength strength)
{
    switch (strength) {
    case Strength::Beginner: return 1;
    case Strength::Master:
    // With masterThreads at 2, one available processor gives 1 thread and eight give 2.
    case Strength::Grandmaster: return std::min(masterThreads, availableProcessors());
    default: return fastSearchThreads();
    }
}

std::string_view strengthName(Strength strength) { return names[static_cast<std::size_t>(strength)]; }

// The match is exact and case-sensitive: "master" gives Strength::Master, "Master" gives nullopt.
std::optional<Strength> strengthNamed(std::string_view name)
{
    for (Strength s : allStrengths)
        if (strengthName(s) == name) return s;
    return std::nullopt;
}

CandidateSearch searchAt(Strength strength, std::size_t threads, std::chrono::milliseconds budget)
{
    // Zeros are replaced before the lambdas copy the values, so each later call of the returned
    // search uses the same settings.
    if (threads == 0) threads = gameThreads(strength);
    if (budget.count() == 0) budget = masterBudget;
    switch (strength) {
    // Beginner ignores both threads and budget.
    case Strength::Beginner: return beginnerCandidates;
    case Strength::Classic:
        return [threads](Field& field, const std::vector<std::int32_t>& candidates, const SearchControl& control) {
            return fastSearchCandidatesOn(field, candidates, threads, control);
        };
    case Strength::Strong:
        return [threads](Field& field, const std::vector<std::int32_t>& candidates, const SearchControl& control) {
            // Strong is limited by depth, so the caller's budget has no effect here.
            return deepSearchCandidates(field, candidates, DeepLimits{strongDepth, {}, {}}, threads, control);
        };
    case Strength::Master:
        return [threads, budget](Field& field, const std::vector<std::int32_t>& candidates,
                                 const SearchControl& control) {
            return deepSearchCandidates(field, candidates, DeepLimits{masterMaxDepth, budget, {}}, threads, control);
        };
    case Strength::Grandmaster:
        return [threads, budget](Field& field, const std::vector<std::int32_t>& candidates,
                                 const SearchControl& control) {
            // The final true is all that sets these limits apart from Master's.
            return deepSearchCandidates(field, candidates, DeepLimits{masterMaxDepth, budget, {}, true}, threads,
                                        control);
        };
    }
    // Reached only by a value outside the five enumerators, as each case returns.
    return fastSearchCandidates;
}
