#pragma once

#include <winsock2.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small FTP server on 127.0.0.1 for the transfer tests: any login, passive transfers of the
// files of its table (RETR, STOR), MKD recorded; one control connection at a time; stops with
// the object (or after 30 seconds at the latest).
class CLoopbackFtpServer
{
public:
    CLoopbackFtpServer();
    ~CLoopbackFtpServer();
    CLoopbackFtpServer(const CLoopbackFtpServer&) = delete;
    CLoopbackFtpServer& operator=(const CLoopbackFtpServer&) = delete;

    bool IsListening() const { return m_hListener != INVALID_SOCKET; }
    unsigned short Port() const { return m_nPort; }
    void SetFile(const std::string& path, const std::string& content);
    // The content stored under the path; "(none)" when there is no such file.
    std::string File(const std::string& path);
    // The commands received, passwords included ("USER pfahl", "RETR /a.txt").
    std::vector<std::string> Commands();

private:
    void Serve();
    void Session(SOCKET hControl);

    SOCKET m_hListener;
    unsigned short m_nPort;
    std::atomic<bool> m_bStop;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_commands;
    std::thread m_thread;
};
