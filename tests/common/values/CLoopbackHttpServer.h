#pragma once

#include "CLoopbackServer.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A small HTTP server for the transfer tests: answers GET requests from a table of paths as
// they arrive (escapes included), 404 for the rest.
class CLoopbackHttpServer : public CLoopbackServer
{
public:
    CLoopbackHttpServer();
    virtual ~CLoopbackHttpServer();

    void SetAnswer(const std::string& path, int nStatus, const std::string& body);
    // The request lines received ("GET /a.txt HTTP/1.1").
    std::vector<std::string> Requests();

protected:
    virtual void Session(SOCKET hClient) override;

private:
    std::map<std::string, std::pair<int, std::string>> m_answers;
    std::vector<std::string> m_requests;
};
