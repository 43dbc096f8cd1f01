#include "ai/computer_thread.h"

#include "ai/computer_answer.h"
#include "ai/turn_choice.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "game/random.h"

#include <ctime>
#include <optional>
#include <system_error>

namespace {

std::optional<Answer> workOutAnswer(Field& field, CandidateSearch search)
{
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    if (candidates.empty()) return blockedAnswer();
    bool opponentStuck = false;
    const std::int32_t row = chooseTurn(field, candidates, opponentStuck, search);
    if (field.stopRequested) return std::nullopt;
    Answer answer = answerForTurn(field, row, opponentStuck);
    if (field.stopRequested) return std::nullopt;
    return answer;
}

} // namespace

void computerThreadMain(Field& field, CandidateSearch search)
{
    seedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
    std::optional<Answer> answer = workOutAnswer(field, search);
    // From here on the Field is the owner's again; a new request may wait for
    // this thread, which only has the handler left to run.
    field.computerThinking = false;
    if (answer && field.onAnswer) field.onAnswer(*answer);
}

bool startComputerTurn(Field& field, CandidateSearch search)
{
    if (field.aiThread.joinable()) {
        if (field.computerThinking) return false;
        field.aiThread.join();
    }
    field.stopRequested = false;
    field.computerThinking = true;
    try {
        field.aiThread = std::thread(computerThreadMain, std::ref(field), search);
    } catch (const std::system_error&) {
        field.computerThinking = false;
        return false;
    }
    return true;
}
