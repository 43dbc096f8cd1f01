// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/messages.h"

class Dialog;
class Window;

// Centres the dialog over its owner when it opens and ends it with the id of
// Close (commandOk) or of Escape and the close box (commandCancel).
bool AboutDialogProc(Dialog& dialog, const Message& message);

// Shows the About dialog over the owner until it is closed; returns the command
// that closed it.
int RunAboutDialog(Window& owner);
