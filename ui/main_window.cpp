// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main_window.h"

#include "netgame/connect_dialog.h"
#include "netgame/self_play.h"
#include "platform/message_box.h"
#include "ui/about_dialog.h"
#include "ui/menu_and_texts.h"
#include "ui/resources.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

MainWindow::MainWindow(PartnerConnections partnerConnections)
    : window_([this](Window& w, const Message& m) { return MainWindowProc(w, m); }), handle_(window_.handle()),
      session_(*this),
      partnerGame_(session_, [handle = handle_](const Message& message) { return handle.post(message); },
                   std::move(partnerConnections))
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
    window_.setClientSize(geometry_->fieldWidth, geometry_->fieldHeight);
    window_.moveTo(outer.x(), outer.y());
}

void MainWindow::CreateDrawing()
{
    renderer_ = std::make_unique<FieldRenderer>(*geometry_, window_, [this](auto d) { pauses_.pause(d); });
    mouse_ = std::make_unique<MouseInput>(session_, *renderer_);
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
    const bool mouseTaken = mouse_ && !session_.selfPlay() && !session_.awaitingOpponent();
    switch (message.id) {
    case msgMouseMove:
        if (mouseTaken) return mouse_->UpdateAim(message.lParam);
        break;
    case msgLeftButtonDown:
        if (mouseTaken) return mouse_->OnLeftClick(message.lParam);
        break;
    case msgRightButtonDown:
        if (mouseTaken) return mouse_->OnRightClick(message.lParam);
        break;
    case msgDestroy:
        shutDown();
        return 0;
    case msgPaint:
        if (renderer_) renderer_->paint();
        return 0;
    case msgCommand:
        OnCommand(lowWord(message.wParam));
        return 0;
    case msgUser:
        session_.onAnswerMessage(static_cast<std::uint32_t>(message.wParam), message.lParam);
        return 0;
    case msgPartnerLost:
        OnPartnerLost(message.wParam);
        return 0;
    case msgSelfPlayInit:
        session_.startSelfPlayGame(message.wParam != 0);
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
    case commandPlayWithComputer: session_.playWithComputer(); break;
    case commandConnect: ConnectToPartner(); break;
    case commandStrengthBeginner: session_.strength = Strength::Beginner; break;
    case commandStrengthClassic: session_.strength = Strength::Classic; break;
    case commandStrengthStrong: session_.strength = Strength::Strong; break;
    case commandStrengthMaster: session_.strength = Strength::Master; break;
    default: break;
    }
}

// In self-play the game port belongs to the self-play peer, and there is no user
// to play a partner.
void MainWindow::ConnectToPartner()
{
    if (session_.selfPlay()) return;
    const int result = RunConnectDialog(window_, partnerGame_);
    if (result != connectLocalFirst && result != connectPartnerFirst) return;
    session_.clearFieldIfDirty();
    session_.startPartnerGame(result == connectLocalFirst);
    partnerGame_.BeginPartnerGame();
}

void MainWindow::OnPartnerLost(std::uintptr_t serial)
{
    if (!partnerGame_.TakePartnerLost(serial)) return;
    CenteredMessageBox(&window_, sharedTexts.partnerLost, std::nullopt, boxOk | boxIconInformation);
    partnerGame_.StartTeardown();
    session_.onPartnerLost();
}

// The Field goes first, so that a running search is stopped before anything it
// could still post to is gone; pauses end at once so that the stop is quick.
void MainWindow::shutDown()
{
    pauses_.stop();
    session_.destroyField();
    mouse_.reset();
    renderer_.reset();
    QCoreApplication::exit(0);
}

void MainWindow::DrawMove(FieldPoint from, FieldPoint to, LineSet linesAtFrom)
{
    renderer_->DrawMove(from, to, linesAtFrom);
}
void MainWindow::DrawEmptyField()
{
    renderer_->DrawEmptyField();
    mouse_->forgetAim();
}
void MainWindow::RevealField() { renderer_->RevealField(); }
void MainWindow::showWholeField() { window_.invalidateAll(); }
void MainWindow::ClearAim(FieldPoint from, FieldPoint to) { mouse_->ClearAim(from, to); }

void MainWindow::announceFirstTurn(bool userFirst)
{
    CenteredMessageBox(&window_, userFirst ? sharedTexts.youGoFirst : sharedTexts.iGoFirst, QString(""),
                       boxOk | boxIconInformation);
}

bool MainWindow::askPlayAgain(bool userScored)
{
    renderer_->markScoredGoal(userScored);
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

void MainWindow::postAnswerMessage(std::uint32_t code, std::intptr_t param) { handle_.post({msgUser, code, param}); }

void MainWindow::discardPendingAnswers() { window_.discardPosted(msgUser); }

void MainWindow::pause(std::chrono::milliseconds duration) { pauses_.pause(duration); }

void MainWindow::after(std::chrono::milliseconds duration, std::function<void()> then)
{
    const int milliseconds = static_cast<int>(pauses_.lengthOf(duration).count());
    QTimer::singleShot(milliseconds, window_.frameWidget(), [this, then = std::move(then)] {
        if (!window_.destroyed()) then();
    });
}
void MainWindow::cutPauses() { pauses_.cut(); }
