// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/server.h"

#include "net/listener.h"
#include "net/socket_options.h"
#include "net/worker_thread.h"

#include <sys/socket.h>

namespace vorn::net {

Server::Server(NoticeCallback onConnect, BufferCallback onReceive, NoticeCallback onClose)
{
    this->onConnect = onConnect;
    this->onReceive = onReceive;
    this->onClose = onClose;
    Listen();
    worker = StartWorker([this] { Work(); });
}

void Server::Listen()
{
    listenSocket = ListenOnGamePort();
    readSet.Add(listenSocket.Get());
}

Server::~Server()
{
    {
        std::lock_guard guard(lock);
        running = false;
    }
    waker.Wake();
    worker.join();
}

bool Server::Send(Buffer buffer)
{
    return Queue(std::move(buffer), &Channel::sendQueue, writeSet);
}

bool Server::Receive(Buffer buffer)
{
    return Queue(std::move(buffer), &Channel::receiveQueue, readSet);
}

bool Server::Queue(Buffer buffer, std::deque<Buffer> Channel::*queue, SocketSet& set)
{
    std::lock_guard guard(lock);
    const auto connection = connections.find(0);
    if (buffer.IsEmpty() || connection == connections.end())
        return false;
    Channel& channel = connection->second;
    (channel.*queue).push_back(std::move(buffer));
    set.Add(channel.socket.Get());
    waker.Wake();
    return true;
}

void Server::Work()
{
    try {
        for (;;) {
            SocketSet watchedForRead, watchedForWrite;
            {
                std::lock_guard guard(lock);
                if (!running)
                    return;
                watchedForRead = readSet;
                watchedForWrite = writeSet;
            }
            const Readiness ready = WaitForReadiness(watchedForRead, watchedForWrite, {}, waker, selectTimeout);
            if (ready.TimedOut())
                continue;
            if (!Serve(ready))
                return;
        }
    } catch (...) {
        // A failed wait, or an exception out of a callback, ends the worker without
        // onClose; the Server stays valid until it is destroyed.
    }
}

bool Server::Serve(const Readiness& ready)
{
    bool accepted;
    {
        std::lock_guard guard(lock);
        // The destructor may have begun while the worker waited: then nothing more is
        // served, and no callback starts.
        if (!running)
            return false;
        ServeConnections(ready);
        accepted = AcceptIfCalled(ready);
    }
    // Decided under the lock, but run without it, so that a handler that waits does not
    // hold up Send and Receive.
    if (accepted && onConnect)
        onConnect();
    return true;
}

void Server::ServeConnections(const Readiness& ready)
{
    for (auto connection = connections.begin(); connection != connections.end();) {
        const auto next = std::next(connection);
        bool open;
        try {
            open = ServeConnection(connection->second, ready);
        } catch (const NetworkError&) {
            open = false;
        }
        if (!open)
            CloseConnection(connection);
        connection = next;
    }
}

bool Server::ServeConnection(Channel& channel, const Readiness& ready)
{
    const Socket socket = channel.socket.Get();
    if (ready.Readable(socket) && !channel.receiveQueue.empty()) {
        const Channel::ReadResult result = channel.ServeRead(onReceive);
        if (result == Channel::ReadResult::peerClosed)
            return false;
        if (result == Channel::ReadResult::delivered && channel.receiveQueue.empty())
            readSet.Remove(socket);
    }
    if (ready.Writable(socket) && !channel.sendQueue.empty() && channel.ServeWrite(onSent) &&
        channel.sendQueue.empty()) {
        writeSet.Remove(socket);
        sendDrained.notify_all();
    }
    return true;
}

bool Server::AcceptIfCalled(const Readiness& ready)
{
    if (acceptedCount >= maxConnections || !ready.Readable(listenSocket.Get()))
        return false;
    const bool accepted = Accept(static_cast<int>(acceptedCount));
    ++acceptedCount;
    // No more partners will be taken: later callers are refused at once instead of
    // waiting in the backlog for an accept that never comes.
    if (acceptedCount >= maxConnections) {
        readSet.Remove(listenSocket.Get());
        listenSocket.Close();
    }
    return accepted;
}

bool Server::Accept(int number)
{
    SocketHandle socket(::accept(listenSocket.Get(), nullptr, nullptr));
    if (!socket.IsOpen())
        return false;
    // Without these the connection still works, only less well.
    SetNoDelay(socket.Get());
    SetNonBlocking(socket.Get());
    SetLingerOff(socket.Get());
    connections.emplace(number, Channel(std::move(socket)));
    return true;
}

void Server::CloseConnection(std::map<int, Channel>::iterator connection)
{
    if (onClose)
        onClose();
    const Socket socket = connection->second.socket.Get();
    readSet.Remove(socket);
    writeSet.Remove(socket);
    // The Channel closes its socket and releases its queued Buffers as it goes.
    connections.erase(connection);
    sendDrained.notify_all();
}

bool Server::Flush(std::chrono::milliseconds limit)
{
    std::unique_lock guard(lock);
    return sendDrained.wait_for(guard, limit, [this] {
        const auto connection = connections.find(0);
        return connection == connections.end() || connection->second.sendQueue.empty();
    });
}

} // namespace vorn::net
