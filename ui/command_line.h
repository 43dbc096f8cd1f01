// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The options answered on standard output before any window exists, so that
// they work without a display: the text to print for "--help" or "--version"
// given alone, none for every other command line (which starts the game).
std::optional<std::string> commandLineReply(std::span<const char* const> arguments, std::string_view version);
