// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/messages.h"

class Dialog;
class Window;

// The rules and the controls beside a picture of the field, centred over the
// owner; it closes as the About dialog does.
bool HowToPlayDialogProc(Dialog& dialog, const Message& message);
int RunHowToPlayDialog(Window& owner);
