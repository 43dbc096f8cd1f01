// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The bench suite (bench/suite.txt), built into the program: positions from
// computer games, one per line, each with the computer to move.
extern const char* const builtinSuite;

// The traps (bench/traps.txt), in the same form: positions of lost games of
// Master against itself in which the loser chose a turn that lost at once.
extern const char* const builtinTraps;
