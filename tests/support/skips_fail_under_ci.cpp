// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Under CI=true a skipped test fails. A test skips where this machine cannot give
// it what it needs (network namespaces, a tool), and ctest counts a skip as a
// pass; CI's machine is set up to run every test, so there a skip means a test
// that tested nothing. Every test program links this object: its listener is
// registered as the program starts, as the tests themselves are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

bool underCi()
{
    const char* value = std::getenv("CI");
    return value && std::strcmp(value, "true") == 0;
}

class SkipsFailUnderCi : public testing::EmptyTestEventListener {
    // While a test ends its failures are still its own; the printers, notified
    // after this listener, then report it failed.
    void OnTestEnd(const testing::TestInfo& test) override
    {
        const testing::TestResult& result = *test.result();
        if (!result.Skipped() || !underCi()) return;
        for (int i = 0; i < result.total_part_count(); ++i) {
            const testing::TestPartResult& part = result.GetTestPartResult(i);
            if (!part.skipped()) continue;
            ADD_FAILURE_AT(part.file_name() ? part.file_name() : "(unknown file)", part.line_number())
                << test.test_suite_name() << "." << test.name()
                << " skipped, and under CI=true a skip fails: " << part.message();
        }
    }
};

struct Registration {
    Registration() { testing::UnitTest::GetInstance()->listeners().Append(new SkipsFailUnderCi); }
} registration;

} // namespace
