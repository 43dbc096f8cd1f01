// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/drawing.h"
#include "ui/move_record.h"

#include <algorithm>

// The brushes and pens everything on the field is drawn with. The wide pens take
// the line width of the field's geometry. The own side draws in blue, the other
// side in an orange that reads on the light field and apart from the blue for
// colour-blind eyes as well.
struct DrawingObjects {
    explicit DrawingObjects(std::int32_t lineWidth)
        : pathPen{ownColour, lineWidth}, otherPathPen{otherColour, lineWidth},
          lastTurnPen{otherColour, std::max(1, lineWidth / 2)}, stepMarkPen{ownColour, std::max(1, lineWidth / 2)}
    {
    }
    static constexpr Colour ownColour{50, 50, 180};
    static constexpr Colour otherColour{215, 105, 0};
    // The own colour half gone into the field's: a mark that does not read as a line.
    static constexpr Colour faintOwnColour{150, 155, 210};

    const Pen& pathPenOf(Mover side) const { return side == Mover::own ? pathPen : otherPathPen; }
    const Brush& visitedBrushOf(Mover side) const { return side == Mover::own ? visitedBrush : otherVisitedBrush; }

    Brush backgroundBrush{{245, 255, 235}};
    Brush visitedBrush{ownColour};
    Brush otherVisitedBrush{otherColour};
    Brush pointBrush{{185, 195, 175}};
    Brush ballBrush{{242, 53, 115}};
    Brush goalBrush{{180, 180, 0}};
    Brush scoredGoalBrush{{220, 50, 50}};
    Pen gridPen{{195, 205, 185}, 1};
    Pen outlinePen{{0, 0, 0}, 1};
    Pen pathPen;
    Pen otherPathPen;
    // The rings around the points of the other side's last turn.
    Pen lastTurnPen;
    // The points the ball may step to, and the outline of the one pointed at.
    Pen stepMarkPen;
    Brush stepMarkBrush{faintOwnColour};
};
