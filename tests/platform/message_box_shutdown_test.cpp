// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/message_box.h"
#include "tests/support/box_responder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Once the window loop has ended nobody can answer, so a worker must not wait.
TEST(MessageBoxShutdown, AWorkerWaitingForABoxIsReleasedAndLaterCallsReturnAtOnce)
{
    int waiting = -1;
    std::thread worker([&] { waiting = CenteredMessageBox(nullptr, "lost", std::nullopt, boxIconInformation); });
    // The box is on the screen, so the worker has asked and waits: the loop ends
    // now, and the worker must return before the box is answered.
    bool shown = false;
    setBoxResponder([&](const BoxRequest&) {
        shown = true;
        closeMessageBoxes();
        worker.join();
        return boxAnsweredOk;
    });
    const QDeadlineTimer deadline(std::chrono::seconds(60));
    while (!shown && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    setBoxResponder(nullptr);
    ASSERT_TRUE(shown) << "the worker's box was never shown";
    EXPECT_EQ(waiting, boxClosed);

    int later = -1;
    std::thread lateWorker([&] { later = CenteredMessageBox(nullptr, "lost", std::nullopt, boxIconInformation); });
    lateWorker.join();
    EXPECT_EQ(later, boxClosed);
}

} // namespace
