// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/server.h"

#include "net/listener.h"
#include "net/network_error.h"
#include "net/socket_options.h"
#include "net/worker_thread.h"

#include <sys/socket.h>

#include <cerrno>

namespace vorn::net {

Server::Server(NoticeCallback onConnect, BufferCallback onReceive, NoticeCallback onClose, CallerCallback onCaller)
    : onCaller(std::move(onCaller))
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
    if (buffer.IsEmpty() || !connection)
        return false;
    ((*connection).*queue).push_back(std::move(buffer));
    set.Add(connection->socket.Get());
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
        EndAfterFailure();
    }
}

// A failed wait, or an exception out of a callback: the worker cannot go on, so the
// connection is lost, or the listening that would have given one, and said to be,
// unless the destructor has begun or the connection has already been reported ended.
void Server::EndAfterFailure()
{
    std::lock_guard guard(lock);
    if (!running)
        return;
    TellWorkerEnded("Server");
    const bool stillListening = acceptedCount < maxConnections;
    acceptedCount = maxConnections;
    readSet.Remove(listenSocket.Get());
    listenSocket.Close();
    try {
        if (connection)
            CloseConnection();
        else if (stillListening && onClose)
            onClose();
    } catch (...) {
        // onClose threw in its turn; the connection has ended all the same.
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
    if (accepted && onCaller)
        onCaller(caller);
    if (accepted && onConnect)
        onConnect();
    return true;
}

void Server::ServeConnections(const Readiness& ready)
{
    if (!connection)
        return;
    bool open;
    try {
        open = ServeConnection(*connection, ready);
    } catch (const NetworkError&) {
        open = false;
    }
    if (!open)
        CloseConnection();
}

bool Server::ServeConnection(Channel& channel, const Readiness& ready)
{
    const Socket socket = channel.socket.Get();
    if (ready.Readable(socket) && channel.receiveQueue.empty()) {
        if (!StillOpen(socket))
            return false;
    } else if (ready.Readable(socket)) {
        const Channel::ReadResult result = channel.ServeRead(onReceive);
        if (result == Channel::ReadResult::peerClosed)
            return false;
    }
    if (ready.Writable(socket) && !channel.sendQueue.empty() && channel.ServeWrite() &&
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
    const bool accepted = Accept();
    ++acceptedCount;
    // No more partners will be taken: later callers are refused at once instead of
    // waiting in the backlog for an accept that never comes.
    if (acceptedCount >= maxConnections) {
        readSet.Remove(listenSocket.Get());
        listenSocket.Close();
    }
    return accepted;
}

bool Server::Accept()
{
    sockaddr_storage from{};
    socklen_t size = sizeof from;
    SocketHandle socket(::accept(listenSocket.Get(), reinterpret_cast<sockaddr*>(&from), &size));
    if (!socket.IsOpen())
        return false;
    caller = EndpointOf(reinterpret_cast<const sockaddr*>(&from), size);
    // Without these the connection still works, only less well.
    SetNoDelay(socket.Get());
    SetNonBlocking(socket.Get());
    SetLingerOff(socket.Get());
    readSet.Add(socket.Get());
    connection.emplace(std::move(socket));
    return true;
}

// Bytes that wait for a Receive stay where they are: the socket is watched again
// once one is queued.
bool Server::StillOpen(Socket socket)
{
    char byte;
    const ssize_t peeked = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        return false;
    if (peeked > 0)
        readSet.Remove(socket);
    return true;
}

void Server::CloseConnection()
{
    const Socket socket = connection->socket.Get();
    readSet.Remove(socket);
    writeSet.Remove(socket);
    // The Channel closes its socket and releases its queued Buffers as it goes; the
    // partner learns of the end at once, even while onClose holds the worker, and an
    // onClose that throws is not called a second time.
    connection.reset();
    sendDrained.notify_all();
    if (onClose)
        onClose();
}

bool Server::Flush(std::chrono::milliseconds limit)
{
    std::unique_lock guard(lock);
    return sendDrained.wait_for(guard, limit, [this] { return !connection || connection->sendQueue.empty(); });
}

} // namespace vorn::net
