// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line.h"
#include "ui/resources.h"
#include "ui/start_up.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (const auto reply = commandLineReply({argv, static_cast<std::size_t>(argc)}, QUILLET_VERSION)) {
        std::fputs(reply->c_str(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(loadText(textTitle));
    QCoreApplication::setApplicationVersion(QUILLET_VERSION);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QUILLET_APP_ID);
    return runGame(selfPlayHooks());
}
