// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The bench suite (bench/suite.txt), built into the program: positions from
// computer games, one per line, each with the computer to move.
extern const char* const builtinSuite;
