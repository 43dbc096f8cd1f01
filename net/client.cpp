// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/client.h"

#include "net/game_port.h"
#include "net/socket_calls.h"
#include "net/socket_options.h"
#include "net/worker_thread.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace vorn::net {

namespace {

// Errors with which an attempt fails at once when the partner is not (yet) there, as
// opposed to an attempt that cannot be made at all. Either way the next address is called.
bool PartnerNotThere(int error)
{
    return error == ECONNREFUSED || error == ETIMEDOUT || error == ENETUNREACH || error == EHOSTUNREACH;
}

} // namespace

Client::Client(BufferCallback onReceive, NoticeCallback onClose, const std::string& host, NoticeCallback onConnect,
               CallFailedCallback onCallFailed)
    : addresses(ResolveStream(WithoutBrackets(host).c_str(), gamePort, AF_UNSPEC, 0)), target(addresses.get()),
      onCallFailed(std::move(onCallFailed))
{
    this->onReceive = onReceive;
    this->onClose = onClose;
    this->onConnect = onConnect;
    if (std::optional<NetworkError> error = CallRemainingAddresses())
        throw *error;
    worker = StartWorker([this] { Work(); });
}

Client::~Client()
{
    stopEvent.Set();
    {
        std::lock_guard guard(lock);
        running = false;
    }
    waker.Wake();
    worker.join();
}

bool Client::Send(Buffer buffer)
{
    std::lock_guard guard(lock);
    if (!Queue(std::move(buffer), &Channel::sendQueue, writeSet, writeWanted))
        return false;
    allSent.Reset();
    return true;
}

bool Client::Receive(Buffer buffer)
{
    std::lock_guard guard(lock);
    return Queue(std::move(buffer), &Channel::receiveQueue, readSet, receivePending);
}

bool Client::Queue(Buffer buffer, std::deque<Buffer> Channel::*queue, SocketSet& set, Event& pending)
{
    if (!running || buffer.IsEmpty())
        return false;
    (channel.*queue).push_back(std::move(buffer));
    // While no socket is open, the next attempt's socket joins the sets.
    if (channel.socket.IsOpen())
        set.Add(channel.socket.Get());
    pending.Set();
    waker.Wake();
    return true;
}

bool Client::WaitAllSent()
{
    const auto reason = WaitForAny({&allSent, &abortWait});
    abortWait.Reset();
    return reason == 0;
}

std::optional<NetworkError> Client::CallRemainingAddresses()
{
    std::optional<NetworkError> firstError;
    bool called = false;
    for (; target; target = target->ai_next) {
        try {
            if (StartConnect())
                return std::nullopt;
            called = true;
        } catch (const NetworkError& error) {
            if (!firstError)
                firstError = error;
        }
        CloseAttempt();
    }
    // A refusal can come back at once, so the next round waits a little instead of
    // calling in a tight loop.
    target = addresses.get();
    nextAttempt = std::chrono::steady_clock::now() + retryPause;
    writeWanted.Set();
    if (called)
        return std::nullopt;
    return firstError;
}

// Each attempt gets a fresh socket: one whose attempt has failed is not reused, and the
// next address may be of another family.
bool Client::StartConnect()
{
    SocketHandle opened(
        CheckSocketResult(::socket(target->ai_family, target->ai_socktype, target->ai_protocol), "socket() failure"));
    CheckSocketResult(SetNonBlocking(opened.Get()), "ioctl(FIONBIO) failure");
    CheckSocketResult(SetNoDelay(opened.Get()), "setsockopt(TCP_NODELAY) failure");
    CheckSocketResult(SetLingerOff(opened.Get()), "setsockopt(SO_LINGER) failure");
    channel.socket = std::move(opened);
    const Socket socket = channel.socket.Get();
    exceptSet.Add(socket);
    if (!channel.receiveQueue.empty())
        readSet.Add(socket);

    if (ownCall.Connect(socket, target->ai_addr, target->ai_addrlen) == 0) {
        CompleteConnection();
        return true;
    }
    const int error = errno;
    if (error == EINPROGRESS) {
        writeSet.Add(socket);
        writeWanted.Set();
        return true;
    }
    if (PartnerNotThere(error)) {
        ReportFailedCall(error);
        return false;
    }
    throw NetworkError("connect() failure", error);
}

void Client::ReportFailedCall(int error)
{
    if (onCallFailed)
        onCallFailed(error);
}

void Client::CloseAttempt()
{
    readSet.Clear();
    writeSet.Clear();
    exceptSet.Clear();
    ownCall.Forget();
    channel.socket.Close();
}

void Client::AttemptFailed()
{
    CloseAttempt();
    target = target->ai_next;
    // The next address is called at once; after the last one, the round's pause.
    CallRemainingAddresses();
}

void Client::CompleteConnection()
{
    if (onConnect)
        onConnect();
    connected = true;
    connectedEvent.Set();
    // Buffers queued while connecting go out now rather than at the next Send.
    if (channel.sendQueue.empty()) {
        writeWanted.Reset();
        writeSet.Remove(channel.socket.Get());
    }
}

void Client::Work()
{
    try {
        while (WaitForWork()) {
            SocketSet watchedForRead, watchedForWrite, watchedForError;
            std::chrono::milliseconds limit;
            {
                std::lock_guard guard(lock);
                if (!running)
                    return;
                watchedForRead = readSet;
                watchedForWrite = writeSet;
                watchedForError = exceptSet;
                limit = WaitLimit();
            }
            const Readiness ready = WaitForReadiness(watchedForRead, watchedForWrite, watchedForError, waker, limit);
            std::lock_guard guard(lock);
            // The destructor may have begun while the worker waited: then nothing more is
            // served, and no callback starts.
            if (!running || !Serve(ready))
                return;
        }
    } catch (...) {
        // A failed wait, or an exception out of a callback: the worker cannot go on, so
        // the connection is lost, and said to be, unless the destructor has begun.
        std::lock_guard guard(lock);
        if (!running)
            return;
        TellWorkerEnded("Client");
        try {
            EndConnection();
        } catch (...) {
            // onClose threw in its turn; the connection has ended all the same.
        }
    }
}

// False when the worker is to stop.
bool Client::WaitForWork()
{
    return WaitForAny({&receivePending, &writeWanted, &stopEvent}) != 2;
}

std::chrono::milliseconds Client::WaitLimit() const
{
    if (!nextAttempt)
        return selectTimeout;
    const auto untilDue = std::chrono::ceil<std::chrono::milliseconds>(*nextAttempt - std::chrono::steady_clock::now());
    return std::clamp(untilDue, std::chrono::milliseconds{0}, selectTimeout);
}

bool Client::Serve(const Readiness& ready)
{
    bool open;
    try {
        open = ServeSocket(ready);
    } catch (const NetworkError&) {
        open = false;
    }
    if (!open)
        EndConnection();
    return open;
}

bool Client::ServeSocket(const Readiness& ready)
{
    if (nextAttempt && std::chrono::steady_clock::now() >= *nextAttempt) {
        nextAttempt.reset();
        CallRemainingAddresses();
        return true;
    }
    if (!channel.socket.IsOpen())
        return true;
    if (!connected) {
        ServeConnectAttempt(ready);
        return true;
    }

    const Socket socket = channel.socket.Get();
    if (ready.Readable(socket) && !channel.receiveQueue.empty()) {
        const Channel::ReadResult result = channel.ServeRead(onReceive);
        if (result == Channel::ReadResult::peerClosed)
            return false;
        if (result == Channel::ReadResult::delivered && channel.receiveQueue.empty()) {
            receivePending.Reset();
            readSet.Remove(socket);
        }
    }
    if (ready.Writable(socket) && !channel.sendQueue.empty() && channel.ServeWrite() &&
        channel.sendQueue.empty()) {
        writeWanted.Reset();
        allSent.Set();
        writeSet.Remove(socket);
        sendDrained.notify_all();
    }
    if (ready.Failed(socket)) {
        if (const int error = TakePendingError(socket); error != 0)
            throw NetworkError("socket error", error);
    }
    return true;
}

// A finished attempt shows as writable; a failed one also carries its error.
void Client::ServeConnectAttempt(const Readiness& ready)
{
    const Socket socket = channel.socket.Get();
    if (!ready.Writable(socket) && !ready.Failed(socket))
        return;
    if (const int error = TakePendingError(socket); error != 0) {
        ReportFailedCall(error);
        AttemptFailed();
    } else if (ready.Writable(socket))
        CompleteConnection();
}

// The partner learns of the end at once, even while onClose holds the worker.
void Client::EndConnection()
{
    readSet.Clear();
    writeSet.Clear();
    exceptSet.Clear();
    ::shutdown(channel.socket.Get(), SHUT_WR);
    // Before onClose, so that an onClose that throws is not called a second time.
    running = false;
    if (onClose)
        onClose();
    ownCall.Forget();
    channel.Close();
    sendDrained.notify_all();
}

std::vector<IpAddress> Client::CalledAddresses() const
{
    std::vector<IpAddress> called;
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next)
        called.push_back(EndpointOf(address->ai_addr, address->ai_addrlen).address);
    return called;
}

bool Client::Flush(std::chrono::milliseconds limit)
{
    std::unique_lock guard(lock);
    return sendDrained.wait_for(guard, limit, [this] { return !running || channel.sendQueue.empty(); });
}

} // namespace vorn::net
