// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One copy of the game as the program runs it (its own start-up, window loop and
// end, self-play as its command line asks), with a scripted user: the test binary
// runs itself as such a copy and reads what the copy says on its standard output.
#include <string>
#include <vector>

namespace quillet::testing {

// When the scripted user closes the window, through the window system as the
// window manager's close box does. While a box or the connect dialog is open the
// close is ignored; the user then answers it (Yes, OK, Cancel) and closes again.
enum class CloseMoment {
    never,
    computerSearching,   // the computer is working out its turn
    partnerSearch,       // the connect dialog's search is under way
    replayPause,         // between two steps of the partner's answer on the screen
    lostNotice,          // "Connection to the partner was lost" is open
    firstTurnNotice,     // the box that says who begins is open
    playAgainQuestion,   // after a goal, the question whether to play again is open
    playedOn,            // after a lost partner, the computer has answered twice
};

struct CopyScript {
    bool connects = false;       // opens the connect dialog at once and types partner
    std::string partner;         // empty: only listens
    bool master = false;         // the computer plays at its strongest (a long search)
    bool paced = false;          // the presentation pauses run (otherwise QUILLET_PACE=0 cuts them)
    int pace = 100;              // their length in percent (QUILLET_PACE)
    bool holdRestartQuestion = false;  // after its first partner turn, asks to restart and leaves the box open
    CloseMoment close = CloseMoment::never;
    unsigned seed = 1;
    std::vector<std::string> commandLine;  // the program's own arguments, such as -s
};

// The words that give a copy its script, after the first argument "--copy".
std::vector<std::string> copyArguments(const CopyScript& script);
CopyScript parseCopyArguments(int argc, char** argv);

// Runs the copy to its end; the process's exit code. What the copy says, a line
// each: "box <text>" for every box; "turn <n>" after each of its turns in a
// partner game; "close-ignored <text>" for a close ignored while a box (its text) or
// a dialog (its title) was open; "call-answered" and "call-accepted" once its own call of a
// partner search, and the partner's call of it, have been taken; "holding <text>"
// for a box it leaves open; "closing <ns>" (the
// steady clock) as it closes the window; at the very end, after every static
// object is gone, "lost <n>", "computer <n>" (the computer's answers after a
// connection failed), "threads <n>" (threads beyond the one that runs main) and,
// when it closed the window, "shutdown-ms <ms>" from the close to that moment.
int runScriptedCopy(const CopyScript& script, char* programName);

} // namespace quillet::testing
