// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/drawing.h"

// The brushes and pens everything on the field is drawn with. The two wide pens
// take the line width of the field's geometry.
struct DrawingObjects {
    explicit DrawingObjects(std::int32_t lineWidth)
        : pathPen{{50, 50, 180}, lineWidth}, erasePen{{245, 255, 235}, lineWidth}
    {
    }

    Brush backgroundBrush{{245, 255, 235}};
    Brush visitedBrush{{50, 50, 180}};
    Brush pointBrush{{185, 195, 175}};
    Brush ballBrush{{242, 53, 115}};
    Brush goalBrush{{180, 180, 0}};
    Brush scoredGoalBrush{{220, 50, 50}};
    Pen gridPen{{195, 205, 185}, 1};
    Pen outlinePen{{0, 0, 0}, 1};
    Pen pathPen;
    Pen erasePen;
};
