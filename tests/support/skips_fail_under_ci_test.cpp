// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using quillet::testing::Child;
using quillet::testing::ChildOutput;

// A bound for what is stuck, not a measure of speed.
constexpr auto patience = 60s;

// One run of the probe: the CI value it is started with, and the exit code and output that must
// follow.
struct ProbeRun {
    const char* name;
    const char* ci;  // the value of CI the probe runs with
    int exitCode;
    std::vector<std::string> saying;  // what its output must say
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in ProbeRun's namespace; the
// first row prints as CI=true.
void PrintTo(const ProbeRun& run, std::ostream* out) { *out << "CI=" << run.ci; }

class SkipsUnderCi : public testing::TestWithParam<ProbeRun> {};

TEST_P(SkipsUnderCi, FailTheRunOnlyWhereCiIsTrue)
{
    const ProbeRun& run = GetParam();
    // The entry replaces any inherited CI, so the result is the same when this test itself runs
    // under CI=true.
    Child probe({QUILLET_SKIPPING_PROBE}, {std::string("CI=") + run.ci}, nullptr, ChildOutput::captured);
    ASSERT_TRUE(probe.started());
    // Drained before the wait for the exit: a probe blocked on a full pipe would never end.
    const std::vector<std::string> output = probe.readToEnd(patience);
    EXPECT_EQ(probe.waitForExit(patience), run.exitCode);
    std::string printed;
    for (const std::string& line : output) printed += line + "\n";
    for (const std::string& text : run.saying)
        EXPECT_NE(printed.find(text), std::string::npos) << "\"" << text << "\" is not in\n" << printed;
}

// The name becomes the test's suffix, as in FailTheRunOnlyWhereCiIsTrue/Empty. Only the exact
// value "true" turns the skip into a failure and exit code 1; an empty CI is set, yet still exits
// with 0.
INSTANTIATE_TEST_SUITE_P(
    Values, SkipsUnderCi,
    testing::Values(ProbeRun{"True", "true", 1,
                             {"SkippingProbe.Skips skipped, and under CI=true a skip fails: no frobnicator on this machine",
                              "[  FAILED  ] SkippingProbe.Skips", "[       OK ] SkippingProbe.Passes"}},
                    ProbeRun{"Empty", "", 0, {"[  SKIPPED ] SkippingProbe.Skips", "[       OK ] SkippingProbe.Passes"}},
                    ProbeRun{"False", "false", 0, {"[  SKIPPED ] SkippingProbe.Skips"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
