// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"

#include "game/next_steps.h"

#include <QAction>
#include <QMenu>


namespace {

// The marks of the ball's next steps: where they stand, and what the screen shows.
struct StepMarksTest : MainWindowTest {
    StepMarksTest() : MainWindowTest(Pace::none) {}
    const std::vector<FieldPoint>& marks() { return main.renderer()->stepMarks(); }
    std::vector<FieldPoint> targets() { return stepTargets(*main.session().field()); }
    void command(CommandId id) { main.window().send({msgCommand, id, 0}); }
    // The faint own colour's pixels on the screen around p; -1 where the screen
    // is not grabbed (above ratio 1), where only the marks' places are looked at.
    int faintAround(FieldPoint p)
    {
        if (!screenIsGrabbed()) return -1;
        const QImage screen = onScreen();
        const int r = main.renderer()->geometry().ballRadius + 2;
        const Colour faint = DrawingObjects::faintOwnColour;
        const QPoint centre(p.x * c(), p.y * c());
        int count = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const QRgb rgb = screen.pixel(centre + QPoint(dx, dy));
                count += qRed(rgb) == faint.red && qGreen(rgb) == faint.green && qBlue(rgb) == faint.blue;
            }
        return count;
    }
    bool itemChecked()
    {
        main.window().send({msgInitMenu});
        for (QAction* action : main.window().frameWidget()->findChildren<QAction*>())
            if (!action->menu() && action->data().toUInt() == commandShowStepMarks) return action->isChecked();
        ADD_FAILURE() << "no menu item";
        return false;
    }
};

TEST_F(StepMarksTest, TheUsersNextStepsAreMarkedOnTheScreenOnlyAndTheViewMenuTurnsThemOff)
{
    main.session().startGame(true);
    const QImage bare = buffer();
    EXPECT_EQ(marks(), targets());
    EXPECT_EQ(marks().size(), 8u) << "all around the kick-off";
    EXPECT_TRUE(itemChecked()) << "on at start";
    EXPECT_NE(faintAround({10, 14}), 0);
    EXPECT_TRUE(sameBytes(buffer(), bare)) << "nothing of them in the back buffer";

    send(msgLeftButtonDown, {11, 14});
    EXPECT_EQ(marks(), targets()) << "around the ball where it stands now";
    EXPECT_EQ(std::count(marks().begin(), marks().end(), FieldPoint{11, 15}), 0) << "not where it came from";
    EXPECT_NE(faintAround({10, 13}), 0);

    command(commandShowStepMarks);  // as the M key or the View menu gives it
    EXPECT_TRUE(marks().empty());
    EXPECT_FALSE(itemChecked());
    if (faintAround({10, 13}) >= 0) {
        EXPECT_EQ(faintAround({10, 13}), 0) << "gone from the screen";
    }
    command(commandShowStepMarks);
    EXPECT_EQ(marks(), targets());
    EXPECT_TRUE(itemChecked());
}

TEST_F(StepMarksTest, ThePointerOrTheLastKeyPointsAtOneOfThem)
{
    main.session().startGame(true);
    main.window().send({msgMouseMove, 0, packPosition(12 * c() + 3, 14 * c() - 2)});
    EXPECT_EQ(main.renderer()->pointedMark(), (FieldPoint{12, 14}));
    main.window().send({msgMouseMove, 0, packPosition(11 * c(), 15 * c())});
    EXPECT_EQ(main.renderer()->pointedMark(), std::nullopt) << "the ball is no step";
    main.window().send({msgKeyDown, Qt::Key_W, 0});
    ASSERT_EQ(ball(), (FieldPoint{11, 14}));
    EXPECT_EQ(main.renderer()->pointedMark(), (FieldPoint{11, 13})) << "where the key steps next";
    const int plain = faintAround({10, 13}), pointed = faintAround({11, 13});
    if (plain >= 0 && pointed >= 0) {
        EXPECT_GT(pointed, plain) << "larger";
    }
}

// Only while the user is to step: not in the other side's turn, nor while a kick
// is due; in a partner game's mirrored field and after Undo turn as ever.
TEST_F(StepMarksTest, NoneOutsideTheUsersStepsAndTheSameInAPartnerGameAndAfterUndo)
{
    computerToMove();
    EXPECT_TRUE(marks().empty()) << "the computer's turn";
    computerAnswersBlocked();
    ASSERT_TRUE(main.session().penaltyPending());
    EXPECT_TRUE(marks().empty()) << "a kick due";

    clearTheField();
    seatPartner();
    main.session().startGame(false);
    EXPECT_TRUE(marks().empty()) << "the partner's turn";
    Answer partnerTurn;
    partnerTurn.steps = {7, 7, 5};  // as the other copy's down, down, right comes here
    partner.play(partnerTurn);
    ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
    EXPECT_EQ(marks(), targets());
    EXPECT_EQ(ball(), (FieldPoint{12, 17}));
    EXPECT_NE(faintAround({12, 16}), 0);
}

TEST_F(StepMarksTest, AfterUndoTurnTheMarksAreThoseOfTheTurnsStart)
{
    main.session().startGame(true);
    const std::vector<FieldPoint> atStart = marks();
    const QImage shownAtStart = onScreen();
    for (const FieldPoint p : {FieldPoint{11, 14}, {11, 13}, {11, 12}}) send(msgLeftButtonDown, p);
    ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
    command(commandUndoTurn);
    EXPECT_EQ(marks(), atStart);
    EXPECT_TRUE(sameBytes(onScreen(), shownAtStart));
}

} // namespace
