#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Once the window loop has ended nobody can answer, so a worker must not wait.
TEST(MessageBoxShutdown, AWorkerWaitingForABoxIsReleasedAndLaterCallsReturnAtOnce)
{
    int waiting = -1;
    std::thread worker([&] { waiting = CenteredMessageBox(nullptr, "lost", std::nullopt, boxIconInformation); });
    closeMessageBoxes();
    worker.join();
    EXPECT_EQ(waiting, boxClosed);

    int later = -1;
    std::thread lateWorker([&] { later = CenteredMessageBox(nullptr, "lost", std::nullopt, boxIconInformation); });
    lateWorker.join();
    EXPECT_EQ(later, boxClosed);
}

} // namespace
