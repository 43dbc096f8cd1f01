// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <vector>

class Field;

// Row indices of every turn pattern that is legal from the ball, in table order.
// Only reads the Field.
std::vector<std::int32_t> listLegalTurns(const Field& field);
