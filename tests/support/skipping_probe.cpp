// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A test program with one test that skips and one that passes, run by
// skips_fail_under_ci_test.cpp; not a ctest entry of its own.
#include <gtest/gtest.h>

TEST(SkippingProbe, Skips) { GTEST_SKIP() << "no frobnicator on this machine"; }

TEST(SkippingProbe, Passes) {}
