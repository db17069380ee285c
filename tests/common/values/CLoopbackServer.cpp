/*
 * Owns the loopback listener and the one thread that accepts connections on it and hands each to
 * the derived Session, one after the other. The listener is opened in the constructor, so Port is
 * known before a derived constructor calls Start. The atomic stop flag is shared between the test
 * thread and the serving thread, and Serve polls in 100 ms slices so that it sees the flag between
 * connections.
 */
#include "CLoopbackServer.h"

#include <chrono>

#include "CLoopbackSocket.h"

CLoopbackServer::CLoopbackServer() : m_hListener(INVALID_SOCKET), m_nPort(0), m_bStop(false)
{
    // Port 0 is passed in, and m_nPort receives the port the system picked.
    m_hListener = CLoopbackSocket::Listen(m_nPort);
}

CLoopbackServer::~CLoopbackServer()
{
    // Joins the thread if no derived destructor has done so; the listener is closed only after the
    // thread is gone.
    Stop();
    CLoopbackSocket::Close(m_hListener);
}

void CLoopbackServer::Start()
{
    // Without a listener no thread is started, and Stop then has nothing to join.
    if (m_hListener != INVALID_SOCKET)
        m_thread = std::thread(&CLoopbackServer::Serve, this);
}

void CLoopbackServer::Stop()
{
    // Sessions see the flag through Stopping; a session blocked in a read still runs until that
    // read times out.
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void CLoopbackServer::Serve()
{
    // The thread ends after 30 seconds even if Stop never comes.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!m_bStop && std::chrono::steady_clock::now() < end) {
        // The 100 ms wait bounds how long Stop waits for the loop while no client is connecting.
        SOCKET hClient = CLoopbackSocket::Accept(m_hListener, 100);
        if (hClient == INVALID_SOCKET)
            continue;
        Session(hClient);
        // The base closes the client socket after the session, so Session must not keep it.
        CLoopbackSocket::Close(hClient);
    }
}
