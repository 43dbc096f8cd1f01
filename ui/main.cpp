// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/resources.h"
#include "ui/start_up.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(loadText(textTitle));
    QCoreApplication::setApplicationVersion(QUILLET_VERSION);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QUILLET_APP_ID);
    return runGame(selfPlayHooks());
}
