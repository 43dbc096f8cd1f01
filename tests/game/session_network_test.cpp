#include "game/session.h"
#include "session_test_window.h"

#include <gtest/gtest.h>

namespace {

struct RecordingPartner : PartnerLink {
    std::vector<Answer> sent;
    int ended = 0;
    void send(std::vector<std::uint8_t> bytes) override { sent.emplace_back(bytes.size() - 4, bytes.data() + 4); }
    void endSession() override { ++ended; }
};

struct PartnerGame : SessionFixture, testing::Test {
    RecordingPartner partner;
    PartnerGame()
    {
        session.setPartnerLink(&partner);
        session.networkGame = true;
    }
    // The partner's answer as it arrives, already mirrored into this copy's view.
    void partnerPlays(const std::vector<Direction>& steps)
    {
        Answer answer;
        answer.steps = steps;
        session.postAnswer(answer, false);
    }
};

constexpr Direction up = 1, left = 3, down = 7;

TEST_F(PartnerGame, TheUsersTurnIsSentWholeAfterItsThirdStep)
{
    session.startGame(true);
    click({11, 14});
    click({11, 13});
    EXPECT_TRUE(partner.sent.empty());
    click({11, 12});
    ASSERT_EQ(partner.sent.size(), 1u);
    EXPECT_EQ(partner.sent[0].steps, (std::vector<Direction>{up, up, up}));
    EXPECT_TRUE(session.awaitingOpponent);
    EXPECT_TRUE(session.outgoingAnswer.steps.empty());

    partnerPlays({left, left, left});
    ASSERT_TRUE(window.deliverAnswer(session));
    EXPECT_FALSE(session.awaitingOpponent);
    EXPECT_EQ(ball(), (FieldPoint{8, 12})) << "the partner's steps are replayed, not recorded";
    EXPECT_EQ(partner.sent.size(), 1u);
}

TEST_F(PartnerGame, ATakenBackStepIsNotSent)
{
    session.startGame(true);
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
    session.startGame(true);
    placeBall({11, 1});
    click({11, 0});
    EXPECT_EQ(window.goalQuestions, std::vector<bool>{true});
    EXPECT_FALSE(field().localFirst);
    EXPECT_TRUE(session.awaitingOpponent) << "the partner opens the next game";
}

// The copy that scored waits for the partner's empty reply; a user who answers
// the question before it arrives must not find the reply acting on the new game.
TEST_F(PartnerGame, TheLateReplyToAWinningStepDoesNotLetTheNewGameMoveOutOfTurn)
{
    window.playAgain = true;
    session.startGame(true);
    placeBall({11, 1});
    click({11, 0});
    ASSERT_EQ(partner.sent.size(), 1u);
    ASSERT_TRUE(session.awaitingOpponent);
    ASSERT_FALSE(field().localFirst);

    session.postAnswer(Answer{}, false);     // the reply to the goal
    ASSERT_TRUE(window.deliverAnswer(session));
    EXPECT_TRUE(session.awaitingOpponent) << "the partner still opens the new game";

    partnerPlays({down, down, down});        // the partner's first turn of the new game
    ASSERT_TRUE(window.deliverAnswer(session));
    EXPECT_FALSE(session.awaitingOpponent);
    EXPECT_EQ(ball(), (FieldPoint{11, 18}));
}

// The copy that conceded in the middle of replaying the partner's answer still
// has that answer's end in its queue when its user answers the question.
TEST_F(PartnerGame, TheRestOfTheAnswerThatScoredDoesNotActOnTheNewGame)
{
    window.playAgain = true;
    session.startGame(true);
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
    ASSERT_TRUE(session.awaitingOpponent);

    ASSERT_TRUE(window.deliverAnswer(session));  // the scoring answer's end
    EXPECT_TRUE(session.awaitingOpponent) << "the partner still opens the new game";
}

TEST_F(PartnerGame, ABlockedPartnerGetsTheUsersStepsAndKicksInOneAnswer)
{
    session.startGame(true);
    // Leave the partner no turn from (11, 12): every neighbour of it entered.
    for (Direction d = 0; d < 9; ++d) field().visited[pointIndexOf(11 + dxOf(d), 12 + dyOf(d))] = 1;
    field().visited[pointIndexOf(11, 13)] = 0;
    field().visited[pointIndexOf(11, 12)] = 0;
    click({11, 14});
    click({11, 13});
    click({11, 12});
    EXPECT_TRUE(partner.sent.empty());
    EXPECT_TRUE(session.penaltyPending);
    EXPECT_FALSE(session.awaitingOpponent);
    click({11, 6});
    ASSERT_EQ(partner.sent.size(), 1u);
    EXPECT_EQ(partner.sent[0].steps, (std::vector<Direction>{up, up, up}));
    EXPECT_EQ(partner.sent[0].penalty, (std::vector<Kick>{{up, 6}}));
}

TEST_F(PartnerGame, LosingThePartnerDuringItsMoveMakesTheFieldPlayableAgain)
{
    session.startGame(false);
    ASSERT_TRUE(session.awaitingOpponent);
    session.onPartnerLost();
    EXPECT_FALSE(session.awaitingOpponent || session.networkGame || session.penaltyPending);
    click({11, 14});
    EXPECT_EQ(ball(), (FieldPoint{11, 14}));
    EXPECT_TRUE(partner.sent.empty());
}

} // namespace
