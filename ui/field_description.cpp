// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/field_description.h"

#include "game/field.h"
#include "ui/resources.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

// By direction code, 0..8; the middle one is no direction.
constexpr TextId directionTexts[] = {textDirectionUpLeft, textDirectionUp,       textDirectionUpRight,
                                     textDirectionLeft,   textDirectionUp,       textDirectionRight,
                                     textDirectionDownLeft, textDirectionDown, textDirectionDownRight};

QString directionName(Direction d) { return loadText(directionTexts[d]); }

QString directionName(FieldPoint from, FieldPoint to) { return directionName(directionOf(to.x - from.x, to.y - from.y)); }

// Columns count from the left, rows from the user's own goal line at the bottom.
std::int32_t columnOf(FieldPoint p) { return p.x + 1; }
std::int32_t rowOf(FieldPoint p) { return fieldRows - p.y; }

// The king's distance to the nearest point of the top goal mouth.
std::int32_t stepsToTopGoal(FieldPoint p)
{
    const std::int32_t aside = p.x < goalLeftX ? goalLeftX - p.x : p.x > goalRightX ? p.x - goalRightX : 0;
    return std::max(aside, p.y - topGoalY);
}

QString kickTo(FieldPoint from, FieldPoint to)
{
    return loadText(textFieldKickTo).arg(directionName(from, to)).arg(columnOf(to)).arg(rowOf(to));
}

QString ballSentence(FieldPoint ball)
{
    return loadText(textFieldBall, stepsToTopGoal(ball)).arg(columnOf(ball)).arg(rowOf(ball));
}

// Whether the turn can be played to its end (or to a goal) from here; the
// position is left as it was found.
bool finishable(Field& position, std::int32_t stepsLeft)
{
    if (stepsLeft == 0 || position.ballInGoal()) return true;
    for (Direction d = 0; d <= 8; ++d) {
        const std::int32_t tx = position.x + dxOf(d), ty = position.y + dyOf(d);
        if (d == noMove || !position.canStep(tx, ty)) continue;
        position.step(tx, ty);
        const bool finished = finishable(position, stepsLeft - 1);
        position.undo(false);
        if (finished) return true;
    }
    return false;
}

bool kickPossible(const Field& field, Direction d)
{
    for (std::int32_t length = 1; length <= longestKick; ++length)
        if (field.isPenaltyTarget(field.x + length * dxOf(d), field.y + length * dyOf(d))) return true;
    return false;
}

// A step is open when the turn can still be played to its end after it: a way
// into a dead end is no way for a player who cannot see it.
QString openDirections(const Field& field, bool kick)
{
    Field position;
    position.copyPositionFrom(field);
    const auto stepsLeft = static_cast<std::int32_t>(stepsPerTurn - field.stepsTakenInTurn());
    QStringList open;
    for (Direction d = 0; d <= 8; ++d) {
        if (d == noMove) continue;
        bool possible = false;
        if (kick) {
            possible = kickPossible(field, d);
        } else if (position.canStep(field.x + dxOf(d), field.y + dyOf(d))) {
            position.step(field.x + dxOf(d), field.y + dyOf(d));
            possible = finishable(position, stepsLeft - 1);
            position.undo(false);
        }
        if (possible) open << directionName(d);
    }
    if (open.isEmpty()) return loadText(textFieldNoStepOpen);
    return loadText(kick ? textFieldKickTargets : textFieldOpen).arg(open.join(QStringLiteral(", ")));
}

QString othersMoves(const FieldSituation& s)
{
    QStringList moves;
    for (const DrawnMove& move : s.othersTurn)
        moves << (cellsOf(move) > 1 ? kickTo(move.from, move.to) : directionName(move.from, move.to));
    const TextId played = s.opponent == OpponentKind::computer ? textFieldComputerPlayed : textFieldPartnerPlayed;
    return loadText(played).arg(moves.join(QStringLiteral(", ")));
}

QString hintMoves(const FieldSituation& s, FieldPoint ball)
{
    if (s.kickDue) return loadText(textFieldHint).arg(kickTo(ball, s.hint.front()));
    QStringList steps;
    FieldPoint from = ball;
    for (const FieldPoint& to : s.hint) {
        steps << directionName(from, to);
        from = to;
    }
    return loadText(textFieldHint).arg(steps.join(QStringLiteral(", ")));
}

} // namespace

QString describeField(const FieldSituation& s)
{
    QStringList parts;
    if (!s.status.isEmpty()) parts << s.status + (s.status.back().isPunct() ? "" : ".");
    if (s.field == nullptr) return parts.join(' ');
    const FieldPoint ball{s.field->x, s.field->y};
    parts << ballSentence(ball);
    const bool gameOver = s.field->ballInGoal();
    if (s.opponentKicking) parts << loadText(textFieldOwnBlocked);
    if (!s.othersTurn.empty()) parts << othersMoves(s);
    if (!s.opponentToMove && !gameOver) {
        if (s.kickDue) parts << loadText(textFieldOtherBlocked);
        parts << openDirections(*s.field, s.kickDue);
        if (s.kickDue && s.aimedAt)
            parts << loadText(textFieldAimedAt).arg(columnOf(*s.aimedAt)).arg(rowOf(*s.aimedAt));
        if (!s.hint.empty()) parts << hintMoves(s, ball);
    }
    return parts.join(' ');
}
