// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "ui/resources.h"

#include <span>

class Window;

// Makes the key presses in the window that match an entry of the table reach its
// procedure as msgCommand with the entry's command, the same message a menu item
// gives. Installing again replaces the earlier table.
void installAccelerators(Window& window, std::span<const Accelerator> table);
