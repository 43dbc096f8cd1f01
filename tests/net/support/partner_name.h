// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace quillet::testing {

// A host name with two addresses, ::1 and 127.0.0.1, as "localhost" has on many systems,
// for the tests of a Client that calls each address of a name.
inline constexpr const char* partnerName = "quillet-partner";

// Gives partnerName its addresses in this process alone: in a mount namespace of its
// own, a copy of /etc/hosts with the name added is mounted over the file. The namespace
// belongs to the whole process, so this must run while it has one thread. False where
// the process may not do this (no root); then nothing has changed.
bool GivePartnerNameItsAddresses();

} // namespace quillet::testing
