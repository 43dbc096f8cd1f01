// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdlib>

// The presentation pauses of the main windows made while it lives, as a player
// sets them with QUILLET_PACE: `none` cuts every pause, so that a test waits for
// the game alone; `asMeant` leaves them as they are meant to be watched.
enum class Pace { asMeant, none };

class PaceForWindows {
public:
    explicit PaceForWindows(Pace pace) : set_(pace == Pace::none)
    {
        if (set_) setenv("QUILLET_PACE", "0", 1);
    }
    ~PaceForWindows()
    {
        if (set_) unsetenv("QUILLET_PACE");
    }
    PaceForWindows(const PaceForWindows&) = delete;
    PaceForWindows& operator=(const PaceForWindows&) = delete;

private:
    bool set_;
};
