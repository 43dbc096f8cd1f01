// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "net/buffer.h"

#include <chrono>

namespace vorn::net {

// One connection to a partner, seen from the application: whole Buffers go out and come
// in, in queue order, and the callbacks report what has happened. The callbacks run on
// the connection's worker thread; any of them may be null.
class IPeer {
public:
    using BufferCallback = void (*)(Buffer);
    using NoticeCallback = void (*)();

    virtual ~IPeer() = default;

    // Queue a filled Buffer to be written completely. False when refused (empty Buffer,
    // no connection); then nothing is kept.
    virtual bool Send(Buffer buffer) = 0;
    // Queue a Buffer to be filled with exactly the next Count() bytes of the stream.
    virtual bool Receive(Buffer buffer) = 0;
    // Waits until every queued Buffer is written, the connection has ended, or the limit
    // has passed; true unless the limit passed first. For a last message before closing.
    virtual bool Flush(std::chrono::milliseconds limit) = 0;

    BufferCallback onReceive = nullptr; // a receive Buffer is full; it shares the filled bytes
    BufferCallback onSent = nullptr;    // a send Buffer has been written completely
    NoticeCallback onConnect = nullptr; // the connection is up
    NoticeCallback onClose = nullptr;   // the connection has ended (partner closed or socket error)
};

} // namespace vorn::net
