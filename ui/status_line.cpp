// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/status_line.h"

#include "game/direction.h"
#include "ui/resources.h"

namespace {

// Turns a PlayState into the status line's two texts: describeStatus pairs message, what is going
// on, with detail, the level and the score. message tests the state in order of precedence and the
// first condition that holds gives the text, so moving a test changes what the user reads. Nothing
// is kept between calls.
QString levelName(Strength strength)
{
    switch (strength) {
    case Strength::Beginner: return loadText(textLevelBeginner);
    case Strength::Classic: return loadText(textLevelClassic);
    case Strength::Strong: return loadText(textLevelStrong);
    case Strength::Master: return loadText(textLevelMaster);
    case Strength::Grandmaster: return loadText(textLevelGrandmaster);
    }
    // A strength without a case above ends here with an empty name.
    return {};
}

QString selfPlayMessage(const PlayState& s)
{
    if (!s.gameLaidOut) return loadText(textStatusSelfPlayWaiting);
    // This copy's computer attacks the bottom goal.
    if (s.goalAtTop) return loadText(*s.goalAtTop ? textStatusSelfPlayOtherGoal : textStatusSelfPlayOwnGoal);
    // No goal yet, so somebody is to move. In self-play opponentToMove stands for this copy's
    // computer, hence the own move when it is true.
    return loadText(s.opponentToMove ? textStatusSelfPlayOwnMove : textStatusSelfPlayOtherMove);
}

QString opponentsTurn(const PlayState& s)
{
    if (s.opponent == OpponentKind::computer) {
        // Tested before computerThinking: a computer still thinking about its penalty kick is told
        // as kicking.
        if (s.opponentKicking) return loadText(textStatusComputerKicks);
        return loadText(s.computerThinking ? textStatusComputerThinking : textStatusComputerMoves);
    }
    if (s.opponentKicking) return loadText(textStatusPartnerKicks);
    if (s.partnerName.isEmpty()) return loadText(textStatusPartnersTurn);
    return loadText(textStatusPartnersTurnNamed).arg(s.partnerName);
}

QString refusal(RefusedStep why)
{
    switch (why) {
    case RefusedStep::notNextToBall: return loadText(textRefusedNotNextToBall);
    case RefusedStep::alreadyEntered: return loadText(textRefusedAlreadyEntered);
    case RefusedStep::onBorder: return loadText(textRefusedOnBorder);
    case RefusedStep::crossesDiagonal: return loadText(textRefusedCrossesDiagonal);
    case RefusedStep::notYourTurn: return loadText(textRefusedNotYourTurn);
    case RefusedStep::computerThinking: return loadText(textRefusedComputerThinking);
    }
    return {};
}

QString message(const PlayState& s)
{
    // Goes before everything else, so a refusal shows in self-play and after a goal too; the usual
    // text returns once refused is empty.
    if (s.refused) return refusal(*s.refused);
    if (s.opponent == OpponentKind::otherCopy) return selfPlayMessage(s);
    // Start-up lays a game out as soon as the field is shown: until then there is
    // nothing to tell.
    if (!s.gameLaidOut) return {};
    // The optional says whether the game has ended, its value in which goal: true is the top one,
    // where the user scores. The turn flags below count only while it is empty.
    if (s.goalAtTop) {
        if (*s.goalAtTop) return loadText(textStatusYouScored);
        return loadText(s.opponent == OpponentKind::computer ? textStatusComputerScored : textStatusPartnerScored);
    }
    if (s.opponentToMove) return opponentsTurn(s);
    if (s.kickDue) return loadText(textStatusYourKick);
    if (s.deadEnd) return loadText(textStatusDeadEnd);
    // Runs from stepsPerTurn down to 1 and is never 0: were a turn 3 steps, 0 taken would leave 3,
    // 2 would leave 1, and 3 would leave 3 again.
    const std::uint32_t left = stepsPerTurn - s.stepsTaken % stepsPerTurn;
    return loadText(textStatusStepsLeft, static_cast<int>(left));
}

QString detail(const PlayState& s)
{
    const Tally& t = s.tally;
    switch (s.opponent) {
    case OpponentKind::computer:
        return loadText(textStatusLevel).arg(levelName(s.strength)) + "    " +
               loadText(textStatusScore).arg(t.own).arg(t.other).arg(loadText(textComputer));
    case OpponentKind::partner:
        // The name is filled in last, since arg replaces the lowest marker left: a partner called
        // "%1" would otherwise have a score written into the name.
        return loadText(textStatusScore)
            .arg(t.own)
            .arg(t.other)
            .arg(s.partnerName.isEmpty() ? loadText(textPartner) : s.partnerName);
    case OpponentKind::otherCopy: return loadText(textStatusSelfPlayScore).arg(t.own).arg(t.other);
    }
    return {};
}

} // namespace

StatusText describeStatus(const PlayState& state) { return {message(state), detail(state)}; }
