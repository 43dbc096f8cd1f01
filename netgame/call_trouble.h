// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "netgame/partner_search.h"

#include <exception>

// The cause of a search that could not start: the partner's name did not resolve,
// or another program holds the game port here.
CallTrouble callTroubleOfStart(const std::exception& failure);
// The cause of one failed call of the partner, from the system's error.
CallTrouble callTroubleOfAttempt(int error);
