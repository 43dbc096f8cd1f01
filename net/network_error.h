// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vorn::net {

// A failed socket call: the message names the call, code is the system's error number
// (or the resolver's result for name lookups). what() is the message, ". error code:"
// and the code, with no blank in between: the texts reach the user as they are.
class NetworkError : public std::runtime_error {
public:
    NetworkError(const std::string& message, int code);

    std::int32_t code;
};

} // namespace vorn::net
