#include "net/server.h"

#include "net/address_list.h"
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
    const AddressList addresses = ResolveStream(nullptr, gamePort, AF_INET, AI_PASSIVE);
    const addrinfo& first = *addresses;
    listenSocket = SocketHandle(
        CheckSocketResult(::socket(first.ai_family, first.ai_socktype, first.ai_protocol), "socket() failure"));
    const Socket socket = listenSocket.Get();
    CheckSocketResult(SetNonBlocking(socket), "ioctlsocket() failure");
    CheckSocketResult(SetLingerOff(socket), "setsockopt(SO_DONTLINGER) failure");
    CheckSocketResult(SetReuseAddress(socket), "setsockopt(SO_REUSEADDR) failure");
    CheckSocketResult(::bind(socket, first.ai_addr, first.ai_addrlen), "bind() failure");
    CheckSocketResult(::listen(socket, SOMAXCONN), "listen() failure");
    readSet.Add(socket);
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
            ServeConnections(ready);
            AcceptIfCalled(ready);
        }
    } catch (...) {
        // A failed wait, or an exception out of a callback, ends the worker without
        // onClose; the Server stays valid until it is destroyed.
    }
}

void Server::ServeConnections(const Readiness& ready)
{
    std::lock_guard guard(lock);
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
        channel.sendQueue.empty())
        writeSet.Remove(socket);
    return true;
}

void Server::AcceptIfCalled(const Readiness& ready)
{
    if (acceptedCount >= maxConnections || !ready.Readable(listenSocket.Get()))
        return;
    const bool accepted = Accept(static_cast<int>(acceptedCount));
    {
        std::lock_guard guard(lock);
        ++acceptedCount;
        // No more partners will be taken; a caller left in the backlog must not keep
        // waking the worker.
        if (acceptedCount >= maxConnections)
            readSet.Remove(listenSocket.Get());
    }
    if (accepted && onConnect)
        onConnect();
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
    std::lock_guard guard(lock);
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
}

} // namespace vorn::net
