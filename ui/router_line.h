// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "netgame/port_mapping.h"

#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class Chores;
class QLabel;

// What the connect dialog's line asks of the router: the program's is a
// PortMapping (routerOfThisNetwork); tests give their own.
class RouterForwarding {
public:
    virtual ~RouterForwarding() = default;
    // Another attempt: the lease runs out otherwise.
    virtual void renew() = 0;
};
// Starts asking; report may be called on any thread until the object is gone.
using AskRouter = std::function<std::unique_ptr<RouterForwarding>(PortMapping::Report report)>;

// The program's: a PortMapping, whose end (the forwarding deleted) goes to
// teardowns, which wait for it there, so that the GUI thread never waits for a
// router that does not answer.
AskRouter routerOfThisNetwork(Chores& teardowns);

// The line's words for an outcome.
QString describePortMapping(const PortMappingOutcome& outcome);

// The connect dialog's line of whether the router forwards the game's port to
// this computer, for as long as it lives: it asks at once, renews on a timer of
// its own when the router's lease asks for it, and shows each outcome (changed
// runs after each, for the dialog to fit its size). GUI thread.
class RouterLine {
public:
    RouterLine(QLabel& line, const AskRouter& ask, std::function<void()> changed);
    // The forwarding goes; the line is the owner's to empty.
    ~RouterLine() = default;
    RouterLine(const RouterLine&) = delete;
    RouterLine& operator=(const RouterLine&) = delete;

private:
    struct Report {
        PortMappingOutcome outcome;
        std::chrono::seconds renewIn;
    };
    void showReports();
    void show(const QString& text);

    QLabel& line_;
    const std::function<void()> changed_;
    QTimer renewal_;
    // The worker's reports wait here under the lock, and the timer, started from
    // the worker with nothing of its own, shows them on the GUI thread: the lock
    // orders the two also for tools that cannot see inside Qt's event queue.
    std::mutex reportsMutex_;
    std::deque<Report> reports_;
    QTimer reportsDue_;
    // Goes first, so that no outcome is handed over after the timer.
    std::unique_ptr<RouterForwarding> forwarding_;
};
