// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

// Every command number of the program, in one place: each arrives as the low word
// of msgCommand's wParam. The menu and the accelerators name theirs by number, so
// a number, once given, stays.
enum CommandId : std::uint32_t {
    commandNone = 0,  // a menu item that opens a submenu

    // The buttons that end a dialog.
    commandOk = 1,
    commandCancel = 2,

    // The connect dialog posts this to itself when its partner finder has news.
    commandNetworkNews = 9,

    // The menu's and the accelerators'.
    commandAbout = 104,
    commandExit = 105,
    commandPlayWithComputer = 40000,
    commandConnect = 40001,
    commandStrengthBeginner = 40002,
    commandStrengthClassic = 40003,
    commandStrengthStrong = 40004,
    commandStrengthMaster = 40005,
    commandFullScreen = 40006,
    commandHowToPlay = 40007,
    commandUndoTurn = 40008,
    commandRedoTurn = 40009,
    commandHint = 40010,
    commandStrengthGrandmaster = 40011,
    commandShowStepMarks = 40012,
};
