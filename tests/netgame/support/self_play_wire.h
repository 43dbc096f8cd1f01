// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "game/answer.h"
#include "net/socket.h"

#include <chrono>
#include <optional>

class Field;

namespace quillet::testing {

// The far end of a self-play copy, on plain sockets: what the other copy would
// send and read.

// True when bytes (or the close) wait to be read within the time given.
bool WaitForBytes(const vorn::net::SocketHandle& socket, std::chrono::milliseconds within);
// Length word and body; nothing when the socket closed or the message is no answer.
std::optional<Answer> ReadAnswerMessage(const vorn::net::SocketHandle& socket);
void SendAnswerMessage(const vorn::net::SocketHandle& socket, const Answer& answer);
// Calls the game port on 127.0.0.1 until a copy listening there answers.
vorn::net::SocketHandle CallUntilAnswered(std::chrono::seconds patience);

// What the library's computer player answers on this position, where it plays the
// opponent: its turn, or its kicks when they are due, or doPen when it can do neither.
Answer LibraryAnswer(const Field& position, bool kicksDue);

} // namespace quillet::testing
