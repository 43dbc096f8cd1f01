// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/network_error.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet::testing {

// The action fails with exactly this NetworkError: its code, and the text the user sees.
template <typename Action>
void ExpectNetworkError(Action action, const std::string& message, int code)
{
    try {
        action();
        ADD_FAILURE() << "no error raised; expected " << message;
    } catch (const vorn::net::NetworkError& error) {
        EXPECT_EQ(error.code, code);
        EXPECT_EQ(std::string(error.what()), message + ". error code:" + std::to_string(code));
    }
}

} // namespace quillet::testing
