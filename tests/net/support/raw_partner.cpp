// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/net/support/raw_partner.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace quillet::testing {

using vorn::net::SocketHandle;

namespace {

// Plays the far end of a connection with plain blocking sockets on loopback. The helpers build an
// address with GamePortOnLoopback(), open a socket with NewTcpSocket() and hand it out as a
// SocketHandle; Fail() turns a failed call into an exception carrying errno. Accepting and the
// reads that may wait go through WaitReadable() first, so a silent far end makes them give up
// after patience. Two further helpers deal with the process's descriptors: one occupies the low
// numbers, the other counts what is open.
struct LoopbackAddress {
    sockaddr_storage storage{};
    socklen_t size = 0;
    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

LoopbackAddress GamePortOnLoopback(int family, std::uint16_t port = 6881)
{
    LoopbackAddress address;
    if (family == AF_INET6) {
        auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address.storage);
        ipv6.sin6_family = AF_INET6;
        // Ports go in network byte order: 6881 is 0x1AE1 and is stored as the bytes 1A E1 on any
        // machine.
        ipv6.sin6_port = htons(port);
        ipv6.sin6_addr = in6addr_loopback;
        address.size = sizeof ipv6;
    } else {
        auto& ipv4 = reinterpret_cast<sockaddr_in&>(address.storage);
        ipv4.sin_family = AF_INET;
        ipv4.sin_port = htons(port);
        ipv4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.size = sizeof ipv4;
    }
    return address;
}

[[noreturn]] void Fail(const char* call)
{
    throw std::system_error(errno, std::generic_category(), call);
}

SocketHandle NewTcpSocket(int family)
{
    SocketHandle socket(::socket(family, SOCK_STREAM, IPPROTO_TCP));
    if (!socket.IsOpen())
        Fail("socket");
    return socket;
}

bool WaitReadable(const SocketHandle& socket)
{
    pollfd entry{.fd = socket.Get(), .events = POLLIN, .revents = 0};
    const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(patience);
    return ::poll(&entry, 1, static_cast<int>(limit.count())) == 1;
}

} // namespace

SocketHandle CallGamePort(int family)
{
    SocketHandle socket = NewTcpSocket(family);
    const LoopbackAddress address = GamePortOnLoopback(family);
    if (::connect(socket.Get(), address.Get(), address.size) != 0)
        Fail("connect");
    return socket;
}

bool CallIsRefused()
{
    const SocketHandle socket = NewTcpSocket(AF_INET);
    const LoopbackAddress address = GamePortOnLoopback(AF_INET);
    return ::connect(socket.Get(), address.Get(), address.size) != 0 && errno == ECONNREFUSED;
}

SocketHandle ListenOnGamePort(int family)
{
    SocketHandle socket = NewTcpSocket(family);
    // Connections of earlier tests may still be winding down on the port.
    const int on = 1;
    if (::setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
        Fail("setsockopt");
    if (family == AF_INET6 && ::setsockopt(socket.Get(), IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on) != 0)
        Fail("setsockopt");
    const LoopbackAddress address = GamePortOnLoopback(family);
    if (::bind(socket.Get(), address.Get(), address.size) != 0)
        Fail("bind");
    if (::listen(socket.Get(), 4) != 0)
        Fail("listen");
    return socket;
}

bool LoopbackHasIpv6()
{
    const SocketHandle socket(::socket(AF_INET6, SOCK_STREAM, IPPROTO_TCP));
    const LoopbackAddress anyPort = GamePortOnLoopback(AF_INET6, 0);
    // Port 0 lets the kernel choose a free port, so a busy game port is not mistaken for missing
    // IPv6.
    return socket.IsOpen() && ::bind(socket.Get(), anyPort.Get(), anyPort.size) == 0;
}

SocketHandle AcceptCaller(const SocketHandle& listener)
{
    if (!WaitReadable(listener))
        return SocketHandle();
    return SocketHandle(::accept(listener.Get(), nullptr, nullptr));
}

void SendAll(const SocketHandle& socket, const Bytes& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send() may take only part of the bytes, so the loop goes on from there. MSG_NOSIGNAL
        // makes a closed connection an EPIPE error instead of a SIGPIPE that would end the test
        // program.
        const ssize_t n = ::send(socket.Get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0)
            Fail("send");
        sent += static_cast<std::size_t>(n);
    }
}

Bytes ReceiveUpTo(const SocketHandle& socket, std::size_t count)
{
    Bytes bytes(count);
    std::size_t received = 0;
    // Each chunk gets a fresh patience. If 2 of 4 bytes arrive before the close, the result is cut
    // to those 2.
    while (received < count && WaitReadable(socket)) {
        const ssize_t n = ::recv(socket.Get(), bytes.data() + received, count - received, 0);
        if (n <= 0)
            break;
        received += static_cast<std::size_t>(n);
    }
    bytes.resize(received);
    return bytes;
}

bool NothingToRead(const SocketHandle& socket)
{
    std::uint8_t byte;
    // MSG_PEEK leaves a waiting byte for a later read. A closed connection gives 0, not -1, and so
    // does not count as nothing to read.
    return ::recv(socket.Get(), &byte, 1, MSG_DONTWAIT | MSG_PEEK) == -1 && errno == EAGAIN;
}

bool SeesClose(const SocketHandle& socket)
{
    std::uint8_t scrap[256];
    while (WaitReadable(socket)) {
        const ssize_t n = ::recv(socket.Get(), scrap, sizeof scrap, 0);
        if (n == 0)
            return true;
        if (n < 0)
            return errno == ECONNRESET;
    }
    return false;
}

void ResetConnection(SocketHandle& socket)
{
    // Lingering for zero seconds makes the close drop unsent data and send a reset, so it must be
    // set before Close().
    const linger abortive{.l_onoff = 1, .l_linger = 0};
    if (::setsockopt(socket.Get(), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive) != 0)
        Fail("setsockopt");
    socket.Close();
}

LowDescriptorsTaken::LowDescriptorsTaken(int from)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    // Leaves 64 numbers for what is opened meanwhile: from = 1024 needs a limit of 1088. When the
    // limit cannot be raised, holds stays false.
    const rlim_t wanted = static_cast<rlim_t>(from) + 64;
    if (limit.rlim_cur < wanted) {
        if (limit.rlim_max < wanted)
            return;
        limit.rlim_cur = wanted;
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return;
    }
    for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
        taken.push_back(descriptor);
        // open() returns the lowest free number, so getting from - 1 or more shows that all below
        // from are in use; for 1024 that is 1023.
        if (descriptor >= from - 1) {
            holds = true;
            return;
        }
    }
}

LowDescriptorsTaken::~LowDescriptorsTaken()
{
    for (const int descriptor : taken)
        ::close(descriptor);
}

std::size_t OpenDescriptorCount()
{
    std::size_t count = 0;
    // The iterator's own descriptor is counted too, so compare two counts rather than reading one
    // as exact.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

} // namespace quillet::testing
