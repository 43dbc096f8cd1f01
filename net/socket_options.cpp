// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/socket_options.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cerrno>

namespace vorn::net {

int SetNonBlocking(Socket socket)
{
    int on = 1;
    return ::ioctl(socket, FIONBIO, &on);
}

int SetNoDelay(Socket socket)
{
    const int on = 1;
    return ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

int SetLingerOff(Socket socket)
{
    // l_linger counts only when l_onoff is nonzero.
    const linger off{.l_onoff = 0, .l_linger = 0};
    return ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &off, sizeof off);
}

int SetReuseAddress(Socket socket)
{
    const int on = 1;
    return ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

int SetDualStack(Socket socket)
{
    // The option names the restriction, so zero is what admits IPv4. It has to be set before the
    // socket is bound.
    const int off = 0;
    return ::setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
}

int TakePendingError(Socket socket)
{
    int error = 0;
    socklen_t size = sizeof error;
    // Two kinds of error share the return value: errno when getsockopt itself fails, such as EBADF
    // for a bad descriptor, otherwise the error that was pending on the socket.
    if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == -1)
        return errno;
    return error;
}

} // namespace vorn::net
