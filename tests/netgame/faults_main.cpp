// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fault tests' binary is each copy of the game they start, too: run with
// --copy it is one copy with a scripted user (support/scripted_copy.h); run
// otherwise it runs the tests.
#include "tests/netgame/support/copy_under_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#if defined(__SANITIZE_THREAD__)
// As in every GUI test: Qt is not built with the thread sanitizer, and only the
// calls made from our own code are watched.
extern "C" const char* __tsan_default_options() { return "ignore_noninstrumented_modules=1"; }
#endif

int main(int argc, char** argv)
{
    quillet::testing::copyProgram = std::filesystem::read_symlink("/proc/self/exe").string();
    if (argc > 1 && std::strcmp(argv[1], "--copy") == 0)
        return quillet::testing::runScriptedCopy(quillet::testing::parseCopyArguments(argc, argv), argv[0]);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
