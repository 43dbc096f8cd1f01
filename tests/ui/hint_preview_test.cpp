// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"

#include "game/legal_turns.h"

#include <cstring>

namespace {

struct HintTest : MainWindowTest {
    HintTest() { main.session().startGame(true); }
    const std::vector<FieldPoint>& shown() { return main.hint()->shown(); }
    bool askForAHint()
    {
        main.window().send({msgCommand, commandHint, 0});
        return processUntil([this] { return !shown().empty(); });
    }
};

// The hint is a legal turn from the ball, drawn as rings that leave no trace;
// a step the user makes takes them away before it is drawn.
TEST_F(HintTest, ATurnForTheUserShownUntilTheUserMoves)
{
    const QImage before = buffer();
    ASSERT_TRUE(askForAHint());
    ASSERT_EQ(shown().size(), 3u);
    Field trial;
    trial.copyPositionFrom(*main.session().field());
    for (const FieldPoint p : shown()) EXPECT_NE(trial.step(p.x, p.y), 0) << p.x << "," << p.y;
    const QImage ringed = buffer();
    EXPECT_FALSE(sameBytes(ringed, before));
    const std::int32_t ring = main.renderer()->geometry().ballRadius + 3;
    const FieldPoint first = shown().front();
    EXPECT_NE(main.renderer()->backBuffer().pixel(first.x * c() + ring, first.y * c()),
              (Colour{245, 255, 235}))
        << "a ring around the hinted point";
    EXPECT_EQ(main.renderer()->backBuffer().pixel(first.x * c(), first.y * c()), (Colour{185, 195, 175}))
        << "the point itself as it was: the ring is hollow";

    EXPECT_EQ(main.renderer()->hintOrder(), shown()) << "numbered in their order";
    if (screenIsGrabbed()) {
        const QImage withNumbers = onScreen();
        main.renderer()->showHintOrder({});
        EXPECT_FALSE(sameBytes(onScreen(), withNumbers)) << "the numbers are on the screen";
        main.renderer()->showHintOrder(shown());
        EXPECT_TRUE(sameBytes(onScreen(), withNumbers));
    }
    EXPECT_TRUE(sameBytes(buffer(), ringed)) << "the numbers never in the back buffer";

    ASSERT_TRUE(askForAHint()) << "asked again";
    EXPECT_TRUE(sameBytes(buffer(), ringed)) << "the rings of the first hint went";
    send(msgLeftButtonDown, first);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(main.renderer()->hintOrder().empty()) << "the numbers go with the squares";
    EXPECT_EQ(ball(), first);
    send(msgRightButtonDown, ball());
    EXPECT_TRUE(sameBytes(buffer(), before)) << "no ring is left";

    // In the middle of a turn: the rest of it.
    send(msgLeftButtonDown, {11, 14});
    ASSERT_TRUE(askForAHint());
    ASSERT_EQ(shown().size(), 2u) << "no kicks this early";
    trial.copyPositionFrom(*main.session().field());
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(trial.step(shown()[i].x, shown()[i].y), i == 0 ? 1 : 2) << "step " << i << " of the rest";
}

TEST_F(HintTest, DuringAKickTheKickTarget)
{
    kickDueAtKickOff();
    ASSERT_TRUE(askForAHint());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(main.renderer()->hintOrder().empty()) << "one target has no order to tell";
    EXPECT_TRUE(main.session().field()->isPenaltyTarget(shown()[0].x, shown()[0].y));
    const FieldPoint target = shown()[0];
    send(msgMouseMove, target);
    send(msgLeftButtonDown, target);
    EXPECT_TRUE(shown().empty());
    // The kick has handed over: the Field is the computer's now, the record tells.
    EXPECT_EQ(main.renderer()->record().moves().back().to, target);
    ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
}

// The game changes under the hint: a new game, an undone turn; and no hint
// while the computer moves or in self-play.
TEST_F(HintTest, GoesWithTheGameAndIsNotGivenOutOfTurn)
{
    ASSERT_TRUE(askForAHint());
    main.session().startGame(true);
    EXPECT_TRUE(shown().empty()) << "a new game";

    for (const bool selfPlay : {false, true}) {
        if (selfPlay) {
            main.session().startGame(true);
            seatSelfPlay();  // for the rest of the run: last
        } else {
            computerToMove();
        }
        main.window().send({msgCommand, commandHint, 0});
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
        EXPECT_TRUE(shown().empty()) << (selfPlay ? "self-play" : "the computer's move");
    }
}

// Closing the window while a hint is worked out at the strongest level ends the
// search with the window.
TEST_F(HintTest, ClosingTheWindowStopsTheSearch)
{
    main.window().send({msgCommand, commandStrengthMaster, 0});
    main.window().send({msgCommand, commandHint, 0});
    EXPECT_EQ(runUntilTheEnd([this] { main.window().destroy(); }), 0);
}

} // namespace
