// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/message_box.h"
#include "tests/support/box_responder.h"
#include "ui/main_window.h"
#include "ui/menu_and_texts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

inline const QRect workArea(0, 0, 1280, 1060);

// Runs the GUI loop until the condition holds or a minute has passed (a search
// under a sanitizer is slow).
inline bool processUntil(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// The main window as start-up builds it, with the menu, on a work area that gives
// cells of 34 pixels. Message boxes are answered at once: OK, and goalAnswer for
// the questions.
struct MainWindowTest : testing::Test {
    MainWindow main;
    std::vector<BoxRequest> boxes;
    int goalAnswer = boxAnsweredNo;
    Colour topGoalWhenAsked{0, 0, 0};

    MainWindowTest()
    {
        setBoxResponder([this](const BoxRequest& r) {
            boxes.push_back(r);
            if (!(r.flags & boxYesNo)) return boxAnsweredOk;
            topGoalWhenAsked = main.renderer()->backBuffer().pixel(11 * c(), 0);
            return goalAnswer;
        });
        LoadMenuAndTexts(main.window());
        main.FitCreateAndShow(workArea);
    }
    std::int32_t c() { return main.renderer()->geometry().cellSize; }
    // What the computer at work answers is the test's: its thread is stopped
    // before it answers, and anything it posted is dropped.
    void stopTheComputer()
    {
        main.session().field()->stopComputerThread();
        main.discardPendingAnswers();
    }
    // The computer opens a game, and its answer is the test's.
    void computerToMove()
    {
        main.session().startGame(false);
        stopTheComputer();
    }
    // The computer's answer, as the window gets it: it is blocked, and the user kicks.
    void computerAnswersBlocked()
    {
        main.window().send({msgUser, AnswerPenalty, 0});
        main.window().send({msgUser, AnswerEnd, userSideNext});
    }
    // The computer, opening a game, is blocked: the user kicks from the kick-off.
    void kickDueAtKickOff()
    {
        computerToMove();
        computerAnswersBlocked();
    }
    FieldPoint ball() { return {main.session().field()->x, main.session().field()->y}; }
    void send(MessageId id, FieldPoint p, std::int32_t dx = 0, std::int32_t dy = 0)
    {
        main.window().send({id, 0, packPosition(p.x * c() + dx, p.y * c() + dy)});
    }
    // Runs the loop, in which `action` is done, until the program ends; the exit
    // code, or 99 when the program is still running after the time limit.
    int runUntilTheEnd(const std::function<void()>& action, int limitMs = 10000)
    {
        QTimer::singleShot(0, action);
        QTimer::singleShot(limitMs, [] { QCoreApplication::exit(99); });
        return QApplication::exec();
    }
};
