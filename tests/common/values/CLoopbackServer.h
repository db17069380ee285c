#pragma once

#include <winsock2.h>

#include <atomic>
#include <mutex>
#include <thread>

// A TCP server on 127.0.0.1 for the transfer tests: it listens at a port the system picks and
// serves one connection at a time on a thread of its own, until it stops (30 seconds at the
// latest). Derived servers call Start last in their constructors and Stop first in their
// destructors.
class CLoopbackServer
{
public:
    virtual ~CLoopbackServer();
    CLoopbackServer(const CLoopbackServer&) = delete;
    CLoopbackServer& operator=(const CLoopbackServer&) = delete;

    bool IsListening() const { return m_hListener != INVALID_SOCKET; }
    unsigned short Port() const { return m_nPort; }

protected:
    CLoopbackServer();
    void Start();
    void Stop();
    bool Stopping() const { return m_bStop; }
    // Serves one connection; the socket is closed afterwards.
    virtual void Session(SOCKET hClient) = 0;

    std::mutex m_mutex;   // guards what the derived server shares with the test

private:
    void Serve();

    SOCKET m_hListener;
    unsigned short m_nPort;
    std::atomic<bool> m_bStop;
    std::thread m_thread;
};
