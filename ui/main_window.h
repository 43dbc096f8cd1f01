// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ai/computer_opponent.h"
#include "ai/computer_player.h"
#include "game/session.h"
#include "game/turn_undo.h"
#include "netgame/partner_game.h"
#include "netgame/remote_opponent.h"
#include "platform/window.h"
#include "ui/field_renderer.h"
#include "ui/field_input.h"
#include "ui/field_reveal.h"
#include "ui/geometry.h"
#include "ui/hint_preview.h"
#include "ui/keyboard_input.h"
#include "ui/mouse_input.h"
#include "ui/pauses.h"
#include "ui/refusal_note.h"
#include "ui/resources.h"
#include "ui/status_line.h"
#include "ui/step_marks.h"

#include <QRect>
#include <QString>

#include <deque>
#include <map>
#include <mutex>
#include <memory>
#include <optional>

// The game's one window: the session's window, its drawing, its input and the
// status line under the field. It is built in the steps of start-up; its
// destruction ends the game. The field follows the window's size.
class MainWindow : public SessionWindow, public PartnerGameListener {
public:
    explicit MainWindow(PartnerConnections partnerConnections = socketConnections());
    ~MainWindow() override;

    Window& window() { return window_; }
    GameSession& session() { return session_; }
    // The computer's workers, for every computer player of the window and the hint.
    ComputerPlayer& computerPlayer() { return computer_; }
    PartnerGame& partnerGame() { return partnerGame_; }
    FieldRenderer* renderer() { return renderer_.get(); }
    HintPreview* hint() { return hint_.get(); }
    const FieldReveal& reveal() const { return reveal_; }

    // Sizes the client area for the largest cell that fits the work area's height
    // and puts the window at its top, centred.
    void FitWindowToWorkArea(const QRect& workArea);
    // The drawing objects and the back buffer, with the empty field drawn.
    void CreateDrawing();
    // Fits the window, creates the drawing and shows the window. Where the window
    // system puts its frame on only when the window is shown, the window is
    // fitted and the drawing made once more, before anything is drawn on screen.
    // Where the work area is not known, the window is shown maximized instead:
    // the window system fits it to what its panels leave, and the field follows.
    void FitCreateAndShow(const QRect& workArea, bool workAreaUnknown = false);

    MessageResult MainWindowProc(Window& window, const Message& message);
    // What the status line tells now.
    PlayState playState();

    // SessionWindow
    void DrawMove(FieldPoint from, FieldPoint to, LineSet linesAtFrom) override;
    void DrawEmptyField() override;
    void RevealField(std::function<void()> then) override;
    void showWholeField() override;
    void ClearAim(FieldPoint from, FieldPoint to) override;
    void announceFirstTurn(bool userFirst, std::function<void()> then) override;
    void askPlayAgain(bool userScored, std::function<void(bool again)> answered) override;
    void askRestart(std::function<void(bool restart)> answered) override;
    void closeMainWindow() override;
    void answerReplayed() override;
    // The partner is gone: the user is told, the connections are closed, and
    // play goes on against the computer.
    void opponentGone() override;
    // GameLoop
    void post(std::function<void()> task) override;
    void after(std::chrono::milliseconds duration, std::function<void()> task) override;
    // PartnerGameListener
    void partnerAnswer(const Answer& answer) override;
    // The partner search or game is lost: see opponentGone.
    void partnerLost() override;

private:
    void OnCommand(std::uint32_t id);
    // Undo and redo of whole turns, in a game against the computer only.
    bool againstTheComputer();
    void noteUserTurn();
    void undoTurn();
    void redoTurn();
    void resumeTurn(const TurnStart<MoveRecord>* start);
    void enableMenuItems();
    void playWithComputer();
    void ConnectToPartner();
    void shutDown();
    // The field laid out anew for the client area's size, centred in it.
    void FollowClientSize();
    void refreshStatus();
    // The field's description for a screen reader, after the status line.
    void refreshDescription(const PlayState& state, const QString& status);
    void showGoalSides();
    void runPostedTask();
    Sitting computerSitting() { return {&computerOpponent_, nullptr, paceForAPerson, NextGameFirst::drawn}; }
    Sitting partnerSitting() { return {&partnerOpponent_, nullptr, paceForAPerson, NextGameFirst::alternating}; }
    std::pair<OpponentKind, QString> tallyKey() const;

    Pauses pauses_{paceFromEnvironment()};
    // The tasks posted to the game's loop, each woken by a msgTask of its own, so
    // that they keep their order among the window's other posted messages.
    std::mutex postedTasksMutex_;
    std::deque<std::function<void()>> postedTasks_;
    std::optional<FieldGeometry> geometry_;
    std::int32_t smallestCell_ = smallestUsableCell;
    // The partner of the last partner game, as the user named it.
    QString partnerName_;
    std::map<std::pair<OpponentKind, QString>, Tally> tallies_;
    QSize fittedNonClient_;
    Window window_;
    WindowHandle handle_;
    // Before the session, which stops its players when it goes.
    ComputerPlayer computer_;
    ComputerOpponent computerOpponent_{computer_, *this};
    GameSession session_;
    PartnerGame partnerGame_;
    PartnerOpponent partnerOpponent_{partnerGame_};
    // Where the connect dialog's partner finders end and its router forwarding is
    // waited for, joined with the window: a daemon or router that hangs holds this
    // thread, never the GUI thread or the partner game's chores.
    Chores finderTeardowns_;
    std::unique_ptr<FieldRenderer> renderer_;
    FieldReveal reveal_{window_, [this](auto duration, auto then) { after(duration, std::move(then)); }};
    std::unique_ptr<FieldInput> input_;
    std::unique_ptr<MouseInput> mouse_;
    std::unique_ptr<KeyboardInput> keyboard_;
    std::unique_ptr<HintPreview> hint_;
    TurnUndo<MoveRecord> turns_;
    StepMarks stepMarks_;
    RefusalNote refusal_{window_.frameWidget(), [this] { refreshStatus(); }};
};
