// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line.h"
#include "ui/resources.h"
#include "ui/start_up.h"
#include "ui/translations.h"
#include "ui/window_system_start.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const std::span<const char* const> arguments{argv, static_cast<std::size_t>(argc)};
    if (answeredOnTheCommandLine(arguments)) {
        // A core application holds the translators and needs no display.
        QCoreApplication core(argc, argv);
        const Translations translations(QLocale::system());
        std::fputs(commandLineReply(arguments, QUILLET_VERSION).c_str(), stdout);
        return 0;
    }
    WindowSystemStart windowSystem;
    QApplication app(argc, argv);
    windowSystem.reached();
    const Translations translations(QLocale::system());
    QCoreApplication::setApplicationName(loadText(textTitle));
    QCoreApplication::setApplicationVersion(QUILLET_VERSION);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QUILLET_APP_ID);
    return runGame(selfPlayHooks());
}
