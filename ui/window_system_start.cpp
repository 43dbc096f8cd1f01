// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_system_start.h"

#include "ui/resources.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Stands in for Qt's message handler during start-up. The constructor installs watchStart, which
// holds back the platform's messages, keeps the first warning as the reason, and ends the process
// on a fatal message; reached() puts the previous handler back. The state is file-wide because
// Qt's handler is a plain function.
QtMessageHandler passedOn = nullptr;
// The platform plugin's first complaint, which says why no window can be had.
QString firstReason;

void watchStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool platform = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    // Comes before the platform test, whose return would swallow a fatal platform message.
    if (type == QtFatalMsg) {
        const QString reason = firstReason.isEmpty() ? message.section('\n', 0, 0) : firstReason;
        std::fputs(("quillet: " + loadText(textNoWindowSystem).arg(reason) + '\n').toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // _Exit runs no destructors or exit handlers.
        std::_Exit(1);
    }
    if (platform) {
        if (firstReason.isEmpty() && type == QtWarningMsg) firstReason = message.trimmed();
        return;
    }
    if (passedOn) passedOn(type, context, message);
}

} // namespace

WindowSystemStart::WindowSystemStart() : previous_(qInstallMessageHandler(watchStart)) { passedOn = previous_; }

void WindowSystemStart::reached()
{
    // The destructor calls this again, which must not displace a handler installed since.
    if (!watching_) return;
    watching_ = false;
    qInstallMessageHandler(previous_);
}
