#pragma once

// The bench suite (bench/suite.txt), built into the program: positions from
// computer games, one per line, each with the computer to move.
extern const char* const builtinSuite;
