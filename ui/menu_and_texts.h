// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

#include <cstdint>

class Window;

// The texts of the program's message boxes, loaded once at start-up and only
// read afterwards, by any thread.
struct SharedTexts {
    QString youWin, youWinCaption;
    QString youLose, youLoseCaption;
    QString youGoFirst, iGoFirst;
    QString restart;
    QString unableToConnect;
    QString partnerLost;
};
extern SharedTexts sharedTexts;

// Gives the window the main menu and the accelerators; both deliver msgCommand
// with the command id to its procedure. Fills sharedTexts. GUI thread, before any
// worker starts. Called again, it replaces the menu and the accelerators.
void LoadMenuAndTexts(Window& window);

// Enables or disables the menu items of the command; their accelerators are
// the window's to refuse.
void EnableMenuItem(Window& window, std::uint32_t command, bool enabled);
// Checks or unchecks the command's toggle items, as the accelerator changes what
// they show as well.
void CheckMenuItem(Window& window, std::uint32_t command, bool checked);
