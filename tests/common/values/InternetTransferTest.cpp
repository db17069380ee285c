// Addresses cleaned up as users type them, and transfers against small HTTP and FTP servers
// that the test starts on 127.0.0.1: a found file, a missing one (404 and 550), a port nobody
// listens on, local folders made or refused, uploads with their server folder.
#include <winsock2.h>

#include "InternetTransfer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "CLoopbackFtpServer.h"
#include "CLoopbackHttpServer.h"
#include "CLoopbackSocket.h"
#include "CTestFolder.h"

namespace {

// Binary content: line ends and a zero byte must arrive unchanged.
const char kBytes[] = "Pfahl;Länge\r\n1;12,5\n\0Ende";
// sizeof counts the literal's closing zero, so minus one keeps the embedded zero and "Ende" but
// drops the terminator; built from the pointer alone the string would stop at the embedded zero.
const std::string kContent(kBytes, sizeof(kBytes) - 1);

bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A port on 127.0.0.1 that nobody listens on any more.
unsigned short ClosedPort()
{
    // Listen fills nPort with the port it bound; closing the socket at once leaves a loopback port
    // on which a connection attempt is refused.
    unsigned short nPort = 0;
    SOCKET hSocket = CLoopbackSocket::Listen(nPort);
    CLoopbackSocket::Close(hSocket);
    return nPort;
}

std::string Url(const char* pszScheme, unsigned short nPort, const char* pszPath)
{
    return std::string(pszScheme) + "://127.0.0.1:" + std::to_string(nPort) + pszPath;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    for (const std::string& l : lines)
        if (l == line)
            return true;
    return false;
}

// Runs a transfer and checks that it returned at all: the bound is generous, far above what a
// transfer from the loopback server takes, and only catches one that waits for a time-out.
template <class F>
BOOL Timed(F transfer)
{
    // steady_clock is used so that a change of the wall clock during the transfer cannot distort
    // the measured time.
    const auto start = std::chrono::steady_clock::now();
    const BOOL bResult = transfer();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    return bResult;
}

}  // namespace

TEST(InternetTransferTest, NormalizesAddressesAsUsersTypeThem)
{
    struct Case
    {
        const char* address;
        const char* expected;
        const char* why;
    };
    const Case cases[] = {
        { "www.kalvon.de/daten/Pfahl%20neu.txt", "http://www.kalvon.de/daten/Pfahl neu.txt", "www. without scheme" },
        { "ftp.kalvon.de\\pfahl\\daten.txt", "ftp://ftp.kalvon.de/pfahl/daten.txt", "ftp. with backslashes" },
        { "FTP.kalvon.de/a.txt", "ftp://FTP.kalvon.de/a.txt", "the start in any letter case" },
        { "http://kalvon.de:80/a.txt", "http://kalvon.de/a.txt", "the scheme's own port" },
        { "http://127.0.0.1:8080/a.txt", "http://127.0.0.1:8080/a.txt", "another port stays" },
        { "ftp://kalvon.de/a%5Cb.txt", "ftp://kalvon.de/a/b.txt", "an escaped backslash" },
        { "  kein Ziel", "kein Ziel", "no address: the text itself, leading blanks removed" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, std::string(NormalizeUrl(c.address))) << c.why;
}

TEST(InternetTransferTest, GivesTheObjectPartOrTheLocalPath)
{
    struct Case
    {
        const char* address;
        const char* expected;
    };
    // For a URL the decoded part after the host is returned; for a local path doubled backslashes
    // collapse and %5C becomes a backslash, while in an ftp URL NormalizeUrl turns it into a
    // slash.
    const Case cases[] = {
        { "ftp://kalvon.de/pfahl/Daten%20neu.txt", "/pfahl/Daten neu.txt" },
        { "C:\\\\Pfahl\\\\daten.txt", "C:\\Pfahl\\daten.txt" },
        { "C:\\Pfahl\\daten.txt", "C:\\Pfahl\\daten.txt" },
        { "Daten%5Cp1.txt", "Daten\\p1.txt" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, std::string(GetUrlPath(c.address))) << c.address;
}

TEST(InternetTransferTest, HttpDownloadsAFoundFileIntoANewFolder)
{
    CLoopbackHttpServer server;
    ASSERT_TRUE(server.IsListening());
    // The server matches the escaped path, and the Requests check below shows the download sends
    // exactly one GET with %20 left as it is.
    server.SetAnswer("/daten/pfahl%201.txt", 200, kContent);   // a blank travels escaped
    CTestFolder folder;
    // Neither neu nor tiefer exists yet, so success shows that the download creates the missing
    // folders.
    const std::string local = folder.Path("neu\\tiefer\\pfahl.txt");
    EXPECT_TRUE(Timed([&] { return HttpDownload(Url("http", server.Port(), "/daten/pfahl%201.txt").c_str(), local.c_str()); }));
    EXPECT_EQ(kContent, CTestFolder::ReadFile(local));
    EXPECT_EQ(std::vector<std::string>{ "GET /daten/pfahl%201.txt HTTP/1.1" }, server.Requests());

    const std::string viaDispatch = folder.Path("zwei.txt");
    // DownloadUrl picks the transfer by the address's scheme; the empty login and false flag are
    // the values passed for http.
    EXPECT_TRUE(DownloadUrl(Url("http", server.Port(), "/daten/pfahl%201.txt").c_str(), viaDispatch.c_str(), "", "", false));
    EXPECT_EQ(kContent, CTestFolder::ReadFile(viaDispatch));
}

TEST(InternetTransferTest, HttpErrorAnswersAndRefusedPortsAreFailuresThatWriteNothing)
{
    CLoopbackHttpServer server;
    ASSERT_TRUE(server.IsListening());
    server.SetAnswer("/kaputt.txt", 500, "Fehlerseite");
    CTestFolder folder;
    const std::string local = folder.Path("fehlt.txt");
    // No answer is set for /fehlt.txt, which the loopback server answers as not found.
    EXPECT_FALSE(Timed([&] { return HttpDownload(Url("http", server.Port(), "/fehlt.txt").c_str(), local.c_str()); }))
        << "404";
    // The 500 answer carries a body, and that error page must not be saved as the file either.
    EXPECT_FALSE(HttpDownload(Url("http", server.Port(), "/kaputt.txt").c_str(), local.c_str())) << "500";
    EXPECT_FALSE(Exists(local));

    // A failed download must not replace or empty a file that is already there.
    folder.WriteFile("alt.txt", "alter Stand");
    EXPECT_FALSE(HttpDownload(Url("http", server.Port(), "/fehlt.txt").c_str(), folder.Path("alt.txt").c_str()));
    EXPECT_EQ("alter Stand", CTestFolder::ReadFile(folder.Path("alt.txt"))) << "an older file stays as it was";

    // Timed fails the test if connecting to a refused port waits for a time-out instead of failing
    // quickly.
    EXPECT_FALSE(Timed([&] { return HttpDownload(Url("http", ClosedPort(), "/a.txt").c_str(), local.c_str()); }))
        << "nobody listens";
    EXPECT_FALSE(Exists(local));
}

TEST(InternetTransferTest, AddressesOfAnotherServiceAndLocalFoldersThatCannotBeMadeFail)
{
    CLoopbackHttpServer server;
    ASSERT_TRUE(server.IsListening());
    server.SetAnswer("/a.txt", 200, kContent);
    CTestFolder folder;
    folder.WriteFile("datei", "x");
    const std::string blocked = folder.Path("datei\\a.txt");
    EXPECT_FALSE(HttpDownload(Url("http", server.Port(), "/a.txt").c_str(), blocked.c_str()))
        << "a file stands where the folder should be";
    EXPECT_FALSE(Exists(blocked));

    const std::string local = folder.Path("a.txt");
    // The schemes must match the call: an ftp address given to HttpDownload and an http address
    // given to FtpDownload both fail, although a server listens on that port.
    EXPECT_FALSE(HttpDownload(Url("ftp", server.Port(), "/a.txt").c_str(), local.c_str()));
    EXPECT_FALSE(FtpDownload(Url("http", server.Port(), "/a.txt").c_str(), local.c_str(), "", "", false));
    EXPECT_FALSE(DownloadUrl("file://C:/a.txt", local.c_str(), "", "", false));
    EXPECT_FALSE(DownloadUrl("", local.c_str(), "", "", false));
    EXPECT_FALSE(FtpUpload(local.c_str(), "kein Ziel", "", "", false));
    EXPECT_FALSE(Exists(local));
}

TEST(InternetTransferTest, FtpDownloadsWithAndWithoutLoginInBothWays)
{
    CLoopbackFtpServer server;
    ASSERT_TRUE(server.IsListening());
    server.SetFile("/pfahl/daten.txt", kContent);
    CTestFolder folder;
    const std::string url = Url("ftp", server.Port(), "/pfahl/daten.txt");

    const std::string local = folder.Path("ftp\\daten.txt");
    // With user and password given they are sent as USER and PASS; the final false gives a binary
    // transfer, TYPE I, and RETR names the full path.
    EXPECT_TRUE(Timed([&] { return FtpDownload(url.c_str(), local.c_str(), "pfahl", "geheim", false); }));
    EXPECT_EQ(kContent, CTestFolder::ReadFile(local));
    const std::vector<std::string> commands = server.Commands();
    EXPECT_TRUE(Contains(commands, "USER pfahl"));
    EXPECT_TRUE(Contains(commands, "PASS geheim"));
    EXPECT_TRUE(Contains(commands, "PASV")) << "passive transfers";
    EXPECT_TRUE(Contains(commands, "TYPE I"));
    EXPECT_TRUE(Contains(commands, "RETR /pfahl/daten.txt"));

    const std::string stream = folder.Path("stream.txt");
    // An empty user gives an anonymous login, and the final true selects TYPE A; the bytes written
    // are still compared with kContent.
    EXPECT_TRUE(Timed([&] { return FtpDownloadStream(url.c_str(), stream.c_str(), "", "", true); }));
    EXPECT_EQ(kContent, CTestFolder::ReadFile(stream));
    EXPECT_TRUE(Contains(server.Commands(), "USER anonymous")) << "no user: an anonymous login";
    EXPECT_TRUE(Contains(server.Commands(), "TYPE A"));

    const std::string viaDispatch = folder.Path("drei.txt");
    EXPECT_TRUE(DownloadUrl(url.c_str(), viaDispatch.c_str(), "", "", false));
    EXPECT_EQ(kContent, CTestFolder::ReadFile(viaDispatch));
}

TEST(InternetTransferTest, FtpFailuresWriteNothing)
{
    CLoopbackFtpServer server;
    ASSERT_TRUE(server.IsListening());
    CTestFolder folder;
    const std::string local = folder.Path("fehlt.txt");
    const std::string missing = Url("ftp", server.Port(), "/fehlt.txt");
    // Nothing was put on this server, so /fehlt.txt is missing for both download ways.
    EXPECT_FALSE(Timed([&] { return FtpDownload(missing.c_str(), local.c_str(), "", "", false); }));
    EXPECT_FALSE(Exists(local));
    EXPECT_FALSE(Timed([&] { return FtpDownloadStream(missing.c_str(), local.c_str(), "", "", false); }));
    EXPECT_FALSE(Exists(local));
    EXPECT_FALSE(Timed([&] { return FtpDownload(Url("ftp", ClosedPort(), "/a.txt").c_str(), local.c_str(), "", "", false); }));
    EXPECT_FALSE(Exists(local));
}

TEST(InternetTransferTest, FtpUploadPutsTheFileIntoItsFolderOnTheServer)
{
    CLoopbackFtpServer server;
    ASSERT_TRUE(server.IsListening());
    CTestFolder folder;
    folder.WriteFile("hoch.txt", kContent);
    // The target folder /ablage/neu is new on the server, so the upload must send MKD for it
    // before the file arrives there.
    EXPECT_TRUE(Timed([&] {
        return FtpUpload(folder.Path("hoch.txt").c_str(), Url("ftp", server.Port(), "/ablage/neu/hoch.txt").c_str(),
                         "pfahl", "geheim", false);
    }));
    EXPECT_EQ(kContent, server.File("/ablage/neu/hoch.txt"));
    EXPECT_TRUE(Contains(server.Commands(), "MKD /ablage/neu"));

    EXPECT_FALSE(FtpUpload(folder.Path("fehlt.txt").c_str(), Url("ftp", server.Port(), "/ablage/x.txt").c_str(), "",
                           "", false))
        << "no local file";
    // server.File gives "(none)" here, showing that no file reached the server when the local
    // source was missing.
    EXPECT_EQ("(none)", server.File("/ablage/x.txt"));
    EXPECT_FALSE(Timed([&] {
        return FtpUpload(folder.Path("hoch.txt").c_str(), Url("ftp", ClosedPort(), "/x.txt").c_str(), "", "", false);
    }));
}
