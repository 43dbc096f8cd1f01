// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/computer_player.h"
#include "ai/strength.h"
#include "game/answer.h"
#include "game/field.h"
#include "game/session_window.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The codes of the answer messages (their wParam) and what their lParam holds.
enum AnswerCode : std::uint32_t {
    AnswerPenalty = 0,  // the opponent cannot move: the user's side must kick
    AnswerStep = 1,     // lParam: the step's direction
    AnswerKick = 2,     // lParam: packKick of the kick
    AnswerEnd = 3,      // lParam: an AnswerEndNext
    AnswerCheck = 4,    // a partner's answer, checked whole before its moves
    AnswerThen = 5,     // what waits for the replay of everything handed over before it
};

// Who moves after an answer, in AnswerEnd's lParam.
enum AnswerEndNext : std::intptr_t {
    userSideNext = 0,            // the user's side (in self-play, the other copy) may move
    localComputerNext = 1,       // self-play: the local computer player answers
};

// AnswerKick's lParam holds the whole kick, direction in the low 32 bits and length
// in the high 32, so that no received value is cut down to a legal-looking one.
static_assert(sizeof(std::intptr_t) >= 8, "a kick is packed into 64 bits");
constexpr std::intptr_t packKick(const Kick& kick)
{
    return static_cast<std::intptr_t>(std::uint64_t(static_cast<std::uint32_t>(kick.length)) << 32 |
                                      static_cast<std::uint32_t>(kick.direction));
}
constexpr Kick unpackKick(std::intptr_t param)
{
    const auto bits = static_cast<std::uint64_t>(param);
    return {static_cast<Direction>(static_cast<std::uint32_t>(bits)), static_cast<std::int32_t>(bits >> 32)};
}

// The lines drawn between a point and its eight neighbours.
LineSet drawnLinesAt(const Field& field, FieldPoint point);

// Whom the user's side plays: nobody yet (no game has been laid out since
// start-up), the computer, a partner over the network, or, in self-play, the
// other copy (the local computer playing this copy's side).
enum class SessionMode : std::uint8_t { noGameYet, againstComputer, againstPartner, selfPlay };

// The flow of play around the one Field: whose move it is, the user's clicks,
// the replay of the opponent's answers, the end of a game and the next one. It
// runs on the GUI thread, except onComputerAnswer and postPartnerAnswer, which
// only hand their answer to it.
class GameSession {
public:
    explicit GameSession(SessionWindow& window);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The position; none after destroyField.
    Field* field() { return field_.get(); }
    ComputerPlayer& computer() { return computer_; }
    const ComputerPlayer& computer() const { return computer_; }
    // Stops a running search and frees the Field; the session does nothing after it.
    void destroyField();
    void setPartnerLink(PartnerLink* partner) { partner_ = partner; }

    // What the session is: read from any thread, changed only through the
    // transitions below and the session's own flow.
    SessionMode mode() const;
    bool networkGame() const { return opponent_ == Opponent::partner; }
    bool selfPlay() const { return opponent_ == Opponent::otherCopy; }
    bool noGameYet() const { return !gameLaidOut_; }
    bool fieldDirty() const { return fieldDirty_; }
    // The steps the side to move has left in its turn (1..3); a kick counts as a
    // whole turn.
    std::int32_t stepsLeftInTurn() const;

    // Self-play, at start-up: the other copy is the opponent for the whole run.
    void beginSelfPlay();
    // A partner game has been agreed (the connect dialog): its first game is laid
    // out with the local player or the partner first.
    void startPartnerGame(bool localFirst);

    // Whose move it is within a game: the opponent's (the window takes no input
    // on the field then), or the user's side's, which may owe a kick. Changed only
    // by the flow of play.
    enum class Turn : std::uint8_t { user, userKick, opponent };
    Turn turn() const;
    bool awaitingOpponent() const { return awaitingOpponent_; }
    bool penaltyPending() const { return penaltyPending_; }
    // The level of the computer's turns against the user, from its next turn on;
    // self-play always plays Classic.
    Strength strength() const { return strength_; }
    void setStrength(Strength strength) { strength_ = strength; }

    void startGame(bool localFirst);
    void startRandomGame();
    // The next game, once the field is empty and revealed.
    void restartGame();
    // Empties and reveals the field if a game has been played on it; then runs
    // once it is shown (at once on a clean field).
    void clearFieldIfDirty(std::function<void()> then);
    void onPointClicked(std::int32_t x, std::int32_t y, bool replayKick);
    // GUI thread: whether the move onPointClicked applies, or applied last, is the
    // opponent's (in self-play the local computer's). The window asks while it
    // draws the move, when a hand-over may already have passed the turn on.
    bool opponentMoving() const { return opponentMoving_; }
    void handOver(bool gameOver);
    void undoLastStep();
    // Against the computer: a turn taken back or played again. A search or a
    // replay of the computer's is stopped and dropped, and the user is to move
    // in the position, kicking when kickDue.
    void resumeUserTurn(const Field& position, bool kickDue);
    // Stops a search of the computer's in hand; what it found is dropped. True
    // when one was under way.
    bool stopComputer();
    // The play-with-the-computer command.
    void playWithComputer();

    // Self-play, GUI thread: the first game, as the init command says. The local
    // player's side is the other copy's computer: it moves first exactly when
    // localFirst, otherwise the local computer starts.
    void startSelfPlayGame(bool localFirst);

    // GUI thread: the computer's answer is replayed move by move, paced by the
    // window's timers; computerNext: in self-play the local computer answers it.
    void postAnswer(const Answer& answer, bool computerNext);
    // The computer player's thread: its answer, handed to the GUI thread.
    void onComputerAnswer(Answer& answer);
    void onPartnerLost();
    // GUI thread: then runs once every answer handed over so far has been replayed
    // (at once when none waits), in order with them: the loss of a partner that
    // closed right after its last answer is told after that answer is seen.
    void afterReplay(std::function<void()> then);

    // Any thread: the partner's answer (in self-play the other copy's), mirrored
    // into this copy's view. It is handed to the GUI thread, checked whole there
    // and replayed like the computer's, and only while the replay is open; an
    // answer the rules refuse goes to the PartnerLink's partnerFault.
    void postPartnerAnswer(const Answer& answer);
    // A partner game or self-play begins: its answers are replayed from now on.
    void openPartnerReplay();
    // Any thread: nothing more of the partner's is handed over.
    void closePartnerReplay();

private:
    // One move of an answer in its replay, after its pause; or a partner's
    // answer, whose check waits its turn behind what was replayed before it.
    struct ReplayItem {
        std::chrono::milliseconds pauseBefore;
        std::uint32_t code;
        std::intptr_t param;
        Answer toCheck{};
        std::function<void()> then{};
    };

    // The moves onPointClicked takes: each tells whether the turn passes after
    // it, or nothing when the rules refuse it (and nothing changed).
    std::optional<bool> takeStep(FieldPoint from, FieldPoint to);
    std::optional<bool> takeUserKick(FieldPoint from, FieldPoint to);
    std::optional<bool> takeReplayedKick(FieldPoint to);
    void startComputer(bool kicksOnly);
    void finishMove(FieldPoint from, FieldPoint to, bool handOverNow);
    void ShowGoal(bool topGoal, bool bottomGoal);
    // Self-play: after a goal, and when neither computer can move or kick any more.
    void layOutNextSelfPlayGame(const char* why);
    void onSelfPlayBlocked();
    // GUI thread: a pause of the session's own, after which then runs; the answer
    // messages that arrive meanwhile wait for it, in their order.
    void pauseThen(std::chrono::milliseconds duration, std::function<void()> then);
    void replayWaitingMessages();
    // The replay: each move is taken in a task of its own, after its pause, so
    // that the window goes on between them; a question a move opens lets the
    // next ones come as a posted message would.
    void queueReplay(const Answer& answer, bool computerNext);
    void scheduleNextReplayItem();
    void takeNextReplayItem();
    void dropReplay();
    void takeInTurn(ReplayItem item);
    void onReplayItem(const ReplayItem& item);
    void onAnswerMove(std::uint32_t code, std::intptr_t param);
    void onPartnerAnswer(const Answer& answer);
    // Whether a partner's answer is replayed now; held ones wait for the next game.
    bool checkPartnerAnswer(const Answer& answer);
    void replayHeldAnswers();
    // The partner broke the protocol: the game with it ends as if it were lost.
    void refusePartner(const std::string& reason);
    void dropPartnerReplay();
    void endPartnerGame();

    enum class Opponent : std::uint8_t { computer, partner, otherCopy };
    std::atomic<Opponent> opponent_{Opponent::computer};
    Strength strength_ = Strength::Classic;
    // A partner game's turn of the user's side, collected move by move and sent
    // whole at the hand-over.
    Answer outgoingAnswer_;
    std::atomic<bool> gameLaidOut_{false};
    std::atomic<bool> awaitingOpponent_{false};
    std::atomic<bool> penaltyPending_{false};
    std::atomic<bool> fieldDirty_{false};

    SessionWindow& window_;
    std::unique_ptr<Field> field_;
    ComputerPlayer computer_;
    PartnerLink* partner_ = nullptr;
    // After a goal in a partner game one answer end is still due from the game
    // that ended (the rest of the scoring answer, or the reply to it); it is
    // dropped. What the partner sends after it already belongs to the next game
    // and is held until that game is laid out here.
    std::int32_t staleAnswers_ = 0;
    bool opponentMoving_ = false;
    // A partner's answers that came for the next game before it was laid out.
    std::deque<Answer> held_;
    std::deque<ReplayItem> replay_;
    bool replayScheduled_ = false;
    TaskGuard replayTasks_;
    // Counts the computer's searches, so that an answer of one that was stopped
    // is told apart from the answer of the search in hand.
    std::atomic<std::uint64_t> computerSearch_{0};
    // GUI thread: a pause of the session's own is running, and what arrived meanwhile.
    bool paused_ = false;
    std::deque<std::function<void()>> waitingForPause_;

    // Self-play, GUI thread: the answer replayed last was a doPen; the other
    // copy's computer is blocked, so the local one kicks in its next answer.
    bool selfPlayBlocked_ = false;
    bool selfPlayKicksDue_ = false;
    std::int32_t selfPlayGames_ = 0;

    // The partner's replay: open while a partner game runs.
    std::mutex replayMutex_;
    bool partnerReplayOpen_ = false;
};
