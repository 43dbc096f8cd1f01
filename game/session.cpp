// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/session.h"

#include "game/answer_check.h"
#include "game/legal_turns.h"
#include "game/random.h"

#include <iostream>
#include <utility>

using namespace std::chrono_literals;

namespace {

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

GameSession::GameSession(SessionWindow& window)
    : window_(window), field_(std::make_unique<Field>())
{
}

GameSession::~GameSession() { destroyField(); }

void GameSession::destroyField()
{
    closePartnerReplay();
    dropReplay();
    stopComputer();
    field_.reset();
}

SessionMode GameSession::mode() const
{
    switch (opponent_.load()) {
    case Opponent::otherCopy: return SessionMode::selfPlay;
    case Opponent::partner: return SessionMode::againstPartner;
    case Opponent::computer: break;
    }
    return gameLaidOut_ ? SessionMode::againstComputer : SessionMode::noGameYet;
}

std::int32_t GameSession::stepsLeftInTurn() const
{
    if (!field_) return 0;
    return 3 - static_cast<std::int32_t>((static_cast<std::uint32_t>(field_->phase) + field_->movesMade()) % 3);
}

GameSession::Turn GameSession::turn() const
{
    if (awaitingOpponent_) return Turn::opponent;
    return penaltyPending_ ? Turn::userKick : Turn::user;
}

void GameSession::beginSelfPlay() { opponent_ = Opponent::otherCopy; }

void GameSession::startPartnerGame(bool localFirst)
{
    opponent_ = Opponent::partner;
    startGame(localFirst);
}

void GameSession::startGame(bool localFirst)
{
    // A new game is never laid out under a search, and what the computer of the
    // old game posted must not act on the new one: its messages are all posted
    // once its thread has ended. A partner's messages are never dropped here:
    // the end still due from the old game is counted, and its first turn of the
    // new game may already be held.
    const bool computerWasPlaying = stopComputer();
    if (computerWasPlaying || !networkGame()) dropReplay();
    penaltyPending_ = false;
    outgoingAnswer_ = Answer{};
    gameLaidOut_ = true;
    field_->newGame(localFirst);
    // Set before the notice, which tells who begins as the status line does; the
    // partner may open the game while it is shown, the computer after it.
    awaitingOpponent_ = !localFirst;
    window_.announceFirstTurn(localFirst);
    // The window may have been closed while the notice was open.
    if (!field_) return;
    if (networkGame()) replayHeldAnswers();
    else if (!localFirst) handOver(false);
}
void GameSession::startRandomGame()
{
    seedRandom(replayableSeed());
    startGame(drawRandom() % 2 == 0);
}

void GameSession::restartGame()
{
    clearFieldIfDirty([this] {
        if (networkGame()) startGame(!field_->localFirst);
        else startRandomGame();
    });
}

void GameSession::clearFieldIfDirty(std::function<void()> then)
{
    if (!fieldDirty_) {
        then();
        return;
    }
    window_.DrawEmptyField();
    window_.RevealField([this, then = std::move(then)] {
        fieldDirty_ = false;
        if (field_) then();
    });
}

void GameSession::onPointClicked(std::int32_t x, std::int32_t y, bool replayKick)
{
    if (!field_ || (noGameYet() && !selfPlay())) return;
    // A game that has ended takes no more moves, whoever sends them.
    if (field_->ballInGoal()) return;
    const FieldPoint from{field_->x, field_->y}, to{x, y};
    // Who moved decides the colour of what is drawn (the window reads it).
    opponentMoving_ = awaitingOpponent_;
    std::optional<bool> handOverNow;
    if (penaltyPending_) handOverNow = takeUserKick(from, to);
    else if (replayKick) handOverNow = takeReplayedKick(to);
    else handOverNow = takeStep(from, to);
    if (handOverNow) finishMove(from, to, *handOverNow);
}

// A step of the user's side, or one of the opponent's being replayed; only the
// user's own in a partner game is recorded for the partner.
std::optional<bool> GameSession::takeStep(FieldPoint from, FieldPoint to)
{
    Field& field = *field_;
    const StepResult result = field.step(to.x, to.y);
    if (result == stepRefused) return std::nullopt;
    if (networkGame() && !awaitingOpponent_) outgoingAnswer_.steps.push_back(directionOf(to.x - from.x, to.y - from.y));
    return (result == stepCompletesUserTurn || field.ballInGoal()) && !selfPlay();
}

// A kick of the user's side: a landing on an entered point is kicked again.
std::optional<bool> GameSession::takeUserKick(FieldPoint from, FieldPoint to)
{
    const KickResult landing = field_->penaltyKick(to.x, to.y);
    if (landing == kickRefused) return std::nullopt;
    if (networkGame() && !awaitingOpponent_)
        outgoingAnswer_.penalty.push_back(directionAndLength(to.x - from.x, to.y - from.y));
    window_.ClearAim(from, to);
    if (landing != kickLandedFresh) return false;
    penaltyPending_ = false;
    return true;
}

// A kick of the opponent's being replayed: its answer says where it lands.
std::optional<bool> GameSession::takeReplayedKick(FieldPoint to)
{
    if (field_->penaltyKick(to.x, to.y) == kickRefused) return std::nullopt;
    return field_->ballInGoal() && !selfPlay();
}

// Whether to hand over was decided first and is done here, before the drawing:
// once the computer's search runs it works on the Field, so everything the
// drawing and the goal question need is read before.
void GameSession::finishMove(FieldPoint from, FieldPoint to, bool handOverNow)
{
    const Field& field = *field_;
    const bool topGoal = field.ballInTopGoal(), bottomGoal = field.ballInBottomGoal();
    const LineSet lines = drawnLinesAt(field, from);
    if (handOverNow) handOver(topGoal || bottomGoal);
    window_.DrawMove(from, to, lines);
    fieldDirty_ = true;
    ShowGoal(topGoal, bottomGoal);
}

void GameSession::ShowGoal(bool topGoal, bool bottomGoal)
{
    if (!topGoal && !bottomGoal) return;
    if (networkGame()) staleAnswers_ = 1;
    if (selfPlay()) {
        layOutNextSelfPlayGame(bottomGoal ? "a goal for this copy" : "a goal for the other copy");
        return;
    }
    if (window_.askPlayAgain(topGoal)) restartGame();
    else window_.closeMainWindow();
}

// The copy whose computer made the last move is still replaying it (awaitingOpponent
// set), the other is not; so on both copies alike the other side makes the first
// turn of the next game.
void GameSession::layOutNextSelfPlayGame(const char* why)
{
    std::cerr << "quillet: self-play game " << ++selfPlayGames_ << " over, " << why << '\n';
    selfPlayBlocked_ = false;
    selfPlayKicksDue_ = false;
    pauseThen(pauseAfterSelfPlayGoal, [this, localFirst = awaitingOpponent_.load()] {
        window_.DrawEmptyField();
        window_.showWholeField();
        field_->newGame(localFirst);
    });
}

void GameSession::pauseThen(std::chrono::milliseconds duration, std::function<void()> then)
{
    paused_ = true;
    window_.after(duration, [this, then = std::move(then)] {
        paused_ = false;
        if (field_) then();
        replayWaitingMessages();
    });
}

void GameSession::replayWaitingMessages()
{
    while (!paused_ && !waitingForPause_.empty()) {
        const std::function<void()> next = std::move(waitingForPause_.front());
        waitingForPause_.pop_front();
        next();
    }
}

// There is no user to kick in self-play. A doPen of the other copy's computer
// (this copy waits for it) makes the local computer kick in its next answer; a
// doPen right after a doPen means that neither side can move or kick any more.
void GameSession::onSelfPlayBlocked()
{
    if (selfPlayBlocked_) {
        layOutNextSelfPlayGame("neither side could move or kick");
        return;
    }
    selfPlayBlocked_ = true;
    selfPlayKicksDue_ = !awaitingOpponent_;
}

void GameSession::startSelfPlayGame(bool localFirst)
{
    if (!field_) return;
    gameLaidOut_ = true;
    field_->newGame(localFirst);
    if (!localFirst) handOver(false);
}

void GameSession::handOver(bool gameOver)
{
    Field& field = *field_;
    if (!networkGame()) {
        if (gameOver) return;
        awaitingOpponent_ = true;
        startComputer(false);
        return;
    }
    if (!gameOver && listLegalTurns(field).empty()) {
        penaltyPending_ = true;
        return;
    }
    awaitingOpponent_ = true;
    if (partner_) partner_->send(outgoingAnswer_);
    outgoingAnswer_ = Answer{};
}

void GameSession::undoLastStep()
{
    if (!field_ || !field_->undo(true)) return;
    if (networkGame() && !outgoingAnswer_.steps.empty()) outgoingAnswer_.steps.pop_back();
}

void GameSession::resumeUserTurn(const Field& position, bool kickDue)
{
    if (!field_ || networkGame() || selfPlay()) return;
    stopComputer();
    dropReplay();
    field_->copyPositionFrom(position);
    awaitingOpponent_ = false;
    penaltyPending_ = kickDue;
    fieldDirty_ = true;
}

void GameSession::playWithComputer()
{
    if (selfPlay() || awaitingOpponent_) return;
    if (noGameYet()) {
        startRandomGame();
        return;
    }
    if (!window_.askRestart()) return;
    if (networkGame()) {
        endPartnerGame();
        if (partner_) partner_->endSession();
    }
    restartGame();
}

void GameSession::startComputer(bool kicksOnly)
{
    ++computerSearch_;
    auto ready = [this](Answer answer) { onComputerAnswer(answer); };
    if (kicksOnly) computer_.startKicks(*field_, std::move(ready));
    else computer_.startTurn(*field_, selfPlay() ? Strength::Classic : strength_, std::move(ready));
}

// What a search stopped had handed over is of no search in hand.
bool GameSession::stopComputer()
{
    const bool wasSearching = computer_.stop();
    ++computerSearch_;
    return wasSearching;
}

void GameSession::postAnswer(const Answer& answer, bool computerNext) { queueReplay(answer, computerNext); }

// The items of one answer follow each other as they are taken: the steps 200 ms
// apart and each kick 600 ms after what came before (self-play without pauses),
// the answer's end at once.
void GameSession::queueReplay(const Answer& answer, bool computerNext)
{
    const auto paced = [this](std::chrono::milliseconds pause) { return selfPlay() ? 0ms : pause; };
    if (answer.doPen == 1) {
        replay_.push_back({0ms, AnswerPenalty, 0});
    } else if (answer.status == 0) {
        for (std::size_t i = 0; i < answer.steps.size(); ++i)
            replay_.push_back({i > 0 ? paced(pauseBetweenSteps) : 0ms, AnswerStep, answer.steps[i]});
        for (const Kick& kick : answer.penalty) replay_.push_back({paced(pauseBeforeKick), AnswerKick, packKick(kick)});
    }
    replay_.push_back({0ms, AnswerEnd, computerNext ? localComputerNext : userSideNext});
    scheduleNextReplayItem();
}

void GameSession::scheduleNextReplayItem()
{
    if (replayScheduled_ || replay_.empty()) return;
    replayScheduled_ = true;
    auto take = replayTasks_.guard([this] { takeNextReplayItem(); });
    const std::chrono::milliseconds pause = replay_.front().pauseBefore;
    if (pause > 0ms) window_.after(pause, std::move(take));
    else window_.post(std::move(take));
}

// The next item is scheduled before this one is taken, as the next posted
// message would be: a question that this move opens does not hold it up.
void GameSession::takeNextReplayItem()
{
    replayScheduled_ = false;
    if (replay_.empty()) return;
    const ReplayItem item = replay_.front();
    replay_.pop_front();
    scheduleNextReplayItem();
    onReplayItem(item);
}

void GameSession::dropReplay()
{
    replay_.clear();
    replayTasks_.revoke();
    replayScheduled_ = false;
}

void GameSession::postPartnerAnswer(const Answer& answer)
{
    std::lock_guard lock(replayMutex_);
    if (!partnerReplayOpen_) return;
    window_.post(replayTasks_.guard([this, answer] { takeInTurn({0ms, AnswerCheck, 0, answer}); }));
}

// At once when nothing waits for its replay, otherwise behind what does.
void GameSession::takeInTurn(ReplayItem item)
{
    if (replay_.empty() && !replayScheduled_) {
        onReplayItem(item);
        return;
    }
    replay_.push_back(std::move(item));
    scheduleNextReplayItem();
}

void GameSession::onPartnerAnswer(const Answer& answer)
{
    {
        std::lock_guard lock(replayMutex_);
        if (!partnerReplayOpen_) return;
    }
    // In self-play the local computer answers the other copy's answer.
    if (checkPartnerAnswer(answer)) queueReplay(answer, selfPlay());
}

void GameSession::openPartnerReplay()
{
    std::lock_guard lock(replayMutex_);
    partnerReplayOpen_ = true;
}

void GameSession::closePartnerReplay()
{
    std::lock_guard lock(replayMutex_);
    partnerReplayOpen_ = false;
}

// In self-play the answer is replayed here before it goes out, so that the other
// copy's reply is always replayed after it.
void GameSession::onComputerAnswer(Answer& answer)
{
    window_.post([this, answer, search = computerSearch_.load()] {
        if (search != computerSearch_ || !field_) return;
        queueReplay(answer, false);
        if (selfPlay() && partner_) partner_->send(answer);
    });
}

void GameSession::afterReplay(std::function<void()> then) { takeInTurn({0ms, AnswerThen, 0, {}, std::move(then)}); }

void GameSession::onReplayItem(const ReplayItem& item)
{
    if (paused_) {
        waitingForPause_.push_back([this, item] { onReplayItem(item); });
    } else if (item.code == AnswerThen) {
        item.then();
    } else if (item.code == AnswerCheck) {
        onPartnerAnswer(item.toCheck);
    } else if (staleAnswers_ > 0) {
        if (item.code == AnswerEnd) --staleAnswers_;
    } else {
        onAnswerMove(item.code, item.param);
    }
    if (item.code == AnswerEnd) window_.answerReplayed();
}

bool GameSession::checkPartnerAnswer(const Answer& answer)
{
    if ((!networkGame() && !selfPlay()) || !field_) return false;
    if (staleAnswers_ > 0) {
        if (isGoalReply(answer)) return true;
        refusePartner("moves after the goal");
        return false;
    }
    if (field_->ballInGoal()) {
        held_.push_back(answer);
        return false;
    }
    // In self-play awaitingOpponent is set while the local computer plays.
    if (awaitingOpponent_.load() == selfPlay()) {
        refusePartner("an answer out of turn");
        return false;
    }
    // After a doPen of the local computer the other copy owes its kicks.
    const std::optional<std::string> fault =
        selfPlay() && selfPlayBlocked_ ? findKicksAnswerFault(*field_, answer) : findAnswerFault(*field_, answer);
    if (!fault) return true;
    refusePartner(*fault);
    return false;
}

void GameSession::replayHeldAnswers()
{
    while (!held_.empty() && networkGame() && field_ && !field_->ballInGoal()) {
        const Answer answer = std::move(held_.front());
        held_.pop_front();
        if (checkPartnerAnswer(answer)) queueReplay(answer, false);
    }
}

void GameSession::refusePartner(const std::string& reason)
{
    std::cerr << "quillet: the partner's answer is refused: " << reason << '\n';
    dropPartnerReplay();
    if (partner_) partner_->partnerFault(reason);
}

// Nothing more of the partner's is replayed: not what it hands over from now on,
// not what waits for its replay, not what is held for the next game.
void GameSession::dropPartnerReplay()
{
    closePartnerReplay();
    dropReplay();
    held_.clear();
}

void GameSession::onAnswerMove(std::uint32_t code, std::intptr_t param)
{
    if (!field_ || (!awaitingOpponent_ && !selfPlay())) return;
    const Field& field = *field_;
    if (code == AnswerStep || code == AnswerKick) selfPlayBlocked_ = false;
    switch (code) {
    case AnswerPenalty:
        if (selfPlay()) onSelfPlayBlocked();
        else penaltyPending_ = true;
        break;
    // Out-of-range values are dropped before any arithmetic on them.
    case AnswerStep: {
        if (param < 0 || param > 8) break;
        const auto d = static_cast<Direction>(param);
        if (!isStepDirection(d)) break;
        onPointClicked(field.x + dxOf(d), field.y + dyOf(d), false);
        break;
    }
    case AnswerKick: {
        const Kick kick = unpackKick(param);
        if (!isStepDirection(kick.direction) || kick.length < 1 || kick.length > longestKick) break;
        onPointClicked(field.x + kick.length * dxOf(kick.direction), field.y + kick.length * dyOf(kick.direction), true);
        break;
    }
    case AnswerEnd:
        if (param != userSideNext) {
            pauseThen(pauseBeforeSelfPlayTurn, [this] {
                if (std::exchange(selfPlayKicksDue_, false)) {
                    awaitingOpponent_ = true;
                    startComputer(true);
                } else {
                    handOver(false);
                }
            });
        } else {
            awaitingOpponent_ = false;
        }
        break;
    default:
        break;
    }
}

void GameSession::onPartnerLost()
{
    if (!networkGame()) return;
    endPartnerGame();
}

// The position stays and play goes on against the computer; an opponent's turn
// that was under way is over, and the user's side begins a whole turn.
void GameSession::endPartnerGame()
{
    dropPartnerReplay();
    staleAnswers_ = 0;
    if (awaitingOpponent_ && field_ && !field_->ballInGoal()) field_->beginUserTurn();
    awaitingOpponent_ = false;
    penaltyPending_ = false;
    opponent_ = Opponent::computer;
}
