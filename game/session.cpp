#include "game/session.h"

#include "ai/computer_thread.h"
#include "game/legal_turns.h"
#include "game/random.h"

#include <cassert>
#include <ctime>

using namespace std::chrono_literals;

namespace {

std::atomic<GameSession*> currentSession{nullptr};

constexpr auto pauseBetweenSteps = 200ms;
constexpr auto pauseBeforeKick = 600ms;
constexpr auto pauseBeforeSelfPlayTurn = 100ms;
constexpr auto pauseAfterSelfPlayGoal = 500ms;

} // namespace

LineSet drawnLinesAt(const Field& field, FieldPoint p)
{
    LineSet lines = 0;
    for (Direction d = 0; d < 9; ++d) {
        if (d == noMove || !isOnField(p.x + dxOf(d), p.y + dyOf(d))) continue;
        if (field.edges[edgeIndexOf(p.x, p.y, d)] != 0) lines |= LineSet(1u << d);
    }
    return lines;
}

void onComputerAnswer(Answer& answer)
{
    if (GameSession* session = currentSession.load()) session->onComputerAnswer(answer);
}

GameSession::GameSession(SessionWindow& window)
    : window_(window), field_(std::make_unique<Field>(::onComputerAnswer))
{
    [[maybe_unused]] GameSession* previous = currentSession.exchange(this);
    assert(previous == nullptr && "one game session at a time");
}

GameSession::~GameSession()
{
    destroyField();
    currentSession = nullptr;
}

void GameSession::destroyField() { field_.reset(); }

void GameSession::startGame(bool localFirst)
{
    // A new game is never laid out under a search, and what the old game's
    // opponent still has on its way must not act on the new one: the computer's
    // messages are all posted once its thread has ended, while a partner whose
    // game ended as this copy waited for it still owes its last reply.
    const bool computerWasPlaying = field_->aiThread.joinable();
    field_->stopComputerThread();
    if (computerWasPlaying || !networkGame) window_.discardPendingAnswers();
    else if (awaitingOpponent) staleAnswers_ = 1;
    penaltyPending = false;
    awaitingOpponent = false;
    outgoingAnswer = Answer{};
    noGameYet = false;
    field_->newGame(localFirst);
    window_.announceFirstTurn(localFirst);
    if (localFirst) return;
    if (networkGame) awaitingOpponent = true;
    else handOver(false);
}

void GameSession::startRandomGame()
{
    seedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
    startGame(drawRandom() % 2 == 0);
}

void GameSession::restartGame()
{
    clearFieldIfDirty();
    if (networkGame) startGame(!field_->localFirst);
    else startRandomGame();
}

void GameSession::clearFieldIfDirty()
{
    if (!fieldDirty) return;
    window_.DrawEmptyField();
    window_.RevealField();
    fieldDirty = false;
}

void GameSession::onPointClicked(std::int32_t x, std::int32_t y, bool replayKick)
{
    if (!field_ || (noGameYet && !selfPlay)) return;
    Field& field = *field_;
    const FieldPoint from{field.x, field.y}, to{x, y};
    const bool record = networkGame && !awaitingOpponent;
    // Whether to hand over is decided first and done last: once the computer's
    // search runs it works on the Field, so everything the drawing and the goal
    // question need is read before.
    bool handOverNow = false;
    if (penaltyPending) {
        const std::int32_t landing = field.penaltyKick(x, y);
        if (landing == 0) return;
        if (record) outgoingAnswer.penalty.push_back(directionAndLength(x - from.x, y - from.y));
        window_.ClearAim(from, to);
        if (landing == 1) {
            penaltyPending = false;
            handOverNow = true;
        }
    } else if (replayKick) {
        if (field.penaltyKick(x, y) == 0) return;
        handOverNow = field.ballInGoal() && !selfPlay;
    } else {
        const std::int32_t result = field.step(x, y);
        if (result == 0) return;
        if (record) outgoingAnswer.steps.push_back(directionOf(x - from.x, y - from.y));
        handOverNow = (result == 2 || field.ballInGoal()) && !selfPlay;
    }
    const bool topGoal = field.ballInTopGoal(), bottomGoal = field.ballInBottomGoal();
    const LineSet lines = drawnLinesAt(field, from);
    if (handOverNow) handOver(topGoal || bottomGoal);
    window_.DrawMove(from, to, lines);
    fieldDirty = true;
    ShowGoal(topGoal, bottomGoal);
}

void GameSession::ShowGoal(bool topGoal, bool bottomGoal)
{
    if (!topGoal && !bottomGoal) return;
    if (selfPlay) {
        window_.pause(pauseAfterSelfPlayGoal);
        window_.DrawEmptyField();
        window_.showWholeField();
        field_->newGame(awaitingOpponent);
        return;
    }
    if (window_.askPlayAgain(topGoal)) restartGame();
    else window_.closeMainWindow();
}

void GameSession::handOver(bool gameOver)
{
    Field& field = *field_;
    if (!networkGame) {
        if (gameOver) return;
        awaitingOpponent = true;
        startComputerTurn(field);
        return;
    }
    if (!gameOver && listLegalTurns(field).empty()) {
        penaltyPending = true;
        return;
    }
    awaitingOpponent = true;
    if (partner_) partner_->send(encode(outgoingAnswer));
    outgoingAnswer = Answer{};
}

void GameSession::undoLastStep()
{
    if (!field_ || !field_->undo(true)) return;
    if (networkGame && !outgoingAnswer.steps.empty()) outgoingAnswer.steps.pop_back();
}

void GameSession::playWithComputer()
{
    if (selfPlay || awaitingOpponent) return;
    if (noGameYet) {
        startRandomGame();
        return;
    }
    if (!window_.askRestart()) return;
    if (networkGame) {
        if (partner_) partner_->endSession();
        awaitingOpponent = false;
        penaltyPending = false;
        networkGame = false;
    }
    restartGame();
}

void GameSession::postAnswer(const Answer& answer, bool computerNext)
{
    if (answer.doPen == 1) {
        window_.postAnswerMessage(AnswerPenalty, 0);
    } else if (answer.status == 0) {
        for (std::size_t i = 0; i < answer.steps.size(); ++i) {
            if (!selfPlay && i > 0) window_.pause(pauseBetweenSteps);
            window_.postAnswerMessage(AnswerStep, answer.steps[i]);
        }
        for (const Kick& kick : answer.penalty) {
            if (!selfPlay) window_.pause(pauseBeforeKick);
            const std::uint32_t packed = static_cast<std::uint32_t>(kick.length) << 16 |
                                         (static_cast<std::uint32_t>(kick.direction) & 0xFFFFu);
            window_.postAnswerMessage(AnswerKick, static_cast<std::intptr_t>(packed));
        }
    }
    window_.postAnswerMessage(AnswerEnd, computerNext ? 1 : 0);
}

void GameSession::onComputerAnswer(Answer& answer)
{
    if (selfPlay && partner_) partner_->send(encode(answer));
    postAnswer(answer, false);
}

void GameSession::onAnswerMessage(std::uint32_t code, std::intptr_t param)
{
    if (staleAnswers_ > 0) {
        if (code == AnswerEnd) --staleAnswers_;
        return;
    }
    if (!field_ || (!awaitingOpponent && !selfPlay)) return;
    const Field& field = *field_;
    switch (code) {
    case AnswerPenalty:
        penaltyPending = true;
        break;
    case AnswerStep: {
        const auto d = static_cast<Direction>(param);
        onPointClicked(field.x + dxOf(d), field.y + dyOf(d), false);
        break;
    }
    case AnswerKick: {
        const auto d = static_cast<Direction>(param & 0xFFFF);
        const auto length = static_cast<std::int32_t>(static_cast<std::uint32_t>(param) >> 16);
        onPointClicked(field.x + length * dxOf(d), field.y + length * dyOf(d), true);
        break;
    }
    case AnswerEnd:
        if (param != 0) {
            window_.pause(pauseBeforeSelfPlayTurn);
            handOver(false);
        } else {
            awaitingOpponent = false;
        }
        break;
    default:
        break;
    }
}

void GameSession::onPartnerLost()
{
    awaitingOpponent = false;
    penaltyPending = false;
    networkGame = false;
}
