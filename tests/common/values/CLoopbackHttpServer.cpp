/*
 * Answers one HTTP request per connection from a table the test fills with SetAnswer, keyed by the
 * exact request path. The request line is recorded under the shared mutex, the headers are read
 * and ignored, and the response carries Content-Length and Connection: close, matching the serving
 * loop, which closes the socket after each session. Paths without an entry get 404 with a short
 * body.
 */
#include "CLoopbackHttpServer.h"

#include <sstream>

#include "CLoopbackSocket.h"

CLoopbackHttpServer::CLoopbackHttpServer()
{
    // Start comes last so the serving thread only sees the fully built object and its tables.
    Start();
}

CLoopbackHttpServer::~CLoopbackHttpServer()
{
    // Joins the serving thread while m_answers and m_requests still exist.
    Stop();
}

void CLoopbackHttpServer::SetAnswer(const std::string& path, int nStatus, const std::string& body)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces an earlier answer for the same path; the key has to match the path as the client
    // sends it, query and escapes included.
    m_answers[path] = std::make_pair(nStatus, body);
}

std::vector<std::string> CLoopbackHttpServer::Requests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void CLoopbackHttpServer::Session(SOCKET hClient)
{
    std::string requestLine;
    // A connection that sends no line within 5000 ms is closed without any response.
    if (!CLoopbackSocket::ReadLine(hClient, requestLine, 5000))
        return;
    // Reads header lines up to the blank one that ends them; a request body is never read.
    for (std::string header; CLoopbackSocket::ReadLine(hClient, header, 5000) && !header.empty();) {
    }
    std::istringstream words(requestLine);
    std::string verb;
    std::string path;
    // For "GET /a%20b.txt HTTP/1.1" verb is "GET" and path "/a%20b.txt"; verb is not checked, so
    // every method gets the same answer.
    words >> verb >> path;

    int nStatus = 404;
    std::string body = "nicht gefunden";
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded whether or not the path has an answer.
        m_requests.push_back(requestLine);
        auto it = m_answers.find(path);
        if (it != m_answers.end()) {
            nStatus = it->second.first;
            body = it->second.second;
        }
    }
    std::ostringstream answer;
    // Only status 200 gets the reason "OK"; every other status, 404 included, is sent with
    // "Error".
    answer << "HTTP/1.1 " << nStatus << (nStatus == 200 ? " OK" : " Error") << "\r\n"
           << "Content-Type: application/octet-stream\r\n"
           << "Content-Length: " << body.size() << "\r\n"
           << "Connection: close\r\n\r\n"
           << body;
    CLoopbackSocket::Send(hClient, answer.str());
}
