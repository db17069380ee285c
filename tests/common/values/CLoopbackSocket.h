#pragma once

#include <winsock2.h>

#include <string>

// Small blocking socket steps for the test servers on 127.0.0.1; every wait is bounded.
class CLoopbackSocket
{
public:
    // A socket listening on 127.0.0.1 at a port the system picks; INVALID_SOCKET on failure.
    static SOCKET Listen(unsigned short& nPort);
    // The next connection within nTimeoutMs; INVALID_SOCKET when none came.
    static SOCKET Accept(SOCKET hListener, int nTimeoutMs);
    static bool WaitReadable(SOCKET hSocket, int nTimeoutMs);
    // One line without its CR LF; false when the peer closed or nothing came in time.
    static bool ReadLine(SOCKET hSocket, std::string& line, int nTimeoutMs);
    // Everything until the peer closes (or nothing more comes in time).
    static std::string ReadAll(SOCKET hSocket, int nTimeoutMs);
    static void Send(SOCKET hSocket, const std::string& data);
    static void Close(SOCKET& hSocket);
};
