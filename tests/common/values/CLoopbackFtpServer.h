#pragma once

#include "CLoopbackServer.h"

#include <map>
#include <string>
#include <vector>

// A small FTP server for the transfer tests: any login, passive transfers of the files of its
// table (RETR, STOR), MKD recorded.
class CLoopbackFtpServer : public CLoopbackServer
{
public:
    CLoopbackFtpServer();
    virtual ~CLoopbackFtpServer();

    void SetFile(const std::string& path, const std::string& content);
    // The content stored under the path; "(none)" when there is no such file.
    std::string File(const std::string& path);
    // The commands received, passwords included ("USER pfahl", "RETR /a.txt").
    std::vector<std::string> Commands();

protected:
    virtual void Session(SOCKET hControl) override;

private:
    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_commands;
};
