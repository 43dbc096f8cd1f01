// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pauses.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// QUILLET_PACE sets the pauses' length only when it is a whole number of percent up
// to 1000; anything else leaves the game's own pace.
TEST(Pace, FromTheEnvironment)
{
    struct Case {
        const char* text;
        std::int32_t pace;
    };
    const Case cases[] = {
        {"10", 10}, {"0", 0}, {"1000", 1000}, {"1001", 100}, {"", 100},
        {"-10", 100}, {" 10", 100}, {"10%", 100}, {"99999999999999999999999", 100},
    };
    for (const Case& c : cases) {
        setenv("QUILLET_PACE", c.text, 1);
        EXPECT_EQ(paceFromEnvironment(), c.pace) << '"' << c.text << '"';
    }
    unsetenv("QUILLET_PACE");
    EXPECT_EQ(paceFromEnvironment(), 100);
}

} // namespace
