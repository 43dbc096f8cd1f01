// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/network_error.h"

namespace vorn::net {

NetworkError::NetworkError(const std::string& message, int code)
    : std::runtime_error(message + ". error code:" + std::to_string(code)), code(code)
{
}

} // namespace vorn::net
