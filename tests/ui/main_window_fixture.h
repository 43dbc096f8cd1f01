// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/message_box.h"
#include "tests/support/box_responder.h"
#include "tests/support/pace.h"
#include "tests/support/scripted_opponent.h"
#include "ui/main_window.h"
#include "ui/menu_and_texts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

inline const QRect workArea(0, 0, 1280, 1080);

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
// cells of 34 pixels, at the pace asked for. Message boxes are answered at once:
// OK, and goalAnswer for the questions.
struct MainWindowTest : testing::Test {
    PaceForWindows pace;  // before the window, which reads it
    // Before the window, whose session may hold them.
    ScriptedOpponent scripted;
    ScriptedOpponent otherCopy{OpponentKind::otherCopy};
    ScriptedOpponent partner{OpponentKind::partner};
    MainWindow main;
    std::vector<BoxRequest> boxes;
    int goalAnswer = boxAnsweredNo;
    Colour topGoalWhenAsked{0, 0, 0};
    bool drawnOnAtLastNotice = false;

    explicit MainWindowTest(Pace pace = Pace::asMeant) : pace(pace)
    {
        setBoxResponder([this](const BoxRequest& r) {
            boxes.push_back(r);
            if (!(r.flags & boxYesNo)) {
                drawnOnAtLastNotice = !main.renderer()->record().moves().empty();
                return boxAnsweredOk;
            }
            topGoalWhenAsked = main.renderer()->backBuffer().pixel(11 * c(), 0);
            return goalAnswer;
        });
        LoadMenuAndTexts(main.window());
        main.FitCreateAndShow(workArea);
    }
    std::int32_t c() { return main.renderer()->geometry().cellSize; }
    // Starts a reveal, given what to run once the field is shown, and waits for that.
    void waitUntilShown(const std::function<void(std::function<void()>)>& reveal)
    {
        auto shown = std::make_shared<bool>(false);
        reveal([shown] { *shown = true; });
        ASSERT_TRUE(processUntil([shown] { return *shown; })) << "the reveal ends";
    }
    // Runs the loop until n boxes have been shown and answered.
    bool boxesShown(std::size_t n)
    {
        return processUntil([&] { return boxes.size() >= n; });
    }
    // Waits, as a user does, while the field is revealed: true if it was.
    bool waitForTheReveal()
    {
        if (!main.reveal().running()) return false;
        processUntil([this] { return main.window().destroyed() || !main.reveal().running(); });
        return true;
    }
    // An empty field for the next game, as a restart lays it out.
    void clearTheField()
    {
        waitUntilShown([this](std::function<void()> then) { main.session().clearFieldIfDirty(std::move(then)); });
    }
    // From now on the computer's answers are the test's.
    void seatScripted() { main.session().seat({&scripted, nullptr, paceForAPerson, NextGameFirst::drawn}); }
    // A partner game from now on, the partner's answers the test's.
    void seatPartner() { main.session().seat({&partner, nullptr, paceForAPerson, NextGameFirst::alternating}); }
    // Self-play from now on, both of its players the test's.
    void seatSelfPlay()
    {
        main.session().seat({&scripted, &otherCopy, paceBetweenComputers, NextGameFirst::notTheLastToMove});
    }
    // The scripted computer's answer as the session replays it, each move a task
    // of its own.
    void replayComputersAnswer(const Answer& answer) { scripted.play(answer); }
    void takeNextReplayedMove() { main.window().send({msgTask}); }
    // The computer opens a game, and its answer is the test's; then it plays on.
    void computerToMove()
    {
        seatScripted();
        scripted.playOnAfter(1);
        main.session().startGame(false);
    }
    // The computer's answer, as the window gets it: it is blocked, and the user kicks.
    void computerAnswersBlocked()
    {
        Answer blocked;
        blocked.doPen = 1;
        replayComputersAnswer(blocked);
        ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
    }
    // The computer, opening a game, is blocked: the user kicks from the kick-off.
    void kickDueAtKickOff()
    {
        computerToMove();
        computerAnswersBlocked();
    }
    // The window resized as the user drags its border; the field follows at once.
    void resizeTo(QSize client)
    {
        main.window().setClientSize(client.width(), client.height());
        const FieldGeometry expected = geometryForClient(client, smallestUsableCell);
        ASSERT_TRUE(processUntil([&] { return main.renderer()->geometry() == expected; })) << client.width();
    }
    // Resized away and back, the field is drawn again exactly as the screen
    // showed it.
    bool keptOverAResize(QSize away)
    {
        const QSize here = main.window().clientSize();
        const QImage before = onScreen();
        resizeTo(away);
        resizeTo(here);
        return sameBytes(before, onScreen());
    }
    QImage buffer() { return main.renderer()->backBuffer().image().copy(); }
    // The field as the screen shows it, painted piece by piece where the game
    // drew: the live picture, which one drawn again whole from the record must
    // match. Above ratio 1 the offscreen screen grabs only part of the window, in
    // as many device pixels as the window has logical ones, and at a fractional
    // ratio Qt scales the picture smoothly, a piece painted alone rounding
    // differently at its edges: there the back buffer is compared, and the run at
    // ratio 1 looks at the screen.
    QImage onScreen()
    {
        main.window().updateNow();
        QWidget* client = main.window().clientWidget();
        if (client->devicePixelRatioF() != 1) return buffer();
        const QImage screen = client->screen()->grabWindow(main.window().frameWidget()->winId()).toImage();
        const QPoint corner = client->mapTo(main.window().frameWidget(), main.window().pictureOrigin());
        return screen.copy(QRect(corner, main.window().pictureSize())).convertToFormat(QImage::Format_RGB32);
    }
    // Whether onScreen is the screen's picture.
    bool screenIsGrabbed() { return main.window().clientWidget()->devicePixelRatioF() == 1; }
    static bool sameBytes(const QImage& a, const QImage& b)
    {
        return a.size() == b.size() && std::memcmp(a.constBits(), b.constBits(), a.sizeInBytes()) == 0;
    }
    // Whether a colour is one of the field's pens and brushes; no inverted colour
    // is among them.
    bool fieldColour(Colour colour)
    {
        const DrawingObjects& o = main.renderer()->objects();
        const Colour colours[] = {o.backgroundBrush.colour, o.visitedBrush.colour,      o.otherVisitedBrush.colour,
                                  o.pointBrush.colour,      o.ballBrush.colour,         o.goalBrush.colour,
                                  o.scoredGoalBrush.colour, o.gridPen.colour,           o.outlinePen.colour,
                                  o.pathPen.colour,         o.otherPathPen.colour,      o.lastTurnPen.colour};
        return std::find(std::begin(colours), std::end(colours), colour) != std::end(colours);
    }
    // Nothing the aiming preview inverts is left: every pixel has a field colour.
    bool onlyFieldColours()
    {
        const QImage& image = main.renderer()->backBuffer().image();
        for (std::int32_t y = 0; y < image.height(); ++y)
            for (std::int32_t x = 0; x < image.width(); ++x) {
                const QRgb rgb = image.pixel(x, y);
                if (!fieldColour({std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb))})) {
                    ADD_FAILURE() << "device pixel " << x << "," << y << " has no colour of the field";
                    return false;
                }
            }
        return true;
    }
    // Whether the aiming mark stands on p: the disc it inverts around the point is
    // mostly out of the field's colours, all but where the aiming line crosses it
    // and inverts it back.
    bool markedAt(FieldPoint p)
    {
        const std::int32_t r = main.renderer()->geometry().ballRadius - 1;
        int inside = 0, inverted = 0;
        for (std::int32_t dy = -r; dy <= r; ++dy)
            for (std::int32_t dx = -r; dx <= r; ++dx) {
                if (dx * dx + dy * dy > r * r) continue;
                ++inside;
                if (!fieldColour(main.renderer()->backBuffer().pixel(p.x * c() + dx, p.y * c() + dy))) ++inverted;
            }
        return 2 * inverted > inside;
    }
    FieldPoint ball() { return {main.session().field()->x, main.session().field()->y}; }
    void send(MessageId id, FieldPoint p, std::int32_t dx = 0, std::int32_t dy = 0)
    {
        main.window().send({id, 0, packPosition(p.x * c() + dx, p.y * c() + dy)});
    }
    // Runs the loop, in which `action` is done, until the program ends; the exit
    // code, or 99 when the program is still running after the time limit.
    // The limit's timer goes with the call: left running, it would end a loop of
    // a later test (a message box's, which then answers nothing).
    int runUntilTheEnd(const std::function<void()>& action, int limitMs = 10000)
    {
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        limit.start(limitMs);
        QTimer::singleShot(0, action);
        return QApplication::exec();
    }
};
