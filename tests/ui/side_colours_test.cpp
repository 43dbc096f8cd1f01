// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"

namespace {

// Who drew what: each side's lines in its own colour, and the other side's last
// turn ringed until the own side steps again.
struct SideColours : MainWindowTest {
    SideColours() : MainWindowTest(Pace::none) {}
    const DrawingObjects& o() { return main.renderer()->objects(); }
    Colour at(FieldPoint p, std::int32_t dx = 0, std::int32_t dy = 0)
    {
        return main.renderer()->backBuffer().pixel(p.x * c() + dx, p.y * c() + dy);
    }
    // The colour half-way along the line from p one step in (dx, dy).
    Colour lineColour(FieldPoint p, std::int32_t dx, std::int32_t dy) { return at(p, dx * c() / 2, dy * c() / 2); }
    // A pixel of the ring around p, on its left, where no line of a step runs.
    Colour ringAt(FieldPoint p)
    {
        const FieldGeometry& g = main.renderer()->geometry();
        return at(p, -(g.ballRadius + g.lineWidth), -1);
    }
    // The opponent's turn, as the window gets it.
    void opponentSteps(ScriptedOpponent& opponent, std::initializer_list<Direction> steps)
    {
        Answer turn;
        turn.steps = steps;
        opponent.play(turn);
        ASSERT_TRUE(processUntil([this] { return !main.session().awaitingOpponent(); }));
    }
};

constexpr Direction up = 1, right = 5;

TEST_F(SideColours, TheOwnSideIsBlueTheOtherOrangeAndItsLastTurnIsRinged)
{
    struct Case {
        const char* name;
        bool networkGame;
    };
    // In a partner game each copy sees itself as the user's side: the same
    // moves of the partner are orange on this copy as they are blue on its own.
    for (const Case& k : {Case{"against the computer", false}, Case{"against a partner", true}}) {
        SCOPED_TRACE(k.name);
        clearTheField();
        if (k.networkGame) {
            seatPartner();
            main.session().startGame(false);
        } else {
            computerToMove();  // its turn is the test's
        }
        opponentSteps(k.networkGame ? partner : scripted, {up, up, right});
        const FieldPoint start{11, 15}, a{11, 14}, b{11, 13}, d{12, 13};
        EXPECT_EQ(lineColour(start, 0, -1), o().otherPathPen.colour);
        EXPECT_EQ(lineColour(b, 1, 0), o().otherPathPen.colour);
        EXPECT_EQ(at(a), o().otherVisitedBrush.colour);
        for (const FieldPoint p : {a, b, d}) EXPECT_EQ(ringAt(p), o().lastTurnPen.colour) << p.x << "," << p.y;

        const QImage beforeOwnStep = buffer(), shownBeforeOwnStep = onScreen();
        send(msgLeftButtonDown, {13, 12});
        EXPECT_EQ(lineColour(d, 1, -1), o().pathPen.colour);
        EXPECT_EQ(at(d), o().visitedBrush.colour) << "the point the own side left";
        for (const FieldPoint p : {a, b}) EXPECT_EQ(ringAt(p), o().backgroundBrush.colour) << "the rings go";
        EXPECT_EQ(lineColour(b, 1, 0), o().otherPathPen.colour) << "the other side's lines stay";

        send(msgRightButtonDown, {13, 12});
        EXPECT_TRUE(sameBytes(buffer(), beforeOwnStep)) << "a take-back brings the rings and colours back exactly";
        EXPECT_TRUE(sameBytes(onScreen(), shownBeforeOwnStep)) << "and the screen shows what it showed before";
    }
}

TEST_F(SideColours, InSelfPlayThisCopysComputerIsBlue)
{
    seatSelfPlay();
    main.session().startGame(true);
    // The other copy's answer, with this copy's computer waiting.
    opponentSteps(otherCopy, {up, up, up});
    const Field& field = *main.session().field();
    ASSERT_TRUE(processUntil([&] { return field.movesMade() == 3; }));
    EXPECT_EQ(lineColour({11, 15}, 0, -1), o().otherPathPen.colour);
    // This copy's computer takes its turn.
    ASSERT_TRUE(processUntil([&] { return scripted.asked.size() == 1; }));
    opponentSteps(scripted, {right, right, right});
    ASSERT_TRUE(processUntil([&] { return field.movesMade() == 6 && !main.session().awaitingOpponent(); }));
    EXPECT_EQ(lineColour({11, 12}, 1, 0), o().pathPen.colour);
}

} // namespace

namespace {

// The pixels of a colour in the box of a goal's side.
int pixelsOf(FieldRenderer& renderer, bool top, Colour colour)
{
    const Rect box = renderer.goalSideBox(top);
    int count = 0;
    for (std::int32_t y = box.top; y < box.bottom; ++y)
        for (std::int32_t x = box.left; x < box.right; ++x) count += renderer.backBuffer().pixel(x, y) == colour;
    return count;
}

// Each goal shows who attacks it in that side's colour: the user's side the top
// one, on either copy of a partner game, and in self-play this copy's computer
// the bottom one; the name is drawn again with the field at any size.
TEST_F(SideColours, EachGoalShowsItsAttackerInItsColour)
{
    struct Case {
        const char* what;
        std::function<void()> begin;
        Colour top, bottom;
    };
    const Colour own = DrawingObjects::ownColour, other = DrawingObjects::otherColour;
    const Case cases[] = {
        {"against the computer", [this] { main.session().startGame(true); }, own, other},
        {"against a partner",
         [this] {
             seatPartner();
             main.session().startGame(false);
         },
         own, other},
        {"self-play", [this] { seatSelfPlay(); }, other, own},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        clearTheField();
        k.begin();
        main.window().send({msgInitMenu});
        FieldRenderer& r = *main.renderer();
        EXPECT_GT(pixelsOf(r, true, k.top), 0);
        EXPECT_EQ(pixelsOf(r, true, k.bottom), 0);
        EXPECT_GT(pixelsOf(r, false, k.bottom), 0);
        EXPECT_EQ(pixelsOf(r, false, k.top), 0);
        EXPECT_TRUE(keptOverAResize({22 * smallestUsableCell, 30 * smallestUsableCell}));
    }
}

} // namespace
