// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line.h"

#include "ui/resources.h"

// Recognises a command line of exactly one option after the program's name and makes its reply;
// the reply reads the second argument unchecked, so the test has to come first.
bool answeredOnTheCommandLine(std::span<const char* const> arguments)
{
    if (arguments.size() != 2) return false;
    const std::string_view option = arguments[1];
    return option == "--help" || option == "--version";
}

std::string commandLineReply(std::span<const char* const> arguments, std::string_view version)
{
    if (std::string_view(arguments[1]) == "--help") return loadText(textCommandLineHelp).toStdString();
    return "quillet " + std::string(version) + "\n";
}
