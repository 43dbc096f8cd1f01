// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/messages.h"

#include <functional>
#include <memory>

class QObject;
class PostedMessageQueue;

// Posts messages to a window or dialog from any thread. The messages of all
// posters reach it on the GUI thread one at a time and in the order they were
// posted, also while a modal box or dialog runs its own loop. Once its port is
// closed, posting drops the message and returns false.
class WindowHandle {
public:
    WindowHandle() = default;
    bool post(const Message& message) const;
    explicit operator bool() const { return queue_ != nullptr; }

private:
    friend class MessagePort;
    explicit WindowHandle(std::shared_ptr<PostedMessageQueue> queue) : queue_(std::move(queue)) {}
    std::shared_ptr<PostedMessageQueue> queue_;
};

// Where the posted messages of one window or dialog arrive: made on the GUI
// thread, it hands each message to its delivery there.
class MessagePort {
public:
    using Delivery = std::function<void(const Message&)>;

    explicit MessagePort(Delivery deliver);
    ~MessagePort();
    MessagePort(const MessagePort&) = delete;
    MessagePort& operator=(const MessagePort&) = delete;

    WindowHandle handle() const;
    // Drops what waits, and every message posted later.
    void close();
    // Drops the waiting messages with this id.
    void discard(MessageId id);
    // While held, what is posted waits, in its order, until it is let go.
    void hold(bool held);

private:
    std::shared_ptr<PostedMessageQueue> queue_;
    std::unique_ptr<QObject> receiver_;
};
