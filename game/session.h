#pragma once
#include "game/answer.h"
#include "game/field.h"
#include "game/session_window.h"

#include <atomic>
#include <cstdint>
#include <memory>

// The codes of the answer messages (their wParam) and what their lParam holds.
enum AnswerCode : std::uint32_t {
    AnswerPenalty = 0,  // the opponent cannot move: the user's side must kick
    AnswerStep = 1,     // lParam: the step's direction
    AnswerKick = 2,     // lParam: direction in the low 16 bits, length in the high 16 bits
    AnswerEnd = 3,      // lParam: 1 when the local computer player answers next, else 0
};

// The lines drawn between a point and its eight neighbours.
LineSet drawnLinesAt(const Field& field, FieldPoint point);

// The flow of play around the one Field: whose move it is, the user's clicks,
// the replay of the opponent's answers, the end of a game and the next one. It
// runs on the GUI thread, except postAnswer and onComputerAnswer. The flags are
// atomic because self-play's network workers and the window read them too.
class GameSession {
public:
    // There is one session at a time: the Field's answer handler reaches it.
    explicit GameSession(SessionWindow& window);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The position; none after destroyField.
    Field* field() { return field_.get(); }
    // Stops a running search and frees the Field; the session does nothing after it.
    void destroyField();
    void setPartnerLink(PartnerLink* partner) { partner_ = partner; }

    std::atomic<bool> penaltyPending{false};
    std::atomic<bool> awaitingOpponent{false};
    std::atomic<bool> networkGame{false};
    std::atomic<bool> selfPlay{false};
    std::atomic<bool> fieldDirty{false};
    std::atomic<bool> noGameYet{true};
    Answer outgoingAnswer;

    void startGame(bool localFirst);
    void startRandomGame();
    void restartGame();
    void clearFieldIfDirty();
    void onPointClicked(std::int32_t x, std::int32_t y, bool replayKick);
    void handOver(bool gameOver);
    void undoLastStep();
    // The play-with-the-computer command.
    void playWithComputer();

    void postAnswer(const Answer& answer, bool computerNext);
    void onComputerAnswer(Answer& answer);
    void onAnswerMessage(std::uint32_t code, std::intptr_t param);
    void onPartnerLost();

private:
    void ShowGoal(bool topGoal, bool bottomGoal);

    SessionWindow& window_;
    std::unique_ptr<Field> field_;
    PartnerLink* partner_ = nullptr;
    // Answer messages still due from a partner game that has ended, counted by
    // their AnswerEnd; they are dropped.
    std::int32_t staleAnswers_ = 0;
};

// The Field's answer handler: the computer's answer, on the computer's thread.
void onComputerAnswer(Answer& answer);
