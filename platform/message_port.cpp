// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/message_port.h"

#include <QCoreApplication>
#include <QEvent>

#include <deque>
#include <mutex>

namespace {

const QEvent::Type wakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

// The messages posted to one port. The queue itself keeps their order; Qt only
// carries a wake-up to the GUI thread, one at a time. Taking the lock on both
// sides also orders everything a poster wrote before posting before everything
// the receiver reads after it.
class PostedMessageQueue {
public:
    bool push(const Message& message)
    {
        std::lock_guard lock(mutex_);
        if (receiver_ == nullptr) return false;
        messages_.push_back(message);
        if (!wakePending_ && !held_) wake();
        return true;
    }
    // The wake-up for the next message is posted before this one is handled, so
    // that a modal loop the handler opens sees it as new and delivers it.
    bool pop(Message& message)
    {
        std::lock_guard lock(mutex_);
        wakePending_ = false;
        if (held_ || messages_.empty()) return false;
        message = messages_.front();
        messages_.pop_front();
        if (!messages_.empty() && receiver_ != nullptr) wake();
        return true;
    }
    // Held, the messages wait in their order; let go, the first of them is woken.
    void hold(bool held)
    {
        std::lock_guard lock(mutex_);
        held_ = held;
        if (!held_ && !wakePending_ && !messages_.empty() && receiver_ != nullptr) wake();
    }
    void discard(MessageId id)
    {
        std::lock_guard lock(mutex_);
        std::erase_if(messages_, [id](const Message& m) { return m.id == id; });
    }
    // A wake-up event is made by the poster under the lock; taking the lock before
    // looking at any event orders that making before the looking, also for tools
    // that cannot see the synchronisation inside Qt's event queue.
    void synchronise() { std::lock_guard lock(mutex_); }
    void attach(QObject* receiver)
    {
        std::lock_guard lock(mutex_);
        receiver_ = receiver;
    }
    void detach()
    {
        std::lock_guard lock(mutex_);
        receiver_ = nullptr;
        messages_.clear();
    }

private:
    void wake()
    {
        wakePending_ = true;
        QCoreApplication::postEvent(receiver_, new QEvent(wakeEvent));
    }

    std::mutex mutex_;
    QObject* receiver_ = nullptr;
    bool wakePending_ = false;
    bool held_ = false;
    std::deque<Message> messages_;
};

bool WindowHandle::post(const Message& message) const { return queue_ && queue_->push(message); }

// Takes the wake-ups of the posted messages on the GUI thread. It is no widget,
// so that nothing that watches a window's widgets (key filters, say) looks at
// them first.
class MessageReceiver : public QObject {
public:
    MessageReceiver(PostedMessageQueue& queue, MessagePort::Delivery deliver)
        : queue_(queue), deliver_(std::move(deliver))
    {
    }

protected:
    bool event(QEvent* event) override
    {
        queue_.synchronise();
        if (event->type() != wakeEvent) return QObject::event(event);
        Message message{};
        if (queue_.pop(message)) deliver_(message);
        return true;
    }

private:
    PostedMessageQueue& queue_;
    MessagePort::Delivery deliver_;
};

MessagePort::MessagePort(Delivery deliver) : queue_(std::make_shared<PostedMessageQueue>())
{
    receiver_ = std::make_unique<MessageReceiver>(*queue_, std::move(deliver));
    queue_->attach(receiver_.get());
}

MessagePort::~MessagePort()
{
    close();
    QCoreApplication::removePostedEvents(receiver_.get(), wakeEvent);
}

WindowHandle MessagePort::handle() const { return WindowHandle(queue_); }

void MessagePort::close() { queue_->detach(); }

void MessagePort::discard(MessageId id) { queue_->discard(id); }

void MessagePort::hold(bool held) { queue_->hold(held); }
