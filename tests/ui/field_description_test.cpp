// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/field_description.h"

#include "game/field.h"
#include "tests/support/place_ball.h"
#include "ui/translations.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Without a full stop: describeField() adds one after a status that has no closing mark, while
// "You scored!" stays as it is.
const QString myTurn = "Your turn: 3 steps left";

// One position and the text expected for it. The game is started, the moves are played, and then
// the situation sets the status and whatever else differs, the ball's place included.
struct Case {
    const char* what;
    bool userFirst;
    std::vector<Direction> moves;                  // from the kick-off, by the rules
    std::function<void(FieldSituation&, Field&)> situation;
    QString told;
};

// Points count from 0 with y growing downwards, but are told from 1 with rows growing towards the
// goal the user attacks: x 11, y 15 is column 12, row 16, that is x + 1 and 31 - y.
const DrawnMove computerUp{{11, 15}, {11, 14}, 0, Mover::other};
const DrawnMove computerKick{{11, 14}, {11, 20}, 0, Mover::other};

const Case cases[] = {
    {"the kick-off: every way is open", true, {}, [](FieldSituation& s, Field&) { s.status = myTurn; },
     "Your turn: 3 steps left. Ball at column 12, row 16, 15 steps from the goal you attack. "
     "Open: up-left, up, up-right, left, right, down-left, down, down-right."},
    {"beside the left border: the border is entered", true, {},
     [](FieldSituation& s, Field& f) {
         s.status = myTurn;
         placeBall(f, 1, 20);
     },
     "Your turn: 3 steps left. Ball at column 2, row 11, 20 steps from the goal you attack. "
     "Open: up, up-right, right, down, down-right."},
    {"a step into a dead end is not open", false, {0, 6, 8, 5},
     [](FieldSituation& s, Field&) { s.status = "Your turn: 2 steps left"; },
     "Your turn: 2 steps left. Ball at column 12, row 15, 16 steps from the goal you attack. "
     "Open: up-right, right, down-left, down, down-right."},
    {"before the goal mouth: the steps count to its nearest point", true, {},
     [](FieldSituation& s, Field& f) {
         // At x 3, y 2 the goal line is only two rows away, but the mouth lies to the side. A
         // diagonal step covers a row and a column at once, so the six columns to its nearest
         // point decide: 6 steps.
         s.status = myTurn;
         placeBall(f, 3, 2);
     },
     "Your turn: 3 steps left. Ball at column 4, row 29, 6 steps from the goal you attack. "
     "Open: up-left, up, up-right, left, right, down-left, down, down-right."},
    {"the computer's turn told as it is replayed, with no ways offered", false, {1},
     [](FieldSituation& s, Field&) {
         s.status = "The computer moves";
         s.opponentToMove = true;
         // The span only points at the move, which is a constant of this file and so outlives the
         // description.
         s.othersTurn = std::span(&computerUp, 1);
     },
     "The computer moves. Ball at column 12, row 17, 14 steps from the goal you attack. "
     "The computer played: up."},
    {"a partner's kick: the user was blocked", false, {},
     [](FieldSituation& s, Field& f) {
         // Static because othersTurn does not own its moves: a plain local array would be gone
         // before describeField() reads it.
         static const DrawnMove kick[] = {computerUp, computerKick};
         s.status = "Your partner takes a penalty kick";
         s.opponent = OpponentKind::partner;
         s.opponentToMove = s.opponentKicking = true;
         s.othersTurn = kick;
         placeBall(f, 11, 20);
     },
     "Your partner takes a penalty kick. Ball at column 12, row 11, 20 steps from the goal you attack. "
     "You are blocked. Your partner played: up, kick down to column 12, row 11."},
    {"the user's kick, aimed", true, {},
     [](FieldSituation& s, Field& f) {
         s.status = "Penalty kick! Click a point six steps away";
         s.kickDue = true;
         placeBall(f, 11, 3);
         s.aimedAt = FieldPoint{11, 0};
     },
     "Penalty kick! Click a point six steps away. Ball at column 12, row 28, 3 steps from the goal you attack. "
     "The other side is blocked. Kick targets: up, left, right, down-left, down, down-right. "
     "Aimed at column 12, row 31."},
    {"a hint of three steps", true, {},
     [](FieldSituation& s, Field&) {
         s.status = myTurn;
         // The points the ball would pass, told as directions from one to the next: from 11, 15 to
         // 10, 14 is up-left, then up, then up-right to 11, 12.
         s.hint = {{10, 14}, {10, 13}, {11, 12}};
     },
     "Your turn: 3 steps left. Ball at column 12, row 16, 15 steps from the goal you attack. "
     "Open: up-left, up, up-right, left, right, down-left, down, down-right. Hint: up-left, up, up-right."},
    {"a hint of a kick", true, {},
     [](FieldSituation& s, Field&) {
         s.status = "Penalty kick! Click a point six steps away";
         s.kickDue = true;
         // With a kick due the one point is a target, not a step: from 11, 15 to 5, 9 is six to
         // the left and six up, told as column 6, row 22.
         s.hint = {{5, 9}};
     },
     "Penalty kick! Click a point six steps away. Ball at column 12, row 16, 15 steps from the goal you attack. "
     "The other side is blocked. Kick targets: up-left, up, up-right, left, right, down-left, down, down-right. "
     "Hint: kick up-left to column 6, row 22."},
    {"a goal: nothing more is open", true, {},
     [](FieldSituation& s, Field& f) {
         s.status = "You scored!";
         // The ball's place in the goal is all that is set besides the status, and it has to be
         // enough to leave out the open ways.
         placeBall(f, 10, 0);
     },
     "You scored! Ball at column 11, row 31, 0 steps from the goal you attack."},
};

TEST(FieldDescription, TellsThePlaceTheTurnTheWaysOpenAndWhatTheOtherSideDid)
{
    const Translations english{QLocale::c()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Field field;
        field.newGame(c.userFirst);
        // A refused step would leave the ball elsewhere and make the comparison below misleading,
        // so the test stops there.
        for (const Direction d : c.moves) ASSERT_NE(field.step(field.x + dxOf(d), field.y + dyOf(d)), stepRefused);
        FieldSituation s;
        c.situation(s, field);
        // The situation only points to the field, which therefore has to live until the
        // description is made.
        s.field = &field;
        EXPECT_EQ(describeField(s).toStdString(), c.told.toStdString());
    }
}

TEST(FieldDescription, WithoutAGameTellsOnlyTheStatus)
{
    // No field is set, which is how a situation without a game looks; the status with its full
    // stop is all that remains.
    FieldSituation s;
    s.status = "Self-play: waiting for the other copy";
    EXPECT_EQ(describeField(s).toStdString(), "Self-play: waiting for the other copy.");
}

} // namespace
