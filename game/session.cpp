// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/session.h"

#include "game/answer_check.h"
#include "game/random.h"

#include <algorithm>
#include <iostream>
#include <utility>

using namespace std::chrono_literals;

LineSet drawnLinesAt(const Field& field, FieldPoint p)
{
    LineSet lines = 0;
    for (Direction d = 0; d < 9; ++d) {
        if (d == noMove || !isOnField(p.x + dxOf(d), p.y + dyOf(d))) continue;
        if (field.edges[edgeIndexOf(p.x, p.y, d)] != 0) lines |= LineSet(1u << d);
    }
    return lines;
}

void GameSession::Seat::answered(const Answer& answer) { session_.onAnswered(side_, answer); }
void GameSession::Seat::gone() { session_.onGone(); }

GameSession::GameSession(SessionWindow& window) : window_(window), field_(std::make_unique<Field>()) {}

GameSession::~GameSession() { destroyField(); }

void GameSession::destroyField()
{
    questions_.revoke();
    dropReplay(Drop::everything);
    stopPlayers();
    turnTasks_.revoke();
    forEachPlayer([](Opponent& player) { player.tellTo(nullptr); });
    sitting_ = Sitting{};
    field_.reset();
}

void GameSession::forEachPlayer(const std::function<void(Opponent&)>& tell) const
{
    for (Opponent* player : {sitting_.userSide, sitting_.opponent})
        if (player) tell(*player);
}

void GameSession::stopPlayers()
{
    forEachPlayer([](Opponent& player) { player.stop(); });
}

// What the old players were working out, had handed over or had sent for the
// next game is theirs alone; an opponent's turn under way is over.
void GameSession::seat(const Sitting& sitting)
{
    stopPlayers();
    forEachPlayer([](Opponent& player) { player.tellTo(nullptr); });
    turnTasks_.revoke();
    dropReplay(Drop::answers);
    held_.clear();
    skipToEndOfAnswer_ = false;
    kicksOwed_ = false;
    moves_ = Answer{};
    sitting_ = sitting;
    if (sitting_.userSide) sitting_.userSide->tellTo(&userSeat_);
    if (sitting_.opponent) sitting_.opponent->tellTo(&opponentSeat_);
    if (awaitingOpponent_ && field_ && !field_->ballInGoal()) field_->beginUserTurn();
    awaitingOpponent_ = false;
    penaltyPending_ = false;
}

bool GameSession::personToMove() const
{
    return field_ && gameLaidOut_ && !gameOver_ && personPlays() && !awaitingOpponent_;
}

void GameSession::startGame(bool localFirst)
{
    // What the players of the old game work out or have handed over for it must
    // not act on the new one; answers still to be checked may be the new game's.
    stopPlayers();
    turnTasks_.revoke();
    dropReplay(Drop::moves);
    penaltyPending_ = false;
    kicksOwed_ = false;
    gameOver_ = false;
    skipToEndOfAnswer_ = false;
    moves_ = Answer{};
    gameLaidOut_ = true;
    field_->newGame(localFirst);
    // Set before the notice, which tells who begins as the status line does; a
    // partner may open the game while it is shown, the computer after it.
    awaitingOpponent_ = !localFirst;
    forEachPlayer([](Opponent& player) { player.gameBegins(); });
    if (personPlays()) window_.announceFirstTurn(localFirst, turnTasks_.guard([this] { playLaidOutGame(); }));
    else playLaidOutGame();
}

// A partner's answers for this game are taken from now on; its turns may have
// been held while the notice was open.
void GameSession::playLaidOutGame()
{
    if (!field_) return;
    replayHeldAnswers();
    askForTurn(sideToMove(), Answer{});
}

void GameSession::startRandomGame()
{
    seedRandom(replayableSeed());
    startGame(drawRandom() % 2 == 0);
}

void GameSession::startNextGame()
{
    switch (sitting_.nextFirst) {
    case NextGameFirst::drawn: startRandomGame(); return;
    case NextGameFirst::alternating: startGame(!field_->localFirst); return;
    // On both copies of self-play alike the side that did not make the last move
    // begins.
    case NextGameFirst::notTheLastToMove: startGame(endedBy_ == Side::opponent); return;
    }
}

void GameSession::restartGame()
{
    clearFieldIfDirty([this] { startNextGame(); });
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

void GameSession::changeSitting(const Sitting& sitting, std::function<void()> then)
{
    if (!personPlays() || awaitingOpponent_) return;
    if (noGameYet()) {
        seat(sitting);
        if (then) then();
        startNextGame();
        return;
    }
    window_.askRestart(questions_.guard([this, sitting, then = std::move(then)](bool restart) {
        if (!restart || !personPlays() || awaitingOpponent_) return;
        seat(sitting);
        if (then) then();
        restartGame();
    }));
}

void GameSession::onPointClicked(std::int32_t x, std::int32_t y)
{
    if (!personToMove()) return;
    const FieldPoint to{x, y};
    opponentMoving_ = false;
    if (penaltyPending_) takeKick(to, nullptr);
    else takeStep(to, nullptr);
}

// A step of the person's (replayed null), recorded for the player it goes to, or
// one of the answer being replayed.
bool GameSession::takeStep(FieldPoint to, const Answer* replayed)
{
    const FieldPoint from{field_->x, field_->y};
    const StepResult result = field_->step(to.x, to.y);
    if (result == stepRefused) return false;
    if (!replayed) moves_.steps.push_back(directionOf(to.x - from.x, to.y - from.y));
    finishMove(from, to, replayed, !replayed && result == stepCompletesUserTurn);
    return true;
}

// A kick: a landing on an entered point is kicked again.
bool GameSession::takeKick(FieldPoint to, const Answer* replayed)
{
    const FieldPoint from{field_->x, field_->y};
    const KickResult landing = field_->penaltyKick(to.x, to.y);
    if (landing == kickRefused) return false;
    kicksOwed_ = false;
    bool turnDone = false;
    if (!replayed) {
        moves_.penalty.push_back(directionAndLength(to.x - from.x, to.y - from.y));
        window_.ClearAim(from, to);
        kicksOwed_ = landing != kickLandedFresh;
        penaltyPending_ = kicksOwed_;
        turnDone = !kicksOwed_;
    }
    finishMove(from, to, replayed, turnDone);
    return true;
}

// The turn passes, or the game ends, before the move is drawn, so that the
// status line tells what comes next; the question after a goal comes last.
void GameSession::finishMove(FieldPoint from, FieldPoint to, const Answer* replayed, bool turnDone)
{
    const Field& field = *field_;
    const bool topGoal = field.ballInTopGoal(), goal = field.ballInGoal();
    const LineSet lines = drawnLinesAt(field, from);
    if (goal) endGame(replayed ? sideToMove() : Side::user, replayed ? *replayed : moves_);
    else if (turnDone) passTurn(Side::opponent, std::exchange(moves_, Answer{}));
    window_.DrawMove(from, to, lines);
    fieldDirty_ = true;
    if (goal) afterGoal(topGoal);
}

void GameSession::passTurn(Side to, const Answer& last)
{
    awaitingOpponent_ = to == Side::opponent;
    moves_ = Answer{};
    if (!playerOf(to)) return;
    const std::chrono::milliseconds pause = to == Side::opponent ? sitting_.pace.beforeOpponentTurn : 0ms;
    if (pause == 0ms) {
        askForTurn(to, last);
        return;
    }
    window_.after(pause, turnTasks_.guard([this, to, last] { askForTurn(to, last); }));
}

void GameSession::askForTurn(Side side, const Answer& last)
{
    Opponent* player = playerOf(side);
    if (!player || !field_) return;
    if (kicksOwed_) player->yourKicks(*field_, last);
    else player->yourTurn(*field_, last);
}

// Each player hears what the other side did since its own last answer.
void GameSession::endGame(Side endedBy, const Answer& last)
{
    gameOver_ = true;
    endedBy_ = endedBy;
    turnTasks_.revoke();
    for (const Side side : {Side::user, Side::opponent}) {
        Opponent* player = playerOf(side);
        if (!player) continue;
        const bool byThisPlayer = side == endedBy;
        player->gameOver(byThisPlayer ? Answer{} : last, byThisPlayer);
    }
}

void GameSession::afterGoal(bool topGoal)
{
    if (!personPlays()) {
        layOutNextGameOnItsOwn(topGoal ? "a goal for the other copy" : "a goal for this copy");
        return;
    }
    window_.askPlayAgain(topGoal, questions_.guard([this](bool again) {
        if (again) restartGame();
        else window_.closeMainWindow();
    }));
}

void GameSession::layOutNextGameOnItsOwn(const char* why)
{
    std::cerr << "quillet: self-play game " << ++gamesOnTheirOwn_ << " over, " << why << '\n';
    window_.after(sitting_.pace.beforeNextGame, turnTasks_.guard([this] {
                      window_.DrawEmptyField();
                      window_.showWholeField();
                      startNextGame();
                  }));
}

void GameSession::undoLastStep()
{
    if (!personToMove() || !field_->undo(true)) return;
    if (!moves_.steps.empty()) moves_.steps.pop_back();
}

void GameSession::resumeUserTurn(const Field& position, bool kickDue)
{
    if (!field_ || !personPlays()) return;
    stopPlayers();
    turnTasks_.revoke();
    dropReplay(Drop::answers);
    field_->copyPositionFrom(position);
    awaitingOpponent_ = false;
    penaltyPending_ = kickDue;
    kicksOwed_ = kickDue;
    gameOver_ = false;
    skipToEndOfAnswer_ = false;
    moves_ = Answer{};
    fieldDirty_ = true;
}

void GameSession::onAnswered(Side side, const Answer& answer) { takeInTurn({0ms, Item::check, side, 0, answer}); }

void GameSession::onGone()
{
    afterReplay([this] { window_.opponentGone(); });
}

void GameSession::afterReplay(std::function<void()> then)
{
    takeInTurn({0ms, Item::then, Side::user, 0, {}, std::move(then)});
}

// An answer is checked when its turn comes, behind what was handed over before
// it, against the position it was made in.
bool GameSession::checkAnswer(Side side, const Answer& answer)
{
    Opponent* player = playerOf(side);
    if (!player || !field_) return false;
    if (gameOver_) {
        held_.emplace_back(side, answer);
        return false;
    }
    if (side != sideToMove()) {
        refuse(side, "an answer out of turn");
        return false;
    }
    if (!player->answersFromOutside()) return true;
    // After a doPen the other side owes its kicks.
    const std::optional<std::string> fault =
        kicksOwed_ ? findKicksAnswerFault(*field_, answer) : findAnswerFault(*field_, answer);
    if (!fault) return true;
    refuse(side, *fault);
    return false;
}

void GameSession::refuse(Side side, const std::string& reason)
{
    std::cerr << "quillet: the partner's answer is refused: " << reason << '\n';
    dropReplay(Drop::answers);
    held_.clear();
    if (Opponent* player = playerOf(side)) player->refuse(reason);
}

void GameSession::replayHeldAnswers()
{
    while (!held_.empty() && field_ && !gameOver_) {
        const auto [side, answer] = std::move(held_.front());
        held_.pop_front();
        if (checkAnswer(side, answer)) queueReplay(side, answer);
    }
}

// The items of one answer follow each other as they are taken: the steps and
// each kick after their pauses, the answer's end at once.
void GameSession::queueReplay(Side side, const Answer& answer)
{
    const ReplayPace& pace = sitting_.pace;
    if (answer.doPen == 1) {
        replay_.push_back({0ms, Item::blocked, side, 0, answer});
    } else if (answer.status == 0) {
        for (std::size_t i = 0; i < answer.steps.size(); ++i)
            replay_.push_back({i > 0 ? pace.betweenSteps : 0ms, Item::step, side, i, answer});
        for (std::size_t i = 0; i < answer.penalty.size(); ++i)
            replay_.push_back({pace.beforeKick, Item::kick, side, i, answer});
    }
    replay_.push_back({0ms, Item::end, side, 0, answer});
    scheduleNextReplayItem();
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
    const ReplayItem item = std::move(replay_.front());
    replay_.pop_front();
    scheduleNextReplayItem();
    onReplayItem(item);
}

void GameSession::dropReplay(Drop what)
{
    const auto dropped = [what](const ReplayItem& item) {
        switch (what) {
        case Drop::moves: return item.item != Item::check && item.item != Item::then;
        case Drop::answers: return item.item != Item::then;
        case Drop::everything: return true;
        }
        return true;
    };
    replay_.erase(std::remove_if(replay_.begin(), replay_.end(), dropped), replay_.end());
    replayTasks_.revoke();
    replayScheduled_ = false;
    scheduleNextReplayItem();
}

void GameSession::onReplayItem(const ReplayItem& item)
{
    switch (item.item) {
    case Item::then: item.then(); return;
    case Item::check:
        if (checkAnswer(item.side, item.answer)) queueReplay(item.side, item.answer);
        return;
    default: break;
    }
    if (skipToEndOfAnswer_) {
        if (item.item == Item::end) skipToEndOfAnswer_ = false;
    } else {
        replayMove(item);
    }
    if (item.item == Item::end) window_.answerReplayed();
}

void GameSession::replayMove(const ReplayItem& item)
{
    if (!field_ || gameOver_ || item.side != sideToMove()) return;
    const Field& field = *field_;
    opponentMoving_ = item.side == Side::opponent;
    const Side other = item.side == Side::user ? Side::opponent : Side::user;
    switch (item.item) {
    case Item::blocked:
        // A doPen right after a doPen: neither side can move or kick any more.
        if (kicksOwed_) {
            endGame(item.side, item.answer);
            layOutNextGameOnItsOwn("neither side could move or kick");
            break;
        }
        kicksOwed_ = true;
        if (!playerOf(other)) penaltyPending_ = true;
        break;
    // Values out of range are dropped before any arithmetic on them.
    case Item::step: {
        if (item.index >= item.answer.steps.size()) break;
        const Direction d = item.answer.steps[item.index];
        if (!isStepDirection(d)) break;
        takeStep({field.x + dxOf(d), field.y + dyOf(d)}, &item.answer);
        break;
    }
    case Item::kick: {
        if (item.index >= item.answer.penalty.size()) break;
        const Kick kick = item.answer.penalty[item.index];
        if (!isStepDirection(kick.direction) || kick.length < 1 || kick.length > longestKick) break;
        takeKick({field.x + kick.length * dxOf(kick.direction), field.y + kick.length * dyOf(kick.direction)},
                 &item.answer);
        break;
    }
    case Item::end: passTurn(other, item.answer); break;
    default: break;
    }
    // The rest of an answer that ended the game is of no game.
    if (gameOver_ && item.item != Item::end) skipToEndOfAnswer_ = true;
}
