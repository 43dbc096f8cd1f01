// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QtGlobal>

// From its making until reached(): where Qt cannot reach a window system (no
// display, or none that answers) the program ends with one line on standard
// error and exit status 1, instead of Qt's lines of advice and its abort. Made
// just before the QApplication, on the main thread.
class WindowSystemStart {
public:
    WindowSystemStart();
    ~WindowSystemStart() { reached(); }
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;
    // The application has its window system: Qt's messages go their usual way.
    void reached();

private:
    QtMessageHandler previous_ = nullptr;
    bool watching_ = true;
};
