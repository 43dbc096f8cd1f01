// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QAccessible>

class QWidget;

// What assistive technology is told a plain widget is (Qt tells a QWidget of
// no kind of its own as a filler): a window, a picture, the field. Before the
// widget is first shown.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);
