/*
 * Runs the control conversation of the loopback FTP server. Each line read from a connection is
 * split into an upper-cased command and its argument, recorded under the shared mutex, and
 * answered from a fixed set of replies. SetFile and File fill and read the path-to-content table
 * that SIZE, RETR and STOR work on, so a test seeds files before the client connects and checks
 * uploads afterwards. A transfer needs PASV first: PASV opens the data listener that the next RETR
 * or STOR accepts on and then closes. The constructor starts the serving thread and the destructor
 * stops it, so the derived members exist for as long as a session can reach them.
 */
#include "CLoopbackFtpServer.h"

#include <sstream>

#include "CLoopbackSocket.h"

namespace {

// The path a command names, absolute.
std::string PathOf(const std::string& argument)
{
    // A relative argument gets a leading slash, so "a.txt" and "/a.txt" name the same table entry;
    // an empty argument becomes "/".
    return !argument.empty() && argument[0] == '/' ? argument : "/" + argument;
}

}  // namespace

CLoopbackFtpServer::CLoopbackFtpServer()
{
    // Start comes last so that Session, running on the serving thread, only ever sees the fully
    // built derived object and its tables.
    Start();
}

CLoopbackFtpServer::~CLoopbackFtpServer()
{
    // Stop joins the serving thread while m_files and m_commands still exist; the base
    // destructor's own Stop runs after they are gone.
    Stop();
}

void CLoopbackFtpServer::SetFile(const std::string& path, const std::string& content)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces any earlier content at exactly this path; the path is stored as given, while
    // command arguments pass through PathOf first.
    m_files[path] = content;
}

std::string CLoopbackFtpServer::File(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_files.find(path);
    // SIZE and RETR compare against this marker, so stored content equal to "(none)" reads as a
    // missing file there.
    return it != m_files.end() ? it->second : "(none)";
}

std::vector<std::string> CLoopbackFtpServer::Commands()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy taken under the lock, so the test can read it while a session is still
    // appending.
    return m_commands;
}

void CLoopbackFtpServer::Session(SOCKET hControl)
{
    // Every reply is one line ended by CR LF on the control socket.
    auto reply = [&](const std::string& text) { CLoopbackSocket::Send(hControl, text + "\r\n"); };
    // The greeting goes out before anything is read, because an FTP client waits for the 220 line
    // before it sends USER.
    reply("220 Pfahlserver bereit");
    // Data listener of the last PASV; INVALID_SOCKET before any PASV and again after each
    // transfer, since RETR and STOR close it.
    SOCKET hPassive = INVALID_SOCKET;
    std::string line;
    // The loop ends on Stop, on QUIT, when the client closes, or after 5000 ms without a complete
    // line.
    while (!Stopping() && CLoopbackSocket::ReadLine(hControl, line, 5000)) {
        const size_t nBlank = line.find(' ');
        // For "retr a.txt" the command becomes "RETR" and the argument "a.txt"; a line without a
        // blank is all command, with an empty argument.
        std::string command = line.substr(0, nBlank);
        for (char& ch : command)
            ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
        const std::string argument = nBlank == std::string::npos ? "" : line.substr(nBlank + 1);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Recorded before dispatch, so unknown commands and refused RETRs appear too, and
            // passwords are kept as sent, e.g. "PASS x".
            m_commands.push_back(command + (argument.empty() ? "" : " " + argument));
        }

        // Any user name and any password are accepted.
        if (command == "USER") {
            reply("331 Kennwort bitte");
        } else if (command == "PASS") {
            reply("230 angemeldet");
        } else if (command == "TYPE" || command == "MODE" || command == "STRU") {
            reply("200 ok");
        } else if (command == "PWD") {
            // The working directory is always reported as "/", and CWD changes nothing, so paths
            // are resolved by PathOf alone.
            reply("257 \"/\"");
        } else if (command == "CWD") {
            reply("250 ok");
        } else if (command == "SYST") {
            reply("215 UNIX Type: L8");
        } else if (command == "MKD") {
            reply("257 \"" + PathOf(argument) + "\" angelegt");
        } else if (command == "PASV") {
            // A second PASV drops the earlier, unused data listener before opening a new one.
            CLoopbackSocket::Close(hPassive);
            unsigned short nDataPort = 0;
            hPassive = CLoopbackSocket::Listen(nDataPort);
            std::ostringstream text;
            // The port goes out as two bytes, high then low: port 50000 is 195*256+80 and is sent
            // as "...,195,80)".
            text << "227 Entering Passive Mode (127,0,0,1," << (nDataPort >> 8) << "," << (nDataPort & 0xFF) << ")";
            // 425 when no data listener could be opened; the 227 text built above is then not
            // used.
            reply(hPassive != INVALID_SOCKET ? text.str() : "425 kein Port");
        } else if (command == "SIZE") {
            const std::string content = File(PathOf(argument));
            // The size is the byte count of the stored string.
            reply(content != "(none)" ? "213 " + std::to_string(content.size()) : "550 nicht gefunden");
        } else if (command == "RETR" || command == "STOR") {
            const std::string path = PathOf(argument);
            const std::string content = File(path);
            // Only RETR needs an existing file; STOR creates or replaces the entry.
            if (command == "RETR" && content == "(none)") {
                reply("550 nicht gefunden");
                // Skips the data connection, so a PASV listener stays open for a later transfer.
                continue;
            }
            reply("150 Datenverbindung");
            // Waits up to 5000 ms for the client to connect to the passive port.
            SOCKET hData = CLoopbackSocket::Accept(hPassive, 5000);
            // Each passive listener serves one transfer; the next transfer needs a new PASV.
            CLoopbackSocket::Close(hPassive);
            if (command == "RETR")
                CLoopbackSocket::Send(hData, content);
            else
                SetFile(path, CLoopbackSocket::ReadAll(hData, 5000));
            // Closing the data socket is what tells a RETR client the file has ended.
            CLoopbackSocket::Close(hData);
            // 226 is sent even when no data connection came within the wait.
            reply("226 fertig");
        } else if (command == "QUIT") {
            reply("221 tschüss");
            // Leaves the loop; Serve then closes the control socket.
            break;
        } else {
            reply("502 nicht unterstützt");
        }
    }
    // Frees a passive listener that no transfer used.
    CLoopbackSocket::Close(hPassive);
}
