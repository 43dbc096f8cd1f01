// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/session.h"
#include "netgame/remote_opponent.h"
#include "session_test_window.h"

#include <gtest/gtest.h>

#include <optional>

#include <functional>

namespace {

struct RecordingPartner : PartnerLink {
    std::vector<Answer> sent;
    int faults = 0;
    void send(const Answer& answer) override { sent.push_back(answer); }
    void partnerFault(const std::string&) override { ++faults; }
};

struct PartnerGame : SessionFixture, testing::Test {
    RecordingPartner partner;
    PartnerOpponent partnerPlayer{partner};
    // The session, made before the partner's player, lets it go first.
    ~PartnerGame() override { session.destroyField(); }
    // As the window does it once the connect dialog has agreed a game.
    void startPartnerGame(bool localFirst)
    {
        partnerPlayer.begin();
        session.seat({&partnerPlayer, nullptr, paceForAPerson, NextGameFirst::alternating});
        session.startGame(localFirst);
    }
    // As the window does it once the partner is gone.
    void partnerLost() { session.seat({&computer, nullptr, paceForAPerson, NextGameFirst::drawn}); }
    bool partnerGame() const { return &session.opponent() == &partnerPlayer; }
    // The partner's answer as it arrives, already mirrored into this copy's view.
    void partnerPlays(const std::vector<Direction>& steps)
    {
        Answer answer;
        answer.steps = steps;
        partnerPlayer.receive(answer);
    }
    void deliverAllPending()
    {
        while (window.pendingTasks() > 0) window.deliverOne(session);
    }
    void userPlays(const std::vector<FieldPoint>& points)
    {
        for (FieldPoint p : points) click(p);
    }
};

constexpr Direction up = 1, left = 3, down = 7;

// The loss of a partner that closed right behind its last answer is told once
// that answer has been replayed, not over it.
TEST_F(PartnerGame, WhatWaitsForTheReplayComesAfterTheAnswersHandedOverBeforeIt)
{
    startPartnerGame(false);
    partnerPlays({left, left, left});
    std::optional<std::size_t> movesWhenRun;
    session.afterReplay([&] { movesWhenRun = window.moves.size(); });
    ASSERT_TRUE(window.deliverAnswer(session));
    while (window.pendingTasks() > 0) ASSERT_TRUE(window.deliverOne(session));
    EXPECT_EQ(movesWhenRun, 3u);
    std::optional<std::size_t> atOnce;
    session.afterReplay([&] { atOnce = window.moves.size(); });
    EXPECT_EQ(atOnce, 3u) << "with nothing to replay it runs at once";
}

// The steps of a turn left unfinished when a game ends are no part of the next.
TEST_F(PartnerGame, EveryGameStartsWithoutCollectedSteps)
{
    startPartnerGame(true);
    click({11, 14});
    session.startGame(true);
    userPlays({{11, 14}, {11, 13}, {11, 12}});
    ASSERT_EQ(partner.sent.size(), 1u);
    EXPECT_EQ(partner.sent[0].steps, (std::vector<Direction>{up, up, up}));
}

TEST_F(PartnerGame, TheUsersTurnIsSentWholeAfterItsThirdStep)
{
    startPartnerGame(true);
    click({11, 14});
    click({11, 13});
    EXPECT_TRUE(partner.sent.empty());
    click({11, 12});
    ASSERT_EQ(partner.sent.size(), 1u);
    EXPECT_EQ(partner.sent[0].steps, (std::vector<Direction>{up, up, up}));
    EXPECT_TRUE(session.awaitingOpponent());

    partnerPlays({left, left, left});
    ASSERT_TRUE(window.deliverAnswer(session));
    EXPECT_FALSE(session.awaitingOpponent());
    EXPECT_EQ(ball(), (FieldPoint{8, 12})) << "the partner's steps are replayed, not recorded";
    EXPECT_EQ(partner.sent.size(), 1u);
}

// What a status line reads: whom the user plays, and the steps left in the turn.
TEST_F(PartnerGame, TheOpponentAndTheStepsTakenFollowThePlay)
{
    EXPECT_TRUE(session.noGameYet());
    startPartnerGame(true);
    EXPECT_EQ(session.opponent().kind(), OpponentKind::partner);
    std::vector<std::uint32_t> taken = {field().stepsTakenInTurn()};
    for (FieldPoint p : {FieldPoint{11, 14}, FieldPoint{11, 13}, FieldPoint{11, 12}}) {
        click(p);
        taken.push_back(field().stepsTakenInTurn());
    }
    EXPECT_EQ(taken, (std::vector<std::uint32_t>{0, 1, 2, 0})) << "the partner's turn begins whole";
    EXPECT_TRUE(session.awaitingOpponent());
    partnerLost();
    EXPECT_EQ(session.opponent().kind(), OpponentKind::computer);
}

TEST_F(PartnerGame, ATakenBackStepIsNotSent)
{
    startPartnerGame(true);
    click({11, 14});
    session.undoLastStep();
    click({12, 14});
    click({12, 13});
    click({12, 12});
    ASSERT_EQ(partner.sent.size(), 1u);
    EXPECT_EQ(partner.sent[0].steps, (std::vector<Direction>{2, up, up}));
}

TEST_F(PartnerGame, TheFirstSideAlternatesFromGameToGame)
{
    window.playAgain = true;
    startPartnerGame(true);
    placeBall({11, 1});
    click({11, 0});
    EXPECT_EQ(window.goalQuestions, std::vector<bool>{true});
    EXPECT_FALSE(field().localFirst);
    EXPECT_TRUE(session.awaitingOpponent()) << "the partner opens the next game";
}

// The copy that scored waits for the partner's empty reply; a user who answers
// the question before it arrives must not find the reply acting on the new game.
TEST_F(PartnerGame, TheLateReplyToAWinningStepDoesNotLetTheNewGameMoveOutOfTurn)
{
    window.playAgain = true;
    startPartnerGame(true);
    placeBall({11, 1});
    click({11, 0});
    ASSERT_EQ(partner.sent.size(), 1u);
    ASSERT_TRUE(session.awaitingOpponent());
    ASSERT_FALSE(field().localFirst);

    partnerPlayer.receive(Answer{});         // the reply to the goal
    deliverAllPending();
    EXPECT_TRUE(session.awaitingOpponent()) << "the partner still opens the new game";

    partnerPlays({down, down, down});        // the partner's first turn of the new game
    ASSERT_TRUE(window.deliverAnswer(session));
    EXPECT_FALSE(session.awaitingOpponent());
    EXPECT_EQ(ball(), (FieldPoint{11, 18}));
}

// The copy that conceded in the middle of replaying the partner's answer still
// has that answer's end in its queue when its user answers the question.
TEST_F(PartnerGame, TheRestOfTheAnswerThatScoredDoesNotActOnTheNewGame)
{
    window.playAgain = true;
    startPartnerGame(true);
    click({11, 14});
    click({11, 13});
    click({11, 12});
    placeBall({11, 29});
    partnerPlays({down});
    ASSERT_TRUE(window.deliverOne(session));  // the goal; the question is answered at once
    EXPECT_EQ(window.goalQuestions, std::vector<bool>{false});
    EXPECT_EQ(partner.sent.size(), 2u) << "the empty reply to the goal";
    EXPECT_TRUE(partner.sent[1].steps.empty());
    ASSERT_FALSE(field().localFirst);
    ASSERT_TRUE(session.awaitingOpponent());

    deliverAllPending();  // the scoring answer's end
    EXPECT_TRUE(session.awaitingOpponent()) << "the partner still opens the new game";
}

TEST_F(PartnerGame, ABlockedPartnerGetsTheUsersStepsAndKicksInOneAnswer)
{
    startPartnerGame(true);
    // Leave the partner no turn from (11, 12): every neighbour of it entered.
    for (Direction d = 0; d < 9; ++d) field().visited[pointIndexOf(11 + dxOf(d), 12 + dyOf(d))] = 1;
    field().visited[pointIndexOf(11, 13)] = 0;
    field().visited[pointIndexOf(11, 12)] = 0;
    click({11, 14});
    click({11, 13});
    click({11, 12});
    deliverAllPending();  // the partner's block, answered here
    EXPECT_TRUE(partner.sent.empty());
    EXPECT_TRUE(session.penaltyPending());
    EXPECT_FALSE(session.awaitingOpponent());
    click({11, 6});
    ASSERT_EQ(partner.sent.size(), 1u);
    EXPECT_EQ(partner.sent[0].steps, (std::vector<Direction>{up, up, up}));
    EXPECT_EQ(partner.sent[0].penalty, (std::vector<Kick>{{up, 6}}));
}

// The partner may answer its own question first and open the next game while
// this copy's question, its reveal of the new field or its "I go first" notice
// is still under way.
TEST_F(PartnerGame, ThePartnersFirstTurnOfTheNextGameIsKeptWhileTheQuestionTheRevealOrTheNoticeIsOpen)
{
    enum class Moment { question, reveal, notice };
    for (const Moment moment : {Moment::question, Moment::reveal, Moment::notice}) {
        SCOPED_TRACE(moment == Moment::question ? "during the question"
                     : moment == Moment::reveal ? "during the reveal"
                                                : "during the notice");
        window.playAgain = true;
        startPartnerGame(true);
        userPlays({{11, 14}, {11, 13}, {11, 12}});
        placeBall({11, 29});
        partnerPlays({down});  // scores
        const auto partnerOpensTheNextGame = [this] {
            deliverAllPending();  // the end of the scoring answer
            partnerPlays({down, down, down});
            deliverAllPending();
        };
        if (moment == Moment::notice) window.whileAsking = [&] { window.whileAsking = partnerOpensTheNextGame; };
        else if (moment == Moment::reveal) window.whileRevealing = partnerOpensTheNextGame;
        else window.whileAsking = partnerOpensTheNextGame;
        ASSERT_TRUE(window.deliverOne(session));  // the goal, its question and the next game
        deliverAllPending();
        EXPECT_EQ(partner.faults, 0);
        EXPECT_FALSE(field().localFirst);
        EXPECT_EQ(ball(), (FieldPoint{11, 18})) << "the partner's first turn is replayed on the new game";
        EXPECT_FALSE(session.awaitingOpponent()) << "the user answers it";
        partnerLost();
    }
}

// After a goal one answer end of the old game is still due; a partner game that
// ends before it arrives must not leave the computer's answers to be dropped.
TEST_F(PartnerGame, AnAnswerEndStillDueFromAPartnerGameNeverSwallowsTheComputersAnswer)
{
    struct Case {
        const char* name;
        std::function<void(GameSession&)> endPartnerGame;
    };
    const Case cases[] = {
        {"partner lost", [this](GameSession&) { partnerLost(); }},
        {"restart against the computer",
         [this](GameSession& s) { s.changeSitting({&computer, nullptr, paceForAPerson, NextGameFirst::drawn}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.playAgain = true;
        startPartnerGame(false);
        partnerPlays({down, down, down});
        ASSERT_TRUE(window.deliverAnswer(session));
        placeBall({11, 1});
        click({11, 0});  // a goal; the question is answered before the partner's reply
        ASSERT_FALSE(session.awaitingOpponent()) << "the user opens the next game";
        c.endPartnerGame(session);
        ASSERT_FALSE(partnerGame());
        if (!session.awaitingOpponent()) userPlays({{11, 14}, {11, 13}, {11, 12}});
        ASSERT_TRUE(session.awaitingOpponent());
        ASSERT_TRUE(window.deliverAnswer(session));
        EXPECT_FALSE(session.awaitingOpponent()) << "the computer's answer was replayed";
    }
}

TEST_F(PartnerGame, APartnerLostDuringItsTurnLeavesTheUserAWholeTurnOfThreeSteps)
{
    for (std::size_t replayed = 0; replayed < 3; ++replayed) {
        SCOPED_TRACE(testing::Message() << replayed << " of the partner's steps replayed");
        startPartnerGame(true);
        userPlays({{11, 14}, {11, 13}, {11, 12}});
        partnerPlays({left, left, left});
        for (std::size_t i = 0; i < replayed; ++i) ASSERT_TRUE(window.deliverOne(session));
        partnerLost();
        const std::int32_t x = ball().x;
        userPlays({{x, 11}, {x, 10}});
        EXPECT_FALSE(session.awaitingOpponent());
        click({x, 9});
        ASSERT_TRUE(session.awaitingOpponent()) << "the third step hands over to the computer";
        ASSERT_TRUE(window.deliverAnswer(session));
    }
}

TEST_F(PartnerGame, AGameThatHasEndedTakesNoMoreMoves)
{
    startPartnerGame(true);
    placeBall({11, 1});
    click({11, 0});
    ASSERT_EQ(window.goalQuestions.size(), 1u);
    const std::size_t drawn = window.moves.size();
    click({10, 0});                           // along the goal mouth
    EXPECT_EQ(window.moves.size(), drawn);
    EXPECT_EQ(partner.sent.size(), 1u) << "one reply to the goal only";
    EXPECT_EQ(window.goalQuestions.size(), 1u) << "one question only";

    partnerPlays({up});  // a reply to the goal with a move in it
    deliverAllPending();
    EXPECT_EQ(partner.faults, 1);
}

TEST_F(PartnerGame, AnAnswerTheRulesRefuseEndsThePartnerGameBeforeAnyOfItIsReplayed)
{
    struct Case {
        const char* name;
        bool partnerOpens;
        std::vector<Direction> steps;
    };
    const Case cases[] = {
        {"one step", true, {left}},
        {"two steps", true, {left, left}},
        {"four steps", true, {left, left, left, left}},
        {"out of turn", false, {left, left, left}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        partner.faults = 0;
        startPartnerGame(!c.partnerOpens);
        const FieldPoint before = ball();
        const std::size_t pausesBefore = window.pauses().size();
        partnerPlays(c.steps);
        partnerPlays({left, left, left});  // nothing after the refused answer is replayed either
        deliverAllPending();
        EXPECT_EQ(partner.faults, 1);
        EXPECT_EQ(ball(), before);
        EXPECT_EQ(window.pauses().size(), pausesBefore) << "nothing of it is even paced";
        partnerLost();
    }
}

TEST_F(PartnerGame, LosingThePartnerDuringItsMoveMakesTheFieldPlayableAgain)
{
    startPartnerGame(false);
    ASSERT_TRUE(session.awaitingOpponent());
    partnerLost();
    EXPECT_FALSE(session.awaitingOpponent() || partnerGame() || session.penaltyPending());
    click({11, 14});
    EXPECT_EQ(ball(), (FieldPoint{11, 14}));
    EXPECT_TRUE(partner.sent.empty());
}

} // namespace
