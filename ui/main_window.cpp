// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include "ui/connect_dialog.h"
#include "ui/self_play.h"
#include "platform/message_box.h"
#include "ui/about_dialog.h"
#include "ui/field_accessibility.h"
#include "ui/field_description.h"
#include "ui/how_to_play_dialog.h"
#include "ui/menu_and_texts.h"
#include "ui/resources.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

// Joins the session, the drawing, the user's input and the opponents to the window's messages.
// MainWindowProc holds input back while a reveal runs or the person is not to move, hands the rest
// to the mouse, keyboard and command code, and then refreshes the status line. In the other
// direction the session calls in to draw moves and ask questions, and goes on through the
// callbacks it passes. FitWindowToWorkArea has to run before CreateDrawing, which builds the
// renderer from geometry_. Work handed to post waits in a locked queue until msgTask runs it.
MainWindow::MainWindow(PartnerConnections partnerConnections)
    : window_([this](Window& w, const Message& m) { return MainWindowProc(w, m); }), handle_(window_.handle()),
      session_(*this),
      partnerGame_(*this, *this, std::move(partnerConnections))
{
    window_.setTitle(loadText(textTitle));
    window_.setIcon(LoadProgramIcon());
    session_.seat(computerSitting());
    makeFieldAccessible(window_);
}

// shutDown may have made both calls already, so they have to bear being repeated.
MainWindow::~MainWindow()
{
    pauses_.stop();
    session_.destroyField();
}

void MainWindow::FitWindowToWorkArea(const QRect& workArea)
{
    const QSize nonClient = window_.nonClientSize();
    // Kept for FitCreateAndShow, which compares it with the size the frame turns out to have once
    // shown.
    fittedNonClient_ = nonClient;
    geometry_ = computeGeometry(workArea.height(), nonClient.height());
    const QRect outer = placeWindow(workArea, nonClient, *geometry_);
    window_.setPictureSize(geometry_->fieldWidth, geometry_->fieldHeight);
    window_.setClientSize(geometry_->fieldWidth, geometry_->fieldHeight);
    // On a low screen the fitted cell can be below the usual limit, and the minimum has to give
    // way: a cell of 12 allows 264 by 360, while a cell of 30 keeps the limit of 16 and so 352 by
    // 480.
    smallestCell_ = std::min(smallestUsableCell, geometry_->cellSize);
    window_.setMinimumClientSize(22 * smallestCell_, 30 * smallestCell_);
    window_.moveTo(outer.x(), outer.y());
}

// The order follows the references: input_ holds the renderer, and mouse_, keyboard_ and hint_
// hold what was made before them. On a second run the old input objects refer to a renderer that
// is already gone until they are replaced in turn, so nothing may use them in between.
// refreshStatus comes last because it reads input_ and hint_.
void MainWindow::CreateDrawing()
{
    renderer_ = std::make_unique<FieldRenderer>(*geometry_, window_);
    input_ = std::make_unique<FieldInput>(session_, *renderer_, [this](StepRefusal why) { refusal_.tell(why); });
    mouse_ = std::make_unique<MouseInput>(*input_, *renderer_);
    keyboard_ = std::make_unique<KeyboardInput>(session_, *input_);
    hint_ = std::make_unique<HintPreview>(session_, computer_, computerOpponent_, *renderer_, handle_);
    forwardKeyPresses(window_);
    const Colour margin = renderer_->objects().backgroundBrush.colour;
    window_.setMarginColour(QColor(margin.red, margin.green, margin.blue));
    refreshStatus();
}

void MainWindow::FollowClientSize()
{
    if (!renderer_) return;
    const FieldGeometry g = geometryForClient(window_.clientSize(), smallestCell_);
    window_.setPictureSize(g.fieldWidth, g.fieldHeight);
    // Many client sizes share a cell size and need no new layout: 700 by 930 and 710 by 950 both
    // give a cell of 31.
    if (g == renderer_->geometry()) return;
    geometry_ = g;
    // The squares belong to the picture of the old size, so they are dropped without being
    // inverted back.
    hint_->forget();
    input_->relayout(g);
}

// The frame's real size may show only once the window is on the screen. If it differs from the one
// fitted with, everything is fitted and built again: with 1000 pixels of height, a frame height of
// 40 instead of 0 turns a cell of 33 into 32. With an unknown work area the window is maximized
// instead, and its size is followed through msgSize.
void MainWindow::FitCreateAndShow(const QRect& workArea, bool workAreaUnknown)
{
    FitWindowToWorkArea(workArea);
    CreateDrawing();
    if (workAreaUnknown) window_.frameWidget()->setWindowState(Qt::WindowMaximized);
    window_.show();
    window_.clientWidget()->setFocus();
    if (workAreaUnknown || window_.nonClientSize() == fittedNonClient_) return;
    FitWindowToWorkArea(workArea);
    CreateDrawing();
}

MessageResult MainWindow::MainWindowProc(Window& window, const Message& message)
{
    // Whatever a message has changed, the status line tells it.
    struct StatusAfter {
        MainWindow& main;
        bool painting;
        // Runs on every way out of the procedure, early returns included. That covers msgDestroy,
        // after which the renderer is gone, so refreshStatus has to check for it.
        ~StatusAfter()
        {
            if (!painting) main.refreshStatus();
        }
    } statusAfter{*this, message.id == msgPaint};
    // While the field is revealed the user's input is not taken (what is posted
    // waits for the reveal's end).
    const bool inputTaken = !reveal_.running();
    // Decides for keys and hints too, in spite of its name: CreateDrawing makes mouse_ together
    // with keyboard_ and hint_, so one test stands for all three.
    const bool mouseTaken = inputTaken && mouse_ && session_.personToMove();
    // A hint shows until the user acts on the field; its squares go before the
    // move is drawn.
    const bool userActs =
        message.id == msgLeftButtonDown || message.id == msgRightButtonDown || message.id == msgKeyDown;
    if (hint_ && mouseTaken && userActs) hint_->clear();
    const std::optional<Direction> stepKey =
        message.id == msgKeyDown ? directionOfKey(static_cast<int>(message.wParam),
                                                  Qt::KeyboardModifiers::fromInt(static_cast<int>(message.lParam)))
                                 : std::nullopt;
    // A click or a step key while the other side is to move says why nothing happens.
    const bool stepAsked = message.id == msgLeftButtonDown || stepKey;
    if (stepAsked && inputTaken && mouse_ && session_.personPlays() && !session_.noGameYet() &&
        session_.awaitingOpponent())
        refusal_.tellOpponentsTurn(session_);
    switch (message.id) {
    case msgMouseMove:
        if (!mouseTaken) break;
        // Between the points pointUnder gives nothing, and that is passed on as well, so the marks
        // learn that the pointer has left a point.
        stepMarks_.pointerOver(
            pointUnder(renderer_->geometry(), {positionX(message.lParam), positionY(message.lParam)}));
        return mouse_->UpdateAim(message.lParam);
    case msgLeftButtonDown:
        if (mouseTaken) return mouse_->OnLeftClick(message.lParam);
        break;
    case msgRightButtonDown:
        if (mouseTaken) return mouse_->OnRightClick(message.lParam);
        break;
    case msgKeyDown:
        if (stepKey && mouseTaken) stepMarks_.keyPressed(*stepKey);
        if (mouseTaken)
            return keyboard_->OnKeyDown(static_cast<int>(message.wParam),
                                        Qt::KeyboardModifiers::fromInt(static_cast<int>(message.lParam)));
        // The answer 0 tells the key filter that the press was not the field's, so it can still
        // reach the menu's shortcuts.
        return 0;
    case msgDestroy:
        shutDown();
        return 0;
    case msgPaint:
        if (renderer_) renderer_->paint();
        return 0;
    case msgSize:
        FollowClientSize();
        return 0;
    case msgCommand:
        // A command that arrives here during a reveal is dropped, not kept for later; this holds
        // for commandExit too.
        if (inputTaken) OnCommand(lowWord(message.wParam));
        return 0;
    case msgTask:
        runPostedTask();
        return 0;
    case msgInitMenu:
        enableMenuItems();
        return 0;
    case msgHintReady:
        if (hint_) hint_->show();
        return 0;
    default:
        break;
    }
    return defaultProcedure(window, message);
}

void MainWindow::OnCommand(std::uint32_t id)
{
    switch (id) {
    case commandExit: window_.destroy(); break;
    case commandAbout: RunAboutDialog(window_); break;
    case commandHowToPlay: RunHowToPlayDialog(window_); break;
    case commandUndoTurn: undoTurn(); break;
    case commandRedoTurn: redoTurn(); break;
    case commandHint:
        if (hint_) hint_->request();
        break;
    case commandPlayWithComputer: playWithComputer(); break;
    case commandConnect: ConnectToPartner(); break;
    case commandStrengthBeginner: computerOpponent_.setStrength(Strength::Beginner); break;
    case commandStrengthClassic: computerOpponent_.setStrength(Strength::Classic); break;
    case commandStrengthStrong: computerOpponent_.setStrength(Strength::Strong); break;
    case commandStrengthMaster: computerOpponent_.setStrength(Strength::Master); break;
    case commandFullScreen: window_.setFullScreen(!window_.isFullScreen()); break;
    case commandShowStepMarks:
        stepMarks_.toggle();
        CheckMenuItem(window_, commandShowStepMarks, stepMarks_.shown());
        break;
    case commandStrengthGrandmaster: computerOpponent_.setStrength(Strength::Grandmaster); break;
    default: break;
    }
}

// In self-play the game port belongs to the self-play peer, and there is no user
// to play a partner.
void MainWindow::playWithComputer()
{
    // Only a partner game has a connection to take down; that step goes to the session as a
    // callback with the change of sitting.
    if (session_.opponentKind() != OpponentKind::partner) {
        session_.changeSitting(computerSitting());
        return;
    }
    session_.changeSitting(computerSitting(), [this] { partnerGame_.StartTeardown(); });
}

void MainWindow::ConnectToPartner()
{
    if (!session_.personPlays()) return;
    // The search as the dialog runs it, which remembers whom the user named, or
    // who called where the user named nobody.
    struct NamingSearch : PartnerSearchControl, PartnerSearchListener {
        // Sits between the dialog and partnerGame_ in both directions. The dialog starts the
        // search through it, and the search reports to it before it reports to the dialog. dialog
        // is null until start, so no report may come earlier.
        PartnerSearchControl& search;
        PartnerSearchListener* dialog = nullptr;
        std::string named;
        explicit NamingSearch(PartnerSearchControl& s) : search(s) {}
        bool start(const std::string& address, PartnerSearchListener& d) override
        {
            named = address;
            dialog = &d;
            // Passes itself as the listener instead of the dialog, so that partnerReady can note
            // the caller's name on its way through.
            return search.start(address, *this);
        }
        void forgetDialog() override { search.forgetDialog(); }
        void cancel() override { search.cancel(); }
        void partnerReady(FirstMover first, const std::string& caller) override
        {
            if (!caller.empty()) named = caller;
            dialog->partnerReady(first, caller);
        }
        void searchFailed(SearchFailure why, CallTrouble trouble) override { dialog->searchFailed(why, trouble); }
        void callUnanswered(CallTrouble trouble) override { dialog->callUnanswered(trouble); }
    } search(partnerGame_);
    const int result = RunConnectDialog(window_, search, finderTeardowns_);
    if (result != connectLocalFirst && result != connectPartnerFirst) return;
    // Copied out now because search ends with this function, while the callback below may run
    // later; localFirst is captured by value for the same reason.
    partnerName_ = QString::fromStdString(search.named);
    session_.clearFieldIfDirty([this, localFirst = result == connectLocalFirst] {
        partnerOpponent_.begin();
        session_.seat(partnerSitting());
        session_.startGame(localFirst);
        partnerGame_.BeginPartnerGame();
    });
}

void MainWindow::partnerAnswer(const Answer& answer) { partnerOpponent_.receive(answer); }

// The session tells a partner's loss once what it handed over has been replayed;
// a search lost before any game is told the same way.
void MainWindow::partnerLost()
{
    if (&session_.opponent() == &partnerOpponent_) partnerOpponent_.lost();
    else session_.afterReplay([this] { opponentGone(); });
}

void MainWindow::opponentGone()
{
    OpenCenteredMessageBox(&window_, sharedTexts.partnerLost, std::nullopt, boxOk | boxIconInformation, [](int) {});
    partnerGame_.StartTeardown();
    // If the partner was lost before a game with it began, another opponent is still seated, and
    // that game and its kept turns stay as they are.
    if (&session_.opponent() != &partnerOpponent_) return;
    session_.seat(computerSitting());
    // The turns kept were the partner game's; the computer's game begins here.
    turns_.clear();
    noteUserTurn();
}

// Also guards the callers that dereference session_.field() without a test of their own: it is
// true only when there is a field.
bool MainWindow::againstTheComputer()
{
    return session_.field() && session_.personPlays() && session_.opponentKind() == OpponentKind::computer &&
           !session_.noGameYet();
}

// The user is to move once the computer's answer has been replayed whole.
void MainWindow::noteUserTurn()
{
    // Keeps the position together with the drawn record, so that resumeTurn can put back both the
    // game and its picture.
    if (againstTheComputer() && !session_.awaitingOpponent() && !session_.field()->ballInGoal())
        turns_.userTurnBegins(*session_.field(), session_.penaltyPending(), renderer_->record());
}

void MainWindow::undoTurn()
{
    if (againstTheComputer()) resumeTurn(turns_.undo(session_.awaitingOpponent()));
}

void MainWindow::redoTurn()
{
    if (againstTheComputer()) resumeTurn(turns_.redo(*session_.field(), session_.awaitingOpponent()));
}

// A null start means there is no turn to go to, and nothing changes. Otherwise the hint's squares
// go first, while the picture they were inverted on is still there; then the session takes the old
// position, and the picture is drawn from the record kept with it.
void MainWindow::resumeTurn(const TurnStart<MoveRecord>* start)
{
    if (!start) return;
    hint_->clear();
    session_.resumeUserTurn(*start->position, start->kickDue);
    input_->forgetAim();
    renderer_->drawGame(start->picture);
    refreshStatus();
}

void MainWindow::enableMenuItems()
{
    const bool computerGame = againstTheComputer();
    EnableMenuItem(window_, commandUndoTurn, computerGame && turns_.canUndo(session_.awaitingOpponent()));
    // The test of computerGame comes first in the condition, so the field is dereferenced only
    // when it exists.
    EnableMenuItem(window_, commandRedoTurn,
                   computerGame && turns_.canRedo(*session_.field(), session_.awaitingOpponent()));
}

// The Field goes first, so that a running search is stopped before anything it
// could still post to is gone; pauses end at once so that the stop is quick.
void MainWindow::shutDown()
{
    pauses_.stop();
    reveal_.stop();
    hint_.reset();
    session_.destroyField();
    // Taken down against the order of making: keyboard_ and mouse_ refer to input_, and input_
    // refers to the renderer. hint_ went earlier, and its destructor stopped a hint search still
    // running.
    keyboard_.reset();
    mouse_.reset();
    input_.reset();
    renderer_.reset();
    QCoreApplication::exit(0);
}

// Own moves are the person's, or in self-play this copy's computer's (it plays
// the side across the field, the other copy the user's side).
void MainWindow::DrawMove(FieldPoint from, FieldPoint to, LineSet linesAtFrom)
{
    // With a person playing, the move is own when the opponent is not moving (false != true). In
    // self-play personPlays is false, so the move is own when the opponent is moving (true !=
    // false).
    const Mover side = session_.opponentMoving() != session_.personPlays() ? Mover::own : Mover::other;
    refusal_.clear();
    renderer_->DrawMove(from, to, linesAtFrom, side);
    if (isGoalMouth(to.x, to.y)) {
        Tally& tally = tallies_[tallyKey()];
        // Counted by the goal the ball lies in, not by who moved it, so a ball put into one's own
        // goal counts for the other side. With a person playing the top goal counts as own, in
        // self-play the bottom one. The first goal under a key creates its tally.
        ++(((to.y == topGoalY) == session_.personPlays()) ? tally.own : tally.other);
    }
    refreshStatus();
}
void MainWindow::DrawEmptyField()
{
    renderer_->DrawEmptyField();
    // The picture has just been drawn empty, so aim and hint are forgotten rather than drawn away.
    input_->forgetAim();
    hint_->forget();
    refreshStatus();
}
void MainWindow::RevealField(std::function<void()> then) { reveal_.start(std::move(then)); }
void MainWindow::showWholeField() { window_.invalidateAll(); }
void MainWindow::ClearAim(FieldPoint from, FieldPoint) { input_->ClearAim(from); }

// A game begins: the turns kept were the last game's.
void MainWindow::announceFirstTurn(bool userFirst, std::function<void()> then)
{
    if (hint_) hint_->clear();
    turns_.clear();
    // Comes after the clear, so that the opening position is the first turn kept. When the
    // opponent begins, the first one is kept by answerReplayed.
    if (userFirst) noteUserTurn();
    refreshStatus();
    OpenCenteredMessageBox(&window_, userFirst ? sharedTexts.youGoFirst : sharedTexts.iGoFirst, QString(""),
                           boxOk | boxIconInformation, [then = std::move(then)](int) { then(); });
}

void MainWindow::askPlayAgain(bool userScored, std::function<void(bool again)> answered)
{
    renderer_->markScoredGoal(userScored);
    refreshStatus();
    const QString& text = userScored ? sharedTexts.youWin : sharedTexts.youLose;
    const QString& caption = userScored ? sharedTexts.youWinCaption : sharedTexts.youLoseCaption;
    const std::uint32_t icon = userScored ? boxIconExclamation : boxIconQuestion;
    // An answer other than Yes counts as no.
    OpenCenteredMessageBox(&window_, text, caption, boxYesNo | icon,
                           [answered = std::move(answered)](int answer) { answered(answer == boxAnsweredYes); });
}

void MainWindow::askRestart(std::function<void(bool restart)> answered)
{
    OpenCenteredMessageBox(&window_, sharedTexts.restart, QString(""), boxYesNo | boxIconQuestion,
                           [answered = std::move(answered)](int answer) { answered(answer == boxAnsweredYes); });
}

void MainWindow::closeMainWindow() { window_.destroy(); }

// The other side has moved while the user looks elsewhere: the desktop marks the
// window until the user comes back to it. Self-play has no user to call.
void MainWindow::answerReplayed()
{
    noteUserTurn();
    if (session_.personPlays() && QApplication::activeWindow() == nullptr) QApplication::alert(window_.frameWidget());
}

void MainWindow::post(std::function<void()> task)
{
    // The lock spans both steps. The message goes first, so that a failed post leaves no task
    // behind, and a GUI thread that takes the message at once waits in runPostedTask until the
    // task is in the queue.
    std::lock_guard lock(postedTasksMutex_);
    if (!handle_.post({msgTask})) return;
    postedTasks_.push_back(std::move(task));
}

void MainWindow::runPostedTask()
{
    std::function<void()> task;
    {
        std::lock_guard lock(postedTasksMutex_);
        if (postedTasks_.empty()) return;
        // Moved out and run after the lock is released: a task may call post itself, which would
        // otherwise lock the same mutex again on this thread. One message runs one task, the
        // oldest.
        task = std::move(postedTasks_.front());
        postedTasks_.pop_front();
    }
    task();
}

void MainWindow::after(std::chrono::milliseconds duration, std::function<void()> task)
{
    const int milliseconds = static_cast<int>(pauses_.lengthOf(duration).count());
    // The frame is the timer's context, so Qt drops the call if the frame is deleted first. The
    // test inside covers a window already destroyed whose frame still exists.
    QTimer::singleShot(milliseconds, window_.frameWidget(), [this, task = std::move(task)] {
        if (!window_.destroyed()) task();
    });
}

// A partner is told apart by the name the user gave it.
std::pair<OpponentKind, QString> MainWindow::tallyKey() const
{
    const OpponentKind opponent = session_.opponentKind();
    // Opponents other than a partner get an empty name, so all games against the computer share
    // one tally, whatever its strength.
    return {opponent, opponent == OpponentKind::partner ? partnerName_ : QString()};
}

PlayState MainWindow::playState()
{
    PlayState s;
    s.opponent = session_.opponentKind();
    s.gameLaidOut = !session_.noGameYet();
    s.opponentToMove = session_.awaitingOpponent();
    s.kickDue = session_.penaltyPending();
    s.strength = computerOpponent_.strength();
    s.partnerName = partnerName_;
    const Field* field = session_.field();
    s.computerThinking = computer_.thinking();
    // Steps are counted only in the user's turn.
    if (field && !s.opponentToMove) s.stepsTaken = field->stepsTakenInTurn();
    if (renderer_) {
        const MoveRecord& record = renderer_->record();
        const std::span<const DrawnMove> othersTurn = record.othersLastTurn();
        // A step covers one cell, so a last move over more than one cell, say 4, shows that the
        // other side is kicking.
        s.opponentKicking = s.opponentToMove && !othersTurn.empty() && cellsOf(othersTurn.back()) > 1;
        s.goalAtTop = record.goalAtTop();
    }
    s.refused = refusal_.shown();
    s.deadEnd = userInDeadEnd(session_);
    // Looked up with find because the index operator would add an empty tally for an opponent
    // nobody has scored against yet.
    const auto tally = tallies_.find(tallyKey());
    if (tally != tallies_.end()) s.tally = tally->second;
    return s;
}

// The user's side attacks the top goal, in a partner game on either copy; in
// self-play this copy's computer attacks the bottom one.
void MainWindow::showGoalSides()
{
    switch (session_.opponentKind()) {
    case OpponentKind::otherCopy:
        renderer_->setGoalSides({loadText(textGoalOfOtherCopy), Mover::other}, {loadText(textGoalOfThisCopy), Mover::own});
        return;
    case OpponentKind::partner:
        renderer_->setGoalSides({loadText(textGoalOfYou), Mover::own},
                                {partnerName_.isEmpty() ? loadText(textPartner) : partnerName_, Mover::other});
        return;
    case OpponentKind::computer:
        renderer_->setGoalSides({loadText(textGoalOfYou), Mover::own}, {loadText(textComputer), Mover::other});
        return;
    }
}

void MainWindow::refreshStatus()
{
    if (window_.destroyed()) return;
    const PlayState state = playState();
    const StatusText text = describeStatus(state);
    window_.setStatus(text.message, text.detail);
    refreshDescription(state, text.message);
    if (!renderer_) return;
    // The last argument is false while a reveal runs, since the user cannot step then.
    stepMarks_.update(session_, *renderer_, !reveal_.running());
    showGoalSides();
}

void MainWindow::refreshDescription(const PlayState& state, const QString& status)
{
    FieldSituation s;
    s.status = status;
    s.opponent = state.opponent;
    s.opponentToMove = state.opponentToMove;
    s.kickDue = state.kickDue;
    s.opponentKicking = state.opponentKicking;
    // The test of renderer_ stands for input_ and hint_ too, which are made and dropped along with
    // it. Before a game is laid out the description gets the status and the turn flags, but no
    // field, aim or hint.
    if (renderer_ && !session_.noGameYet()) {
        s.field = session_.field();
        s.othersTurn = renderer_->record().othersLastTurn();
        s.aimedAt = input_->aimedAt();
        s.hint = hint_->shown();
    }
    setFieldDescription(window_, describeField(s));
}
