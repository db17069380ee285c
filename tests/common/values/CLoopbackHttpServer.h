#pragma once

#include <winsock2.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A small HTTP server on 127.0.0.1 for the transfer tests: answers GET requests from a table
// of paths (404 for the rest), one connection at a time, and stops with the object (or after
// 30 seconds at the latest).
class CLoopbackHttpServer
{
public:
    CLoopbackHttpServer();
    ~CLoopbackHttpServer();
    CLoopbackHttpServer(const CLoopbackHttpServer&) = delete;
    CLoopbackHttpServer& operator=(const CLoopbackHttpServer&) = delete;

    bool IsListening() const { return m_hListener != INVALID_SOCKET; }
    unsigned short Port() const { return m_nPort; }
    void SetAnswer(const std::string& path, int nStatus, const std::string& body);
    // The request lines received ("GET /a.txt HTTP/1.1").
    std::vector<std::string> Requests();

private:
    void Serve();
    void Answer(SOCKET hClient);

    SOCKET m_hListener;
    unsigned short m_nPort;
    std::atomic<bool> m_bStop;
    std::mutex m_mutex;
    std::map<std::string, std::pair<int, std::string>> m_answers;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
