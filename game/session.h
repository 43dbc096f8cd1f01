// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/answer.h"
#include "game/field.h"
#include "game/session_window.h"
#include "game/sitting.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

// The lines drawn between a point and its eight neighbours.
LineSet drawnLinesAt(const Field& field, FieldPoint point);

// The flow of play around the one Field, on the game's thread: whose move it is,
// the person's clicks, the replay of the players' answers, the end of a game and
// the next one. The players are the sitting's (see Sitting): the session tells
// them the game and replays what they answer, and never asks which kind they are.
class GameSession {
public:
    explicit GameSession(SessionWindow& window);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The position; none after destroyField.
    Field* field() { return field_.get(); }
    const Field* field() const { return field_.get(); }
    // Stops the players and frees the Field; the session does nothing after it.
    void destroyField();

    // The players from now on. The position stays; what the old ones were working
    // out or had handed over is dropped, and where one of them was to move the
    // user's side begins a whole turn.
    void seat(const Sitting& sitting);
    const Opponent& opponent() const { return *sitting_.opponent; }
    // Whom this copy plays against, for the words a player reads: the player
    // across the field, or in self-play the other copy on the user's side.
    OpponentKind opponentKind() const { return (sitting_.userSide ? sitting_.userSide : sitting_.opponent)->kind(); }
    // The person at this computer plays the user's side (else a player does:
    // self-play).
    bool personPlays() const { return sitting_.userSide == nullptr; }
    bool noGameYet() const { return !gameLaidOut_; }

    // Within a game: the side across the field is to move (the window takes no
    // input on the field then), or the user's side, which may owe a kick.
    bool awaitingOpponent() const { return awaitingOpponent_; }
    bool penaltyPending() const { return penaltyPending_; }
    // The person may step or kick now.
    bool personToMove() const;
    // The move being drawn, or drawn last, is the side's across the field. The
    // window asks while it draws the move, when the turn may already have passed.
    bool opponentMoving() const { return opponentMoving_; }

    void startGame(bool localFirst);
    void startRandomGame();
    // The next game, once the field is empty and revealed; its first side as the
    // sitting says.
    void restartGame();
    // Empties and reveals the field if a game has been played on it; then runs
    // once it is shown (at once on a clean field).
    void clearFieldIfDirty(std::function<void()> then);
    // The person's step or kick at a point; refused ones change nothing.
    void onPointClicked(std::int32_t x, std::int32_t y);
    void undoLastStep();
    // A turn taken back or played again: whatever a player works out or replays
    // is dropped, and the person is to move in position, kicking when kickDue.
    void resumeUserTurn(const Field& position, bool kickDue);
    // A new sitting, with a game laid out for it (after asking, if one is under
    // way); then runs once it is seated. Nothing happens when the person is not to
    // move, or says no.
    void changeSitting(const Sitting& sitting, std::function<void()> then = {});

    // Then runs once every answer handed over so far has been replayed (at once
    // when none waits), in order with them: the loss of a partner that closed
    // right after its last answer is told after that answer is seen.
    void afterReplay(std::function<void()> then);

private:
    enum class Side : std::uint8_t { user, opponent };
    // What a seat's player tells the session, tagged with its side.
    class Seat final : public OpponentEvents {
    public:
        Seat(GameSession& session, Side side) : session_(session), side_(side) {}
        void answered(const Answer& answer) override;
        void gone() override;

    private:
        GameSession& session_;
        const Side side_;
    };
    // One move of an answer in its replay, after its pause; an answer whose check
    // waits its turn behind what was replayed before it; or what waits for the
    // replay of everything before it.
    enum class Item : std::uint8_t { check, blocked, step, kick, end, then };
    struct ReplayItem {
        std::chrono::milliseconds pauseBefore;
        Item item;
        Side side;
        std::size_t index = 0;   // of the step or the kick in answer
        Answer answer{};
        std::function<void()> then{};
    };

    Opponent* playerOf(Side side) const { return side == Side::user ? sitting_.userSide : sitting_.opponent; }
    Side sideToMove() const { return awaitingOpponent_ ? Side::opponent : Side::user; }
    void forEachPlayer(const std::function<void(Opponent&)>& tell) const;
    void stopPlayers();

    // The person's moves (replayed null), and those of the answer replayed: each
    // tells whether it was taken.
    bool takeStep(FieldPoint to, const Answer* replayed);
    bool takeKick(FieldPoint to, const Answer* replayed);
    void finishMove(FieldPoint from, FieldPoint to, const Answer* replayed, bool turnDone);
    // The turn passes to side; last is what the other side did since.
    void passTurn(Side to, const Answer& last);
    void askForTurn(Side side, const Answer& last);
    void endGame(Side endedBy, const Answer& last);
    void afterGoal(bool topGoal);
    // No person is asked: the next game follows after the sitting's pause.
    void layOutNextGameOnItsOwn(const char* why);
    void startNextGame();
    // The game laid out goes on once the person has read who begins.
    void playLaidOutGame();

    void onAnswered(Side side, const Answer& answer);
    void onGone();
    bool checkAnswer(Side side, const Answer& answer);
    void refuse(Side side, const std::string& reason);
    void replayHeldAnswers();
    void queueReplay(Side side, const Answer& answer);
    void takeInTurn(ReplayItem item);
    void scheduleNextReplayItem();
    void takeNextReplayItem();
    void onReplayItem(const ReplayItem& item);
    void replayMove(const ReplayItem& item);
    // Drops what waits for its replay: the moves of answers, or the answers still
    // to be checked as well, or also what waits for the replay.
    enum class Drop : std::uint8_t { moves, answers, everything };
    void dropReplay(Drop what);

    SessionWindow& window_;
    std::unique_ptr<Field> field_;
    Sitting sitting_;
    Seat userSeat_{*this, Side::user};
    Seat opponentSeat_{*this, Side::opponent};

    bool gameLaidOut_ = false;
    bool awaitingOpponent_ = false;
    bool penaltyPending_ = false;
    bool fieldDirty_ = false;
    bool opponentMoving_ = false;
    // The side to move owes kicks: the answer before was a doPen.
    bool kicksOwed_ = false;
    // What the side moving now has done in its turn, for the player it goes to.
    Answer moves_;
    // The game has ended (a goal, or neither side can move) and the next is not
    // laid out yet; the rest of the answer being replayed is dropped.
    bool gameOver_ = false;
    bool skipToEndOfAnswer_ = false;
    Side endedBy_ = Side::user;
    std::int32_t gamesOnTheirOwn_ = 0;
    // Answers that came for the next game before it was laid out.
    std::deque<std::pair<Side, Answer>> held_;
    std::deque<ReplayItem> replay_;
    bool replayScheduled_ = false;
    TaskGuard replayTasks_;
    TaskGuard turnTasks_;
    // What follows an answered question: dropped only with the Field.
    TaskGuard questions_;
};
