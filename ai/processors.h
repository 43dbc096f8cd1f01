// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstddef>

// The processors this process may run on: those of its CPU affinity mask (as
// taskset or a container's cpuset leave it), else the machine's; at least one.
std::size_t availableProcessors();
