// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Only the host of the tests' precompiled headers (see CMakeLists.txt).
