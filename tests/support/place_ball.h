// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/field.h"

// Keeps the marks of the position and simply puts the ball elsewhere, as if the
// game had started there: the way to set up a position for a rule or a search.
inline void placeBall(Field& field, std::int32_t x, std::int32_t y)
{
    field.visited[pointIndexOf(field.x, field.y)] = 0;
    field.x = x;
    field.y = y;
    field.visited[pointIndexOf(x, y)] = 1;
    field.history.front().x = x;
    field.history.front().y = y;
}
