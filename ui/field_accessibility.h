// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

class Window;

// The main window as a screen reader sees it: a frame whose field is a control
// that takes the keyboard's focus, named "Field" in the user's language. Before
// the window is first shown.
void makeFieldAccessible(Window& window);
// The field's description, told to assistive technology when it changes.
void setFieldDescription(Window& window, const QString& description);
