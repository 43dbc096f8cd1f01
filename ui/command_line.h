// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <span>
#include <string>
#include <string_view>

// The options answered on standard output before any window exists, so that
// they work without a display: "--help" or "--version" given alone. Every other
// command line starts the game.
bool answeredOnTheCommandLine(std::span<const char* const> arguments);
// The text to print for such a command line, in the language of the translations
// installed.
std::string commandLineReply(std::span<const char* const> arguments, std::string_view version);
