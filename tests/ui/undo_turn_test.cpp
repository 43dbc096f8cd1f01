// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_fixture.h"

#include "tests/support/field_snapshot.h"
#include "tests/support/random_user.h"

#include <QAction>
#include <QMenuBar>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Whole games against the computer, seeded on both sides, with every turn
// taken back and played again.
struct UndoTurn : MainWindowTest {
    // The fixed seed makes the user's picks repeatable. Changing it changes the games, and some
    // tests below need games in which no goal or kick comes too early.
    RandomUser user{20261219};
    // The yes/no questions asked so far. Anything in it means that the game has ended, which stops
    // the loops below until newGame clears it.
    std::vector<QString> goals;

    UndoTurn() : MainWindowTest(Pace::none)
    {
        // Set before a test body starts a game; the 1 replaces a value already in the environment.
        setenv("QUILLET_SEED", "4711", 1);
        setBoxResponder([this](const BoxRequest& r) {
            // Only yes/no boxes count as the end of a game; others are acknowledged without being
            // recorded.
            if (!(r.flags & boxYesNo)) return boxAnsweredOk;
            goals.push_back(r.text);
            return boxAnsweredYes;
        });
    }
    // The environment belongs to the whole process, so later tests would otherwise inherit the
    // seed.
    ~UndoTurn() override { unsetenv("QUILLET_SEED"); }

    // Needs a game in progress, as the pointer is dereferenced. The reference follows the game as
    // it is played; to compare positions take a snapshot().
    const Field& field() { return *main.session().field(); }
    FieldSnapshot snapshot() { return FieldSnapshot(field()); }
    // Goes straight to the window's procedure and so does not depend on whether the menu item is
    // enabled.
    void command(CommandId id) { main.window().send({msgCommand, id, 0}); }
    bool waitForTheUser()
    {
        return processUntil([this] { return !goals.empty() || main.session().personToMove(); });
    }
    // The user's whole turn, and the computer's answer to it; false when the
    // game has ended.
    bool playATurn()
    {
        // One turn takes several clicks, so whose move it is and whether a kick is due are asked
        // again before each one.
        while (main.session().personToMove() && goals.empty()) {
            const FieldPoint p = user.next(field(), main.session().penaltyPending());
            send(msgLeftButtonDown, p);
        }
        // The wait must come first: a goal in the computer's answer is recorded only while
        // waiting.
        return waitForTheUser() && goals.empty();
    }
    bool menuItemEnabled(CommandId id)
    {
        // The window handles this message before the state is read, so the answer reflects the
        // present position.
        main.window().send({msgInitMenu});
        for (QAction* action : main.window().frameWidget()->findChildren<QAction*>())
            if (!action->menu() && action->data().toUInt() == id) return action->isEnabled();
        // A missing item is reported as a failure, or callers that expect a disabled item would
        // take the false for success.
        ADD_FAILURE() << "no menu item for " << id;
        return false;
    }
    // Plays the game on, turn by turn, each taken back and played again at
    // once, field and picture, until a goal or `turns` turns; the start of every
    // turn played.
    std::vector<std::pair<FieldSnapshot, bool>> playUndoingEveryTurn(int turns)
    {
        // Entry k of both lists is the position before turn k, so three turns without a goal leave
        // four entries. The flag tells whether a kick was due there. A turn that ends in a goal
        // adds none.
        std::vector<std::pair<FieldSnapshot, bool>> starts{{snapshot(), main.session().penaltyPending()}};
        std::vector<QImage> pictures{onScreen()};
        for (int turn = 0; turn < turns && playATurn(); ++turn) {
            const FieldSnapshot before = snapshot();
            const QImage pictureBefore = onScreen();
            const bool kickDue = main.session().penaltyPending();
            // The last entries still describe the start of the turn just played; they are extended
            // only after the redo has been checked.
            command(commandUndoTurn);
            EXPECT_TRUE(snapshot() == starts.back().first) << "turn " << turn << ": back where the user began it";
            EXPECT_TRUE(sameBytes(onScreen(), pictures.back())) << "turn " << turn << ": drawn as it was then";
            EXPECT_EQ(main.session().penaltyPending(), starts.back().second) << "turn " << turn;
            EXPECT_FALSE(main.session().awaitingOpponent());
            command(commandRedoTurn);
            EXPECT_TRUE(snapshot() == before) << "turn " << turn << ": played again as it was";
            EXPECT_TRUE(sameBytes(onScreen(), pictureBefore)) << "turn " << turn << ": drawn again as it was";
            EXPECT_EQ(main.session().penaltyPending(), kickDue) << "turn " << turn;
            starts.emplace_back(before, kickDue);
            pictures.push_back(pictureBefore);
        }
        return starts;
    }
    // Both items disabled, and their commands, from the keys, change nothing.
    void expectNotOffered()
    {
        const FieldSnapshot position = snapshot();
        EXPECT_FALSE(menuItemEnabled(commandUndoTurn));
        EXPECT_FALSE(menuItemEnabled(commandRedoTurn));
        command(commandUndoTurn);
        command(commandRedoTurn);
        EXPECT_TRUE(snapshot() == position);
    }
    void newGame(bool userFirst)
    {
        // Must be empty before the wait, which would otherwise return at once on the previous
        // game's question.
        goals.clear();
        clearTheField();
        main.session().startGame(userFirst);
        // When the computer begins, this waits for its first turn, so the user's first position
        // already includes it.
        ASSERT_TRUE(waitForTheUser());
    }
};

TEST_F(UndoTurn, EveryTurnOfWholeSeededGamesTakenBackAndPlayedAgainExactly)
{
    for (const bool userFirst : {true, false}) {
        newGame(userFirst);
        // The 1000 is only a limit; the game is expected to end with a goal well before it, which
        // the next check confirms.
        const auto starts = playUndoingEveryTurn(1000);
        EXPECT_EQ(goals.size(), 1u) << "the game was played to its end";
        EXPECT_GE(starts.size(), 3u);
    }
}

TEST_F(UndoTurn, BackToTheFirstTurnAndForwardAgainUntilANewMove)
{
    newGame(true);
    const auto starts = playUndoingEveryTurn(3);
    ASSERT_TRUE(goals.empty()) << "a goal came before the turns ran out; choose other seeds";
    // With four entries k runs 2, 1, 0: the last entry is the position already on the field, so
    // three undos reach the first.
    for (std::size_t k = starts.size() - 1; k-- > 0;) {
        command(commandUndoTurn);
        ASSERT_TRUE(snapshot() == starts[k].first) << "undone back to turn " << k;
        EXPECT_EQ(main.session().penaltyPending(), starts[k].second) << "turn " << k;
    }
    command(commandUndoTurn);
    EXPECT_TRUE(snapshot() == starts.front().first) << "nothing before the game's first turn of the user";
    EXPECT_FALSE(menuItemEnabled(commandUndoTurn));
    EXPECT_TRUE(menuItemEnabled(commandRedoTurn));
    for (std::size_t k = 1; k < starts.size(); ++k) {
        command(commandRedoTurn);
        ASSERT_TRUE(snapshot() == starts[k].first) << "redone up to turn " << k;
    }
    EXPECT_FALSE(menuItemEnabled(commandRedoTurn));
    command(commandRedoTurn);
    EXPECT_TRUE(snapshot() == starts.back().first) << "nothing after the last turn played";

    // A move after an undo is a new future: nothing is left to redo.
    command(commandUndoTurn);
    ASSERT_FALSE(main.session().penaltyPending()) << "choose other seeds";
    send(msgLeftButtonDown, user.next(field(), false));
    const FieldSnapshot moved = snapshot();
    // One step must leave the turn unfinished, so that the redo is tried in the middle of the
    // user's turn.
    ASSERT_FALSE(main.session().awaitingOpponent());
    command(commandRedoTurn);
    EXPECT_TRUE(snapshot() == moved);
    // The right click takes the single step back, to the position after the undo. The redo must
    // still do nothing there, even though the field looks the same as when it was available.
    send(msgRightButtonDown, ball());
    command(commandRedoTurn);
    EXPECT_TRUE(snapshot() == starts[starts.size() - 2].first) << "the redo was dropped";
}

// Undo while the computer searches its answer stops the search, and nothing of
// it arrives afterwards; there is nothing to redo.
TEST_F(UndoTurn, UndoDuringTheSearchStopsItFirst)
{
    main.window().send({msgCommand, commandStrengthMaster, 0});
    main.session().startGame(true);
    const FieldSnapshot start = snapshot();
    for (const FieldPoint p : {FieldPoint{11, 14}, {12, 13}, {12, 12}}) send(msgLeftButtonDown, p);
    ASSERT_TRUE(main.session().awaitingOpponent());
    // Without a running search the rest would prove nothing, so the test stops here.
    ASSERT_TRUE(main.computerPlayer().thinking()) << "the search runs";
    EXPECT_TRUE(menuItemEnabled(commandUndoTurn));
    EXPECT_FALSE(menuItemEnabled(commandRedoTurn));
    command(commandUndoTurn);
    EXPECT_FALSE(main.computerPlayer().thinking()) << "the search has ended";
    // False means there was nothing left to stop: the undo itself had done it.
    EXPECT_FALSE(main.computerPlayer().stop()) << "the search has been stopped already";
    EXPECT_FALSE(main.session().awaitingOpponent());
    EXPECT_TRUE(snapshot() == start);
    // Lets events already queued be delivered, so a late result of the search would show in the
    // next comparison.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(snapshot() == start) << "nothing of the stopped search is replayed";
    command(commandRedoTurn);
    EXPECT_TRUE(snapshot() == start);
    send(msgLeftButtonDown, {11, 14});
    EXPECT_EQ(ball(), (FieldPoint{11, 14})) << "the user plays on";
}

TEST_F(UndoTurn, NotOfferedInSelfPlay)
{
    main.session().startGame(true);
    ASSERT_TRUE(playATurn());
    ASSERT_TRUE(playATurn());
    // One undo after two turns leaves something both to undo and to redo. Only then do the
    // disabled items in self-play show that the mode withholds them.
    command(commandUndoTurn);
    ASSERT_TRUE(menuItemEnabled(commandUndoTurn));
    ASSERT_TRUE(menuItemEnabled(commandRedoTurn));

    // Self-play keeps the position and the turns kept so far.
    seatSelfPlay();  // for the rest of the run: last
    expectNotOffered();
}

TEST_F(UndoTurn, NotOfferedInAPartnerGame)
{
    main.session().startGame(true);
    ASSERT_TRUE(playATurn());
    seatPartner();
    main.session().startGame(true);
    // One step in the partner game, so an undo that worked would visibly change the position.
    send(msgLeftButtonDown, user.next(field(), false));
    expectNotOffered();
}

} // namespace
