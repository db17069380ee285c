/*
 * Wraps the few Winsock steps the test servers use, each bounded by a wait. Listen opens a bound
 * loopback listener; Accept, ReadLine and ReadAll first wait with select until the socket is
 * readable; Send and Close finish the work. Sockets are plain handles owned by the caller, and
 * Close resets the caller's handle, so a second Close on the same variable does nothing.
 */
#include "CLoopbackSocket.h"

SOCKET CLoopbackSocket::Listen(unsigned short& nPort)
{
    // Winsock is started once per process, on the first Listen, and is not cleaned up here; if
    // that start fails, every later Listen fails as well.
    static const bool s_bStarted = [] {
        WSADATA data;
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!s_bStarted)
        return INVALID_SOCKET;
    SOCKET hSocket = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (hSocket == INVALID_SOCKET)
        return hSocket;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    // Loopback only, with port 0 so that bind picks a free port.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    int nLength = sizeof(address);
    // Listens with a backlog of 4 pending connections; getsockname then reads back the port bind
    // chose.
    if (::bind(hSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(hSocket, 4) != 0 ||
        ::getsockname(hSocket, reinterpret_cast<sockaddr*>(&address), &nLength) != 0) {
        // Any failed step closes the half-made socket and leaves nPort unchanged.
        Close(hSocket);
        return INVALID_SOCKET;
    }
    nPort = ntohs(address.sin_port);
    return hSocket;
}

SOCKET CLoopbackSocket::Accept(SOCKET hListener, int nTimeoutMs)
{
    if (!WaitReadable(hListener, nTimeoutMs))
        return INVALID_SOCKET;
    return ::accept(hListener, nullptr, nullptr);
}

bool CLoopbackSocket::WaitReadable(SOCKET hSocket, int nTimeoutMs)
{
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(hSocket, &readable);
    // 5000 ms becomes 5 s and 0 us; 1500 ms becomes 1 s and 500000 us.
    timeval timeout = { nTimeoutMs / 1000, (nTimeoutMs % 1000) * 1000 };
    // Winsock ignores the first argument; the result is 1 only when this single socket is
    // readable, 0 on timeout and SOCKET_ERROR on failure.
    return ::select(0, &readable, nullptr, nullptr, &timeout) == 1;
}

bool CLoopbackSocket::ReadLine(SOCKET hSocket, std::string& line, int nTimeoutMs)
{
    line.clear();
    // Reads one byte at a time, so nothing after the newline is taken from the socket and the rest
    // stays for the next call.
    for (;;) {
        // The wait applies to each byte, so a slow sender can take longer than nTimeoutMs for a
        // whole line.
        if (!WaitReadable(hSocket, nTimeoutMs))
            return false;
        char ch = 0;
        if (::recv(hSocket, &ch, 1, 0) != 1)
            return false;
        if (ch == '\n') {
            // Only one trailing CR is removed, and a bare LF ends a line too.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        line += ch;
    }
}

std::string CLoopbackSocket::ReadAll(SOCKET hSocket, int nTimeoutMs)
{
    std::string data;
    char buffer[4096];
    // Each wait starts anew, so the timeout bounds the gap between chunks, not the whole read.
    while (WaitReadable(hSocket, nTimeoutMs)) {
        const int n = ::recv(hSocket, buffer, sizeof(buffer), 0);
        // 0 means the peer closed and a negative value an error; both end the read with what
        // arrived so far.
        if (n <= 0)
            break;
        data.append(buffer, static_cast<size_t>(n));
    }
    return data;
}

void CLoopbackSocket::Send(SOCKET hSocket, const std::string& data)
{
    size_t nSent = 0;
    // send may take only part of the data, so the loop continues from where it stopped.
    while (nSent < data.size()) {
        const int n = ::send(hSocket, data.data() + nSent, static_cast<int>(data.size() - nSent), 0);
        // On an error the rest is dropped and the caller is not told.
        if (n <= 0)
            return;
        nSent += static_cast<size_t>(n);
    }
}

void CLoopbackSocket::Close(SOCKET& hSocket)
{
    if (hSocket != INVALID_SOCKET)
        ::closesocket(hSocket);
    // Reset even for an already invalid handle, so a repeated Close is harmless.
    hSocket = INVALID_SOCKET;
}
