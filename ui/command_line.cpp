// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line.h"

namespace {

// Holds the usage text and chooses the reply to the two options that only print something.
// commandLineReply builds the text and leaves printing to its caller; an empty optional means
// there is nothing to print.
constexpr std::string_view usage =
    "Usage: quillet [-s | -c | --help | --version]\n"
    "Football on paper: three steps a turn, against the computer or a partner.\n"
    "\n"
    "Without an option the game starts against the computer; a partner on another\n"
    "machine is reached from Game > Connect to ..., over TCP port 6881.\n"
    "\n"
    "  -s         self-play server: wait on TCP port 6881 for a copy started with -c;\n"
    "             the two computers then play each other, game after game\n"
    "  -c         self-play client: connect to the copy started with -s on this\n"
    "             machine (127.0.0.1, TCP port 6881)\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Any other command line starts the game as without an option.\n";

} // namespace

std::optional<std::string> commandLineReply(std::span<const char* const> arguments, std::string_view version)
{
    // The first argument is the program's name, so a size of 2 means exactly one option, and
    // arguments[1] exists below. A line such as "-s --help" has three entries and gets no reply.
    if (arguments.size() != 2) return std::nullopt;
    const std::string_view option = arguments[1];
    if (option == "--help") return std::string(usage);
    if (option == "--version") return "quillet " + std::string(version) + "\n";
    return std::nullopt;
}
