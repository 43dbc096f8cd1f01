// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/netgame/support/self_play_wire.h"

#include "ai/computer_answer.h"
#include "ai/turn_choice.h"
#include "game/field.h"
#include "game/legal_turns.h"
#include "netgame/wire.h"
#include "tests/net/support/raw_partner.h"

#include <poll.h>

#include <stdexcept>
#include <thread>

namespace quillet::testing {

using namespace std::chrono_literals;

// The result is 1 when the single entry has any event, including a hang-up or error, which poll
// reports unasked. A timeout (0) and a failed poll (-1) both give false; a wait of 0ms only looks.
bool WaitForBytes(const vorn::net::SocketHandle& socket, std::chrono::milliseconds within)
{
    pollfd entry{.fd = socket.Get(), .events = POLLIN, .revents = 0};
    return ::poll(&entry, 1, static_cast<int>(within.count())) == 1;
}

std::optional<Answer> ReadAnswerMessage(const vorn::net::SocketHandle& socket)
{
    const Bytes word = ReceiveUpTo(socket, wire::lengthWordSize);
    const std::optional<std::uint32_t> length = wire::readAnswerLength(word);
    if (!length) return std::nullopt;
    const Bytes body = ReceiveUpTo(socket, *length);
    // A body that Answer's constructor rejects with a runtime_error becomes an empty result, like
    // an unreadable length word.
    try {
        return Answer(body.size(), body.data());
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void SendAnswerMessage(const vorn::net::SocketHandle& socket, const Answer& answer) { SendAll(socket, wire::answerMessage(answer)); }

vorn::net::SocketHandle CallUntilAnswered(std::chrono::seconds patience)
{
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        try {
            return CallGamePort();
        } catch (const std::system_error&) {
            // The deadline is checked only after a refused call, so even a patience of zero gets
            // one attempt.
            if (std::chrono::steady_clock::now() > until) return vorn::net::SocketHandle();
            std::this_thread::sleep_for(20ms);
        }
    }
}

Answer LibraryAnswer(const Field& position, bool kicksDue)
{
    // The planners work on a copy, which leaves the caller's position untouched.
    Field field;
    field.copyPositionFrom(position);
    if (kicksDue) {
        Answer kicks;
        kicks.penalty = planKicks(field);
        // When kicks are due but none can be planned, the answer is blocked; ordinary turns are
        // not tried.
        return kicks.penalty.empty() ? blockedAnswer() : kicks;
    }
    const std::vector<std::int32_t> candidates = listLegalTurns(field);
    if (candidates.empty()) return blockedAnswer();
    return answerForTurn(field, chooseTurn(field, candidates).chosen);
}

} // namespace quillet::testing
