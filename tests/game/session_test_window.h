// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/computer_opponent.h"
#include "ai/computer_player.h"
#include "game/session.h"
#include "tests/support/scripted_opponent.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// A window for the session that records what it is asked to do, answers the
// questions from a script and keeps the posted tasks until the test delivers
// them. Pauses are recorded, never waited.
class SessionTestWindow : public SessionWindow {
public:
    struct Drawn {
        FieldPoint from, to;
        LineSet lines;
    };

    std::vector<Drawn> moves;
    std::vector<std::pair<FieldPoint, FieldPoint>> aimsCleared;
    int emptyFields = 0, reveals = 0, wholeFieldShows = 0, closes = 0, restartQuestions = 0;
    std::vector<bool> announcements;      // userFirst of each "You go first" / "I go first"
    std::vector<bool> goalQuestions;      // userScored of each end-of-game question
    bool playAgain = false;
    bool restart = true;
    // Runs while a question or notice is open, as the messages that a modal box's
    // own loop delivers; and while the field is revealed.
    std::function<void()> whileAsking, whileRevealing;

    void DrawMove(FieldPoint from, FieldPoint to, LineSet lines) override { moves.push_back({from, to, lines}); }
    void DrawEmptyField() override { ++emptyFields; }
    void RevealField(std::function<void()> then) override
    {
        ++reveals;
        runOnce(whileRevealing);
        then();
    }
    void showWholeField() override { ++wholeFieldShows; }
    void ClearAim(FieldPoint from, FieldPoint to) override { aimsCleared.emplace_back(from, to); }
    // The questions are answered at once, as a box answered before the loop goes on.
    void announceFirstTurn(bool userFirst, std::function<void()> then) override
    {
        announcements.push_back(userFirst);
        runOnce(whileAsking);
        then();
    }
    void askPlayAgain(bool userScored, std::function<void(bool)> answered) override
    {
        goalQuestions.push_back(userScored);
        runOnce(whileAsking);
        answered(playAgain);
    }
    void askRestart(std::function<void(bool)> answered) override
    {
        ++restartQuestions;
        answered(restart);
    }
    void closeMainWindow() override { ++closes; }

    void answerReplayed() override { ++answersReplayed; }
    int answersReplayed = 0;
    void opponentGone() override { ++opponentsGone; }
    int opponentsGone = 0;

    // GameLoop: tasks wait until the test delivers them, in order; a timer's task
    // is recorded with its pause and then waits as a posted one, or is kept for
    // runPauses when holdPauses.
    void post(std::function<void()> task) override
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back({std::move(task), std::this_thread::get_id() != testThread_});
        arrived_.notify_all();
    }
    void after(std::chrono::milliseconds duration, std::function<void()> task) override
    {
        {
            std::lock_guard lock(mutex_);
            pauses_.push_back(duration);
        }
        if (holdPauses) heldPauses_.push_back(std::move(task));
        else post(std::move(task));
    }
    bool holdPauses = false;
    // Ends the pauses kept so far, in order (not those they begin).
    void runPauses()
    {
        std::deque<std::function<void()>> due;
        due.swap(heldPauses_);
        for (auto& then : due) then();
    }

    std::vector<std::chrono::milliseconds> pauses()
    {
        std::lock_guard lock(mutex_);
        return pauses_;
    }
    std::size_t pendingTasks()
    {
        std::lock_guard lock(mutex_);
        return tasks_.size();
    }
    // Drops the tasks that wait, as a window that is gone would.
    void dropPendingTasks()
    {
        std::lock_guard lock(mutex_);
        tasks_.clear();
    }
    // Waits up to a minute (a search under a sanitizer is slow) for the next
    // task and runs it.
    bool deliverOne(GameSession&)
    {
        std::function<void()> next;
        {
            std::unique_lock lock(mutex_);
            if (!arrived_.wait_for(lock, std::chrono::seconds(60), [this] { return !tasks_.empty(); })) return false;
            next = std::move(tasks_.front().run);
            tasks_.pop_front();
        }
        next();
        return true;
    }
    // Runs tasks, waiting for each, until the end of an answer has been taken,
    // and then what that began here (the pauses of its end, the moves they lead
    // to), but not what a worker has handed over since: the computer's next
    // answer is the next call's, however soon it comes.
    bool deliverAnswer(GameSession& session)
    {
        const int before = answersReplayed;
        while (answersReplayed == before)
            if (!deliverOne(session)) return false;
        while (nextIsOwn()) deliverOne(session);
        return true;
    }

private:
    static void runOnce(std::function<void()>& hook)
    {
        if (!hook) return;
        auto once = std::move(hook);
        hook = nullptr;
        once();
    }

    std::mutex mutex_;
    std::condition_variable arrived_;
    struct Task {
        std::function<void()> run;
        bool fromWorker;
    };
    bool nextIsOwn()
    {
        std::lock_guard lock(mutex_);
        return !tasks_.empty() && !tasks_.front().fromWorker;
    }

    const std::thread::id testThread_ = std::this_thread::get_id();
    std::deque<Task> tasks_;
    std::vector<std::chrono::milliseconds> pauses_;
    std::deque<std::function<void()>> heldPauses_;
};

// A fresh session with its recording window, against the computer (or one whose
// answers are the test's, once seatScripted); the ball can be put anywhere.
struct SessionFixture {
    SessionTestWindow window;
    ComputerPlayer computerPlayer;
    ComputerOpponent computer{computerPlayer, window};
    ScriptedOpponent scripted;
    // Self-play's other copy, on the user's side.
    ScriptedOpponent otherCopy{OpponentKind::otherCopy};
    GameSession session{window};

    SessionFixture() { session.seat({&computer, nullptr, paceForAPerson, NextGameFirst::drawn}); }
    void seatScripted() { session.seat({&scripted, nullptr, paceForAPerson, NextGameFirst::drawn}); }
    // Self-play: the scripted computer across the field, the other copy on the
    // user's side.
    void seatSelfPlay()
    {
        session.seat({&scripted, &otherCopy, paceBetweenComputers, NextGameFirst::notTheLastToMove});
    }

    Field& field() { return *session.field(); }
    // The computer opens a game, and what it answers is the test's.
    void computerToMove()
    {
        seatScripted();
        session.startGame(false);
    }
    // Self-play, the local computer making the first turn of the first game.
    void localComputerToMoveInSelfPlay()
    {
        seatSelfPlay();
        session.startGame(false);
    }
    FieldPoint ball() { return {field().x, field().y}; }
    // Puts the ball on p as if it had come there, without drawing any line.
    void placeBall(FieldPoint p)
    {
        field().x = p.x;
        field().y = p.y;
        field().visited[pointIndexOf(p.x, p.y)] = 1;
    }
    void click(FieldPoint p) { session.onPointClicked(p.x, p.y); }
};
