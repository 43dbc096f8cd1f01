// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

struct MouseTest : MainWindowTest {
    explicit MouseTest(Pace pace = Pace::asMeant) : MainWindowTest(pace) { EXPECT_EQ(c(), 34) << "the cases are measured for cells of 34 pixels"; }
    // The first kick target, row by row, on which a kick ends the kick.
    FieldPoint freshKickTarget()
    {
        const Field& field = *main.session().field();
        for (std::int32_t y = 0; y < fieldRows; ++y)
            for (std::int32_t x = 0; x < fieldColumns; ++x)
                if (field.isPenaltyTarget(x, y) && field.visited[pointIndexOf(x, y)] == 0) return {x, y};
        return {0, 0};
    }
};

TEST_F(MouseTest, ALeftClickCountsForTheNearestPointWithinTheHitRadius)
{
    struct Case {
        std::int32_t dx, dy;           // from point (11, 14)
        std::optional<FieldPoint> step;
    };
    const Case cases[] = {
        {16, 0, FieldPoint{11, 14}},
        {17, 0, FieldPoint{12, 14}},   // half-way: the next point, just as far
        {12, 12, FieldPoint{11, 14}},  // 288 <= 289
        {13, 12, std::nullopt},        // 313 > 289
        {17, 17, std::nullopt},        // the middle of a cell
    };
    for (const Case& k : cases) {
        main.session().startGame(true);
        send(msgLeftButtonDown, {11, 14}, k.dx, k.dy);
        EXPECT_EQ(ball(), k.step.value_or(FieldPoint{11, 15})) << k.dx << "," << k.dy;
    }
}

TEST_F(MouseTest, ARightClickAnywhereNearestToTheBallTakesTheStepBack)
{
    main.session().startGame(true);
    const QImage start = buffer();
    send(msgLeftButtonDown, {11, 14});
    send(msgRightButtonDown, {12, 15}, -17, -17);  // nearest to (12, 15): nothing
    EXPECT_EQ(ball(), (FieldPoint{11, 14}));
    send(msgRightButtonDown, {11, 14}, 16, 16);    // the corner of the ball's square
    EXPECT_EQ(ball(), (FieldPoint{11, 15}));
    EXPECT_TRUE(sameBytes(buffer(), start)) << "the field looks as before the step";
    send(msgRightButtonDown, {11, 15});
    EXPECT_EQ(main.session().field()->movesMade(), 0u) << "nothing to take back at the start of a turn";
}

TEST_F(MouseTest, TheAimingPreviewFollowsThePointerAndLeavesNoTrace)
{
    kickDueAtKickOff();
    const QImage before = buffer();
    send(msgMouseMove, {14, 10}, 17, 17);  // a cell's middle: a line and no mark
    const QImage aimedBetween = buffer();
    EXPECT_FALSE(sameBytes(before, aimedBetween)) << "the line";
    send(msgMouseMove, {11, 9}, 3, -4);  // over a kick target: a mark
    EXPECT_TRUE(markedAt({11, 9}));
    send(msgMouseMove, {12, 9}, -17, 0);  // into the touching circle of the next point: the mark stays
    EXPECT_TRUE(markedAt({11, 9}));
    send(msgMouseMove, {14, 10}, 17, 17);  // the mark goes, the line follows
    EXPECT_FALSE(markedAt({11, 9}));
    EXPECT_TRUE(sameBytes(aimedBetween, buffer())) << "the line where the pointer is, nothing else";
    send(msgMouseMove, {5, 9}, 0, 0);  // a target again
    EXPECT_TRUE(markedAt({5, 9}));
    main.ClearAim({11, 15}, {5, 9});
    EXPECT_TRUE(sameBytes(before, buffer())) << "removed byte for byte";
    send(msgMouseMove, {14, 10}, 17, 17);
    EXPECT_TRUE(sameBytes(aimedBetween, buffer())) << "aimed afresh, with nothing of the last aim to take away";
}

TEST_F(MouseTest, ARefusedKickTargetLeavesThePreviewInPlace)
{
    kickDueAtKickOff();
    const QImage before = buffer();
    send(msgMouseMove, {12, 12}, 2, 1);
    const QImage aimed = buffer();
    send(msgLeftButtonDown, {12, 12}, 2, 1);
    EXPECT_EQ(ball(), (FieldPoint{11, 15}));
    EXPECT_TRUE(sameBytes(aimed, buffer()));
    main.ClearAim({11, 15}, {12, 12});
    EXPECT_TRUE(sameBytes(before, buffer())) << "the line still ran to the pointer";
}

TEST_F(MouseTest, ALegalKickRemovesThePreviewAndDrawsTheKick)
{
    kickDueAtKickOff();
    // The pointer a little off the target, so that the aiming line runs apart
    // from the kick's line.
    send(msgMouseMove, {11, 9}, 10, 5);
    send(msgLeftButtonDown, {11, 9}, 10, 5);
    // The kick has handed over: the Field is the computer's now, the picture tells.
    EXPECT_TRUE(main.session().awaitingOpponent());
    EXPECT_EQ(main.renderer()->backBuffer().pixel(11 * c(), 9 * c()), (Colour{242, 53, 115}));
    EXPECT_EQ(main.renderer()->backBuffer().pixel(11 * c() + 9, 9 * c() + 12), (Colour{245, 255, 235}))
        << "no inverted aiming line is left";
    EXPECT_TRUE(onlyFieldColours());
    ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
}

// Without the pauses, so that the restart's reveal goes by at once.
struct UnpacedMouseTest : MouseTest {
    UnpacedMouseTest() : MouseTest(Pace::none) {}
};

TEST_F(UnpacedMouseTest, ARestartWhileAimingLeavesNoPreviewInTheNextGame)
{
    goalAnswer = boxAnsweredYes;  // to "Restart the game?"
    seatScripted();
    scripted.playOnAfter(1);
    main.session().startGame(true);
    for (const FieldPoint p : {FieldPoint{11, 14}, {11, 13}, {11, 12}}) send(msgLeftButtonDown, p);
    computerAnswersBlocked();
    send(msgMouseMove, {11, 6}, 3, -4);  // a line and a mark on the target six points up
    ASSERT_TRUE(markedAt({11, 6}));
    QTest::keyClick(main.window().frameWidget(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(boxesShown(3));
    ASSERT_EQ(boxes.size(), 3u) << "who goes first, the restart, who goes first";
    EXPECT_EQ(boxes[1].text, "Restart the game?");
    ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
    ASSERT_TRUE(onlyFieldColours());

    kickDueAtKickOff();
    const FieldPoint target = freshKickTarget();
    send(msgMouseMove, target, 6, 5);
    send(msgLeftButtonDown, target, 6, 5);
    EXPECT_TRUE(main.session().awaitingOpponent()) << "the kick was made and handed over";
    EXPECT_TRUE(onlyFieldColours());
    ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
}

TEST_F(MouseTest, NoPreviewWhileTheOpponentMovesOrInSelfPlay)
{
    for (const bool selfPlay : {false, true}) {
        if (selfPlay) {
            kickDueAtKickOff();
            seatSelfPlay();  // for the rest of the run: last
            main.window().send({msgInitMenu});  // and the field names the sides as self-play has them
        } else {
            computerToMove();
            Answer blocked;
            blocked.doPen = 1;
            replayComputersAnswer(blocked);
            takeNextReplayedMove();  // blocked, and the answer's end still to come
            ASSERT_TRUE(main.session().penaltyPending());
        }
        const QImage before = buffer();
        send(msgMouseMove, {11, 9});
        send(msgLeftButtonDown, {11, 9});
        EXPECT_TRUE(sameBytes(before, buffer()));
        EXPECT_EQ(ball(), (FieldPoint{11, 15}));
    }
}

TEST_F(MouseTest, TheAcceleratorsReachTheCommandHandler)
{
    QTest::keyClick(main.window().frameWidget(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(boxesShown(1)) << "Ctrl+P plays with the computer";
    EXPECT_TRUE(boxes[0].text == "You go first" || boxes[0].text == "I go first");
    ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
    QTest::keyClick(main.window().frameWidget(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(boxesShown(2));
    EXPECT_EQ(boxes[1].text, "Restart the game?");
}

} // namespace
