// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"

#include <QTest>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct KeyboardTest : MainWindowTest {
    KeyboardTest() { main.session().startGame(true); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(main.window().frameWidget(), key, modifiers);
    }
    void click(FieldPoint p) { send(msgLeftButtonDown, p); }
    void rightClickTheBall() { send(msgRightButtonDown, ball()); }
    // Back to the start of the user's turn, byte for byte on the field too.
    void takeBackTheTurn()
    {
        while (main.session().field()->movesMade() > 0) rightClickTheBall();
    }
    struct Outcome {
        FieldPoint ball;
        std::size_t moves;
        QImage picture;
    };
    Outcome outcome() { return {ball(), main.session().field()->movesMade(), buffer()}; }
};

const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;

// Each direction's three keys step as a click on the neighbour that way does,
// drawn the same, and a right click takes the step back as it does a click's.
TEST_F(KeyboardTest, EveryDirectionKeyStepsAsAClickOnThatNeighbour)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::int32_t dx, dy;
    };
    const Case cases[] = {
        {Qt::Key_7, keypad, -1, -1},       {Qt::Key_Home, keypad, -1, -1},    {Qt::Key_Q, {}, -1, -1},
        {Qt::Key_8, keypad, 0, -1},        {Qt::Key_Up, keypad, 0, -1},       {Qt::Key_W, {}, 0, -1},
        {Qt::Key_9, keypad, 1, -1},        {Qt::Key_PageUp, keypad, 1, -1},   {Qt::Key_E, {}, 1, -1},
        {Qt::Key_4, keypad, -1, 0},        {Qt::Key_Left, keypad, -1, 0},     {Qt::Key_A, {}, -1, 0},
        {Qt::Key_6, keypad, 1, 0},         {Qt::Key_Right, keypad, 1, 0},     {Qt::Key_D, {}, 1, 0},
        {Qt::Key_1, keypad, -1, 1},        {Qt::Key_End, keypad, -1, 1},      {Qt::Key_Z, {}, -1, 1},
        {Qt::Key_2, keypad, 0, 1},         {Qt::Key_Down, keypad, 0, 1},      {Qt::Key_X, {}, 0, 1},
        {Qt::Key_3, keypad, 1, 1},         {Qt::Key_PageDown, keypad, 1, 1},  {Qt::Key_C, {}, 1, 1},
        {Qt::Key_Up, {}, 0, -1},  // the arrow keys beside the keypad too
    };
    const QImage start = buffer();
    for (const Case& k : cases) {
        // QTest::toString hands over a copy of its own for the caller to delete.
        const std::unique_ptr<char[]> keyName(QTest::toString(k.key));
        const std::string what = keyName.get() + std::string(k.modifiers ? " on the keypad" : "");
        press(k.key, k.modifiers);
        EXPECT_EQ(ball(), (FieldPoint{11 + k.dx, 15 + k.dy})) << what;
        const QImage byKey = buffer();
        rightClickTheBall();
        ASSERT_TRUE(sameBytes(buffer(), start)) << what;
        click({11 + k.dx, 15 + k.dy});
        EXPECT_TRUE(sameBytes(buffer(), byKey)) << what << " is drawn as the click is";
        takeBackTheTurn();
    }
}

// Keys the rules refuse, or that stand for no click, change what the clicks
// they stand for change: nothing where those do nothing.
TEST_F(KeyboardTest, KeysDoWhatTheClicksTheyStandForDo)
{
    struct Case {
        const char* what;
        std::vector<FieldPoint> stepsBefore;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<void(KeyboardTest&)> clickFor;  // none: the key does nothing
    };
    const auto clickOn = [](FieldPoint p) { return [p](KeyboardTest& t) { t.click(p); }; };
    const auto rightClick = [](KeyboardTest& t) { t.rightClickTheBall(); };
    const Case cases[] = {
        {"back onto the point it came from", {{11, 14}}, Qt::Key_X, {}, clickOn({11, 15})},
        {"across a diagonal drawn", {{11, 14}, {12, 15}}, Qt::Key_Q, {}, clickOn({11, 14})},
        {"a second step", {{11, 14}}, Qt::Key_9, keypad, clickOn({12, 13})},
        {"Backspace after a step", {{11, 14}}, Qt::Key_Backspace, {}, rightClick},
        {"Backspace after two steps", {{11, 14}, {12, 14}}, Qt::Key_Backspace, {}, rightClick},
        {"Backspace at the start of a turn", {}, Qt::Key_Backspace, {}, rightClick},
        {"Shift W", {}, Qt::Key_W, Qt::ShiftModifier, nullptr},
        {"Alt 8 on the keypad", {}, Qt::Key_8, keypad | Qt::AltModifier, nullptr},
        {"S, the key in the middle", {}, Qt::Key_S, {}, nullptr},
        {"5 on the keypad", {}, Qt::Key_5, keypad, nullptr},
        {"Enter without a kick due", {{11, 14}}, Qt::Key_Return, {}, nullptr},
    };
    for (const Case& k : cases) {
        for (FieldPoint p : k.stepsBefore) click(p);
        press(k.key, k.modifiers);
        const Outcome byKey = outcome();
        takeBackTheTurn();
        for (FieldPoint p : k.stepsBefore) click(p);
        if (k.clickFor) k.clickFor(*this);
        const Outcome byClick = outcome();
        EXPECT_EQ(byKey.ball, byClick.ball) << k.what;
        EXPECT_EQ(byKey.moves, byClick.moves) << k.what;
        EXPECT_TRUE(sameBytes(byKey.picture, byClick.picture)) << k.what;
        takeBackTheTurn();
    }
}

TEST_F(KeyboardTest, KeysDoNothingWhileTheComputerMovesOrInSelfPlay)
{
    for (const bool selfPlay : {false, true}) {
        if (selfPlay) {
            main.session().startGame(true);
            click({11, 14});
            seatSelfPlay();  // for the rest of the run: last
            main.window().send({msgInitMenu});  // and the field names the sides as self-play has them
        } else {
            computerToMove();
        }
        const FieldPoint at = ball();
        const QImage before = buffer();
        press(Qt::Key_W);
        press(Qt::Key_8, keypad);
        press(Qt::Key_Backspace);
        EXPECT_EQ(ball(), at) << (selfPlay ? "self-play" : "the computer's turn");
        EXPECT_TRUE(sameBytes(buffer(), before));
    }
}

// During a kick a key shows the preview the pointer shows resting on the
// target that way, and Enter, the keypad's Enter or Space kicks there.
TEST_F(KeyboardTest, AKickByKeysIsAimedAsByTheMouseAndEnterOrSpaceKicks)
{
    for (const Qt::Key kickKey : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        kickDueAtKickOff();
        const QImage before = buffer();
        send(msgMouseMove, {11, 9});
        const QImage aimedByMouse = buffer();
        main.ClearAim({11, 15}, {11, 9});
        ASSERT_TRUE(sameBytes(buffer(), before));

        press(kickKey);
        EXPECT_TRUE(sameBytes(buffer(), before)) << "nothing aimed: nothing kicked";
        press(Qt::Key_4, keypad);
        EXPECT_TRUE(markedAt({5, 15})) << "six points to the left";
        press(Qt::Key_W);
        EXPECT_TRUE(sameBytes(buffer(), aimedByMouse)) << "six points up, as the mouse shows it";
        EXPECT_EQ(ball(), (FieldPoint{11, 15}));

        press(kickKey, kickKey == Qt::Key_Enter ? keypad : Qt::KeyboardModifiers());
        // The kick has handed over: the Field is the computer's now, the record tells.
        EXPECT_EQ(main.renderer()->record().moves().back().to, (FieldPoint{11, 9}));
        EXPECT_TRUE(main.session().awaitingOpponent()) << "the kick landed fresh and handed over";
        EXPECT_TRUE(onlyFieldColours()) << "no trace of the preview";
        ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
        clearTheField();
    }
}

} // namespace
