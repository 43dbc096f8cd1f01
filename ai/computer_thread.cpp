// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ai/computer_thread.h"

#include "ai/computer_answer.h"
#include "ai/turn_choice.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/random.h"

#include <optional>
#include <system_error>

std::optional<Answer> workOutComputerAnswer(Field& field, CandidateSearch search)
{
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    if (candidates.empty()) return blockedAnswer();
    const TurnChoice choice = chooseTurn(field, candidates, search);
    if (field.stopRequested) return std::nullopt;
    Answer answer = answerForTurn(field, choice.chosen);
    if (field.stopRequested) return std::nullopt;
    return answer;
}

namespace {

using Work = std::optional<Answer> (*)(Field&, CandidateSearch);

std::optional<Answer> workOutKicks(Field& field, CandidateSearch)
{
    Answer answer;
    answer.penalty = planKicks(field);
    if (field.stopRequested) return std::nullopt;
    if (answer.penalty.empty()) return blockedAnswer();
    return answer;
}

// The body of the computer's thread: seeds the thread's generator, works out the
// answer, and hands it over unless a stop was requested.
void threadMain(Field& field, CandidateSearch search, Work work)
{
    seedRandom(replayableSeed());
    std::optional<Answer> answer = work(field, search);
    // From here on the Field is the owner's again; a new request may wait for
    // this thread, which only has the handler left to run.
    field.computerThinking = false;
    if (answer && field.onAnswer) field.onAnswer(*answer);
}

bool startThread(Field& field, CandidateSearch search, Work work)
{
    if (field.aiThread.joinable()) {
        if (field.computerThinking) return false;
        field.aiThread.join();
    }
    field.stopRequested = false;
    field.computerThinking = true;
    try {
        field.aiThread = std::thread(threadMain, std::ref(field), search, work);
    } catch (const std::system_error&) {
        field.computerThinking = false;
        return false;
    }
    return true;
}

} // namespace

bool startComputerTurn(Field& field, CandidateSearch search) { return startThread(field, search, workOutComputerAnswer); }

bool startComputerKicks(Field& field) { return startThread(field, fastSearchCandidates, workOutKicks); }
