// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"
#include "tests/ui/screen_tiles.h"

#include <optional>

namespace {

// The reveal of a new field in the main window, whose pauses are timers of the
// GUI thread: the screen starts black, so that the tiles on it tell how far the
// reveal has come.
struct Reveal : MainWindowTest {
    std::optional<TilesSeen> atFirstTurnNotice;

    Reveal()
    {
        setBoxResponder([this](const BoxRequest& r) {
            if (r.text == sharedTexts.youGoFirst || r.text == sharedTexts.iGoFirst)
                atFirstTurnNotice = tilesOnScreen(main.window());
            return boxAnsweredOk;
        });
    }
    // The screen black, the field in the back buffer: what a restart reveals.
    // The marks of the next steps, which are painted over the picture, are off.
    void blackScreenOverAnEmptyField()
    {
        if (!main.renderer()->stepMarks().empty()) main.window().send({msgCommand, commandShowStepMarks, 0});
        main.renderer()->backBuffer().fillRect({0, 0, main.window().pictureSize().width(),
                                                main.window().pictureSize().height()},
                                               Brush{{0, 0, 0}});
        main.window().invalidateAll();
        main.window().updateNow();
        main.DrawEmptyField();
        ASSERT_EQ(tilesOnScreen(main.window()).shown, 0);
    }
};

// Between two groups the window handles a timer of its thread, a message posted
// to it waits for the reveal's end, and the next game (its first-turn notice)
// is laid out only once the last group is shown.
TEST_F(Reveal, TheWindowGoesOnWhileARestartRevealsTheFieldAndTheGameFollowsIt)
{
    main.session().startGame(true);
    ASSERT_TRUE(processUntil([&] { return atFirstTurnNotice.has_value(); }));
    send(msgLeftButtonDown, {11, 14});
    ASSERT_TRUE(!main.renderer()->record().moves().empty());
    atFirstTurnNotice.reset();
    blackScreenOverAnEmptyField();
    std::optional<TilesSeen> atTimer;
    std::optional<Strength> strengthAtTimer;
    QTimer::singleShot(0, [&] {
        atTimer = tilesOnScreen(main.window());
        strengthAtTimer = main.playState().strength;
    });
    main.window().handle().post({msgCommand, commandStrengthMaster, 0});
    main.session().restartGame();

    ASSERT_TRUE(processUntil([&] { return atFirstTurnNotice.has_value(); }));
    ASSERT_TRUE(atTimer);
    EXPECT_LT(atTimer->shown, atTimer->covered) << "the timer ran between two groups";
    EXPECT_EQ(strengthAtTimer, Strength::Classic) << "the posted command waited";
    EXPECT_TRUE(atFirstTurnNotice->whole()) << atFirstTurnNotice->shown << " of " << atFirstTurnNotice->covered;
    EXPECT_TRUE(processUntil([&] { return main.playState().strength == Strength::Master; }))
        << "the posted command is taken after the reveal";
}

// Clicks on the field and commands are not taken while the field is revealed.
TEST_F(Reveal, TheUserIsNotHeardDuringTheReveal)
{
    main.session().startGame(true);
    send(msgLeftButtonDown, {11, 14});
    const std::uint32_t moves = main.session().field()->movesMade();
    bool shown = false;
    main.RevealField([&shown] { shown = true; });
    ASSERT_TRUE(main.reveal().running());
    send(msgLeftButtonDown, {11, 13});
    main.window().send({msgCommand, commandStrengthMaster, 0});
    EXPECT_EQ(main.session().field()->movesMade(), moves);
    EXPECT_EQ(main.playState().strength, Strength::Classic);
    ASSERT_TRUE(processUntil([&shown] { return shown; }));
    send(msgLeftButtonDown, {11, 13});
    EXPECT_EQ(main.session().field()->movesMade(), moves + 1) << "and are once it is over";
}

// A reveal asked for while one runs begins once the first and what follows it
// are over: the screen made black after the first is revealed again whole.
TEST_F(Reveal, ASecondRevealFollowsTheFirstWhole)
{
    blackScreenOverAnEmptyField();
    std::optional<TilesSeen> afterTheFirst, atTheSecondsEnd;
    main.RevealField([&] {
        EXPECT_TRUE(tilesOnScreen(main.window()).whole());
        blackScreenOverAnEmptyField();
        QTimer::singleShot(0, [&] { afterTheFirst = tilesOnScreen(main.window()); });
    });
    main.RevealField([&] { atTheSecondsEnd = tilesOnScreen(main.window()); });
    ASSERT_TRUE(processUntil([&] { return atTheSecondsEnd.has_value(); }));
    ASSERT_TRUE(afterTheFirst);
    EXPECT_LT(afterTheFirst->shown, afterTheFirst->covered) << "the second was under way";
    EXPECT_TRUE(atTheSecondsEnd->whole()) << atTheSecondsEnd->shown << " of " << atTheSecondsEnd->covered;
}

} // namespace
