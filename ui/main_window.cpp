// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include "ui/connect_dialog.h"
#include "ui/self_play.h"
#include "platform/message_box.h"
#include "ui/about_dialog.h"
#include "ui/how_to_play_dialog.h"
#include "ui/menu_and_texts.h"
#include "ui/resources.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

MainWindow::MainWindow(PartnerConnections partnerConnections)
    : window_([this](Window& w, const Message& m) { return MainWindowProc(w, m); }), handle_(window_.handle()),
      session_(*this),
      partnerGame_(*this, *this, std::move(partnerConnections))
{
    window_.setTitle(loadText(textTitle));
    window_.setIcon(LoadProgramIcon());
    session_.setPartnerLink(&partnerGame_);
}

MainWindow::~MainWindow()
{
    pauses_.stop();
    session_.destroyField();
}

void MainWindow::FitWindowToWorkArea(const QRect& workArea)
{
    const QSize nonClient = window_.nonClientSize();
    fittedNonClient_ = nonClient;
    geometry_ = computeGeometry(workArea.height(), nonClient.height());
    const QRect outer = placeWindow(workArea, nonClient, *geometry_);
    window_.setPictureSize(geometry_->fieldWidth, geometry_->fieldHeight);
    window_.setClientSize(geometry_->fieldWidth, geometry_->fieldHeight);
    smallestCell_ = std::min(smallestUsableCell, geometry_->cellSize);
    window_.setMinimumClientSize(22 * smallestCell_, 30 * smallestCell_);
    window_.moveTo(outer.x(), outer.y());
}

void MainWindow::CreateDrawing()
{
    renderer_ = std::make_unique<FieldRenderer>(*geometry_, window_);
    input_ = std::make_unique<FieldInput>(session_, *renderer_, [this](StepRefusal why) { refusal_.tell(why); });
    mouse_ = std::make_unique<MouseInput>(*input_, *renderer_);
    keyboard_ = std::make_unique<KeyboardInput>(session_, *input_);
    hint_ = std::make_unique<HintPreview>(session_, session_.computer(), *renderer_, handle_);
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
    if (g == renderer_->geometry()) return;
    geometry_ = g;
    hint_->forget();
    input_->relayout(g);
}

void MainWindow::FitCreateAndShow(const QRect& workArea)
{
    FitWindowToWorkArea(workArea);
    CreateDrawing();
    window_.show();
    if (window_.nonClientSize() == fittedNonClient_) return;
    FitWindowToWorkArea(workArea);
    CreateDrawing();
}

MessageResult MainWindow::MainWindowProc(Window& window, const Message& message)
{
    // Whatever a message has changed, the status line tells it.
    struct StatusAfter {
        MainWindow& main;
        bool painting;
        ~StatusAfter()
        {
            if (!painting) main.refreshStatus();
        }
    } statusAfter{*this, message.id == msgPaint};
    // While the field is revealed the user's input is not taken (what is posted
    // waits for the reveal's end).
    const bool inputTaken = !reveal_.running();
    const bool mouseTaken = inputTaken && mouse_ && !session_.selfPlay() && !session_.awaitingOpponent();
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
    if (stepAsked && inputTaken && mouse_ && !session_.selfPlay() && !session_.noGameYet() &&
        session_.awaitingOpponent())
        refusal_.tellOpponentsTurn(session_);
    switch (message.id) {
    case msgMouseMove:
        if (!mouseTaken) break;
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
    case commandPlayWithComputer: session_.playWithComputer(); break;
    case commandConnect: ConnectToPartner(); break;
    case commandStrengthBeginner: session_.setStrength(Strength::Beginner); break;
    case commandStrengthClassic: session_.setStrength(Strength::Classic); break;
    case commandStrengthStrong: session_.setStrength(Strength::Strong); break;
    case commandStrengthMaster: session_.setStrength(Strength::Master); break;
    case commandFullScreen: window_.setFullScreen(!window_.isFullScreen()); break;
    case commandShowStepMarks:
        stepMarks_.toggle();
        CheckMenuItem(window_, commandShowStepMarks, stepMarks_.shown());
        break;
    case commandStrengthGrandmaster: session_.setStrength(Strength::Grandmaster); break;
    default: break;
    }
}

// In self-play the game port belongs to the self-play peer, and there is no user
// to play a partner.
void MainWindow::ConnectToPartner()
{
    if (session_.selfPlay()) return;
    // The search as the dialog runs it, which remembers whom the user named.
    struct NamingSearch : PartnerSearchControl {
        PartnerSearchControl& search;
        std::string named;
        explicit NamingSearch(PartnerSearchControl& s) : search(s) {}
        bool start(const std::string& address, MessageSink dialog) override
        {
            named = address;
            return search.start(address, std::move(dialog));
        }
        void forgetDialog() override { search.forgetDialog(); }
        void cancel() override { search.cancel(); }
    } search(partnerGame_);
    const int result = RunConnectDialog(window_, search, finderTeardowns_);
    if (result != connectLocalFirst && result != connectPartnerFirst) return;
    partnerName_ = QString::fromStdString(search.named);
    session_.clearFieldIfDirty([this, localFirst = result == connectLocalFirst] {
        session_.startPartnerGame(localFirst);
        session_.openPartnerReplay();
        partnerGame_.BeginPartnerGame();
    });
}

void MainWindow::partnerAnswer(const Answer& answer) { session_.postPartnerAnswer(answer); }

void MainWindow::partnerLost()
{
    session_.afterReplay([this] {
        CenteredMessageBox(&window_, sharedTexts.partnerLost, std::nullopt, boxOk | boxIconInformation);
        partnerGame_.StartTeardown();
        session_.onPartnerLost();
        // The turns kept were the partner game's; the computer's game begins here.
        turns_.clear();
        noteUserTurn();
    });
}

bool MainWindow::againstTheComputer()
{
    return session_.field() && !session_.networkGame() && !session_.selfPlay() && !session_.noGameYet();
}

// The user is to move once the computer's answer has been replayed whole.
void MainWindow::noteUserTurn()
{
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
    keyboard_.reset();
    mouse_.reset();
    input_.reset();
    renderer_.reset();
    QCoreApplication::exit(0);
}

// In self-play the opponent's moves are this copy's own computer's.
void MainWindow::DrawMove(FieldPoint from, FieldPoint to, LineSet linesAtFrom)
{
    const Mover side = session_.opponentMoving() == session_.selfPlay() ? Mover::own : Mover::other;
    refusal_.clear();
    renderer_->DrawMove(from, to, linesAtFrom, side);
    if (isGoalMouth(to.x, to.y)) {
        Tally& tally = tallies_[tallyKey()];
        ++(((to.y == topGoalY) != session_.selfPlay()) ? tally.own : tally.other);
    }
    refreshStatus();
}
void MainWindow::DrawEmptyField()
{
    renderer_->DrawEmptyField();
    input_->forgetAim();
    hint_->forget();
    refreshStatus();
}
void MainWindow::RevealField(std::function<void()> then) { reveal_.start(std::move(then)); }
void MainWindow::showWholeField() { window_.invalidateAll(); }
void MainWindow::ClearAim(FieldPoint from, FieldPoint) { input_->ClearAim(from); }

// A game begins: the turns kept were the last game's.
void MainWindow::announceFirstTurn(bool userFirst)
{
    if (hint_) hint_->clear();
    turns_.clear();
    if (userFirst) noteUserTurn();
    refreshStatus();
    CenteredMessageBox(&window_, userFirst ? sharedTexts.youGoFirst : sharedTexts.iGoFirst, QString(""),
                       boxOk | boxIconInformation);
}

bool MainWindow::askPlayAgain(bool userScored)
{
    renderer_->markScoredGoal(userScored);
    refreshStatus();
    const QString& text = userScored ? sharedTexts.youWin : sharedTexts.youLose;
    const QString& caption = userScored ? sharedTexts.youWinCaption : sharedTexts.youLoseCaption;
    const std::uint32_t icon = userScored ? boxIconExclamation : boxIconQuestion;
    return CenteredMessageBox(&window_, text, caption, boxYesNo | icon) == boxAnsweredYes;
}

bool MainWindow::askRestart()
{
    return CenteredMessageBox(&window_, sharedTexts.restart, QString(""), boxYesNo | boxIconQuestion) ==
           boxAnsweredYes;
}

void MainWindow::closeMainWindow() { window_.destroy(); }

void MainWindow::answerReplayed() { noteUserTurn(); }

void MainWindow::post(std::function<void()> task)
{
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
        task = std::move(postedTasks_.front());
        postedTasks_.pop_front();
    }
    task();
}

void MainWindow::after(std::chrono::milliseconds duration, std::function<void()> task)
{
    const int milliseconds = static_cast<int>(pauses_.lengthOf(duration).count());
    QTimer::singleShot(milliseconds, window_.frameWidget(), [this, task = std::move(task)] {
        if (!window_.destroyed()) task();
    });
}

Opponent MainWindow::opponentNow() const
{
    return session_.selfPlay() ? Opponent::otherCopy : session_.networkGame() ? Opponent::partner : Opponent::computer;
}

// A partner is told apart by the name the user gave it.
std::pair<Opponent, QString> MainWindow::tallyKey() const
{
    const Opponent opponent = opponentNow();
    return {opponent, opponent == Opponent::partner ? partnerName_ : QString()};
}

PlayState MainWindow::playState()
{
    PlayState s;
    s.opponent = opponentNow();
    s.gameLaidOut = !session_.noGameYet();
    s.opponentToMove = session_.awaitingOpponent();
    s.kickDue = session_.penaltyPending();
    s.strength = session_.strength();
    s.partnerName = partnerName_;
    const Field* field = session_.field();
    s.computerThinking = session_.computer().thinking();
    // Steps are counted only in the user's turn.
    if (field && !s.opponentToMove) s.stepsTaken = field->stepsTakenInTurn();
    if (renderer_) {
        const MoveRecord& record = renderer_->record();
        const std::span<const DrawnMove> othersTurn = record.othersLastTurn();
        s.opponentKicking = s.opponentToMove && !othersTurn.empty() && cellsOf(othersTurn.back()) > 1;
        s.goalAtTop = record.goalAtTop();
    }
    s.refused = refusal_.shown();
    s.deadEnd = userInDeadEnd(session_);
    const auto tally = tallies_.find(tallyKey());
    if (tally != tallies_.end()) s.tally = tally->second;
    return s;
}

// The user's side attacks the top goal, in a partner game on either copy; in
// self-play this copy's computer attacks the bottom one.
void MainWindow::showGoalSides()
{
    switch (opponentNow()) {
    case Opponent::otherCopy:
        renderer_->setGoalSides({loadText(textGoalOfOtherCopy), Mover::other}, {loadText(textGoalOfThisCopy), Mover::own});
        return;
    case Opponent::partner:
        renderer_->setGoalSides({loadText(textGoalOfYou), Mover::own},
                                {partnerName_.isEmpty() ? loadText(textPartner) : partnerName_, Mover::other});
        return;
    case Opponent::computer:
        renderer_->setGoalSides({loadText(textGoalOfYou), Mover::own}, {loadText(textComputer), Mover::other});
        return;
    }
}

void MainWindow::refreshStatus()
{
    if (window_.destroyed()) return;
    const StatusText text = describeStatus(playState());
    window_.setStatus(text.message, text.detail);
    if (!renderer_) return;
    stepMarks_.update(session_, *renderer_, !reveal_.running());
    showGoalSides();
}
