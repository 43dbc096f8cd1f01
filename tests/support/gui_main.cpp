// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every test that needs a QApplication: the offscreen platform, so
// that no display is needed, and no message box ever waits for a person.
#include "platform/message_box.h"
#include "tests/support/box_responder.h"

#include <QApplication>
#include <gtest/gtest.h>

#if defined(__SANITIZE_THREAD__)
// Qt is not built with the thread sanitizer, and its painting hands work to a
// pool of threads of its own whose memory traffic the sanitizer cannot follow.
// Only the calls made from our own code are watched.
extern "C" const char* __tsan_default_options() { return "ignore_noninstrumented_modules=1"; }
#endif

namespace {

// A box that a test did not expect fails that test and is answered with No.
int unexpectedBox(const BoxRequest& request)
{
    ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
    return boxAnsweredNo;
}

class ResetResponder : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { setBoxResponder(unexpectedBox); }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetResponder);
    return RUN_ALL_TESTS();
}
