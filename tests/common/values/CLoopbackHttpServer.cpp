#include "CLoopbackHttpServer.h"

#include <chrono>
#include <sstream>

#include "CLoopbackSocket.h"

CLoopbackHttpServer::CLoopbackHttpServer() : m_hListener(INVALID_SOCKET), m_nPort(0), m_bStop(false)
{
    m_hListener = CLoopbackSocket::Listen(m_nPort);
    if (m_hListener != INVALID_SOCKET)
        m_thread = std::thread(&CLoopbackHttpServer::Serve, this);
}

CLoopbackHttpServer::~CLoopbackHttpServer()
{
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    CLoopbackSocket::Close(m_hListener);
}

void CLoopbackHttpServer::SetAnswer(const std::string& path, int nStatus, const std::string& body)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers[path] = std::make_pair(nStatus, body);
}

std::vector<std::string> CLoopbackHttpServer::Requests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void CLoopbackHttpServer::Serve()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!m_bStop && std::chrono::steady_clock::now() < end) {
        SOCKET hClient = CLoopbackSocket::Accept(m_hListener, 100);
        if (hClient == INVALID_SOCKET)
            continue;
        Answer(hClient);
        CLoopbackSocket::Close(hClient);
    }
}

void CLoopbackHttpServer::Answer(SOCKET hClient)
{
    std::string requestLine;
    if (!CLoopbackSocket::ReadLine(hClient, requestLine, 5000))
        return;
    for (std::string header; CLoopbackSocket::ReadLine(hClient, header, 5000) && !header.empty();) {
    }
    std::istringstream words(requestLine);
    std::string verb;
    std::string path;
    words >> verb >> path;

    int nStatus = 404;
    std::string body = "nicht gefunden";
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(requestLine);
        auto it = m_answers.find(path);
        if (it != m_answers.end()) {
            nStatus = it->second.first;
            body = it->second.second;
        }
    }
    std::ostringstream answer;
    answer << "HTTP/1.1 " << nStatus << (nStatus == 200 ? " OK" : " Error") << "\r\n"
           << "Content-Type: application/octet-stream\r\n"
           << "Content-Length: " << body.size() << "\r\n"
           << "Connection: close\r\n\r\n"
           << body;
    CLoopbackSocket::Send(hClient, answer.str());
}
