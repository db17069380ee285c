#include "InternetTransfer.h"

#include <afxinet.h>

#include <memory>
#include <new>

#include "FileHelpers.h"

namespace {

// Agent names for the session constructor: OpenDownloadSession uses the first, FtpUpload the
// second.
const char* const kDownloadAgent = "InternetSession";
const char* const kUploadAgent = "FTP-Session";
// 20 seconds, set for connecting, receiving and sending, but only on download sessions; the upload
// session keeps the library's defaults.
const DWORD kTimeoutMs = 20000;
const UINT kBlockSize = 8192;
// RELOAD fetches from the server even when a cached copy exists, and NO_CACHE_WRITE keeps the
// fetched file out of the cache.
const DWORD kDownloadFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE;

// One address as the transfers use it.
struct Address
{
    // Filled by AfxParseURL; dwService is one of the AFX_INET_SERVICE_ values.
    DWORD dwService = 0;
    CString strServer;
    CString strObject;
    INTERNET_PORT nPort = 0;
};

INTERNET_PORT DefaultPort(DWORD dwService)
{
    // Every service other than FTP gets the HTTP port, which is why NormalizeUrl compares against
    // it only for FTP and HTTP.
    return dwService == AFX_INET_SERVICE_FTP ? INTERNET_DEFAULT_FTP_PORT : INTERNET_DEFAULT_HTTP_PORT;
}

// The normalized address when it names the service; "%20" in its object is a blank.
bool ParseFor(CString strAddress, DWORD dwService, Address& address)
{
    // The service must match exactly, so an address whose parsed service differs (for example
    // HTTPS when HTTP is asked) fails here.
    if (!AfxParseURL(NormalizeUrl(strAddress), address.dwService, address.strServer, address.strObject,
                     address.nPort) ||
        address.dwService != dwService)
        return false;
    // Blanks are restored after parsing so the server receives the name with a blank, whatever
    // form the parser hands back.
    address.strObject.Replace("%20", " ");
    return true;
}

// Runs a transfer: any exception of the class library (or of memory) on the way is a failure.
template <class F>
BOOL Guarded(F transfer)
{
    try {
        return transfer();
    } catch (CException* e) {
        // Class-library exceptions are thrown as heap pointers and must be freed with Delete; any
        // other exception type is not caught and propagates.
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    return FALSE;
}

// Creates the local file's folder; a bare file name needs none.
bool PrepareLocalFolder(const CString& strLocalPath)
{
    const CString strFolder = GetDriveAndDir(strLocalPath);
    // An empty folder part (bare file name) counts as success without creating anything.
    return strFolder.IsEmpty() || MakeDirectory(strFolder);
}

std::unique_ptr<CInternetSession> OpenDownloadSession()
{
    // PRE_CONFIG_INTERNET_ACCESS takes the system's proxy settings; 1 is the context value.
    std::unique_ptr<CInternetSession> pSession(new CInternetSession(kDownloadAgent, 1, PRE_CONFIG_INTERNET_ACCESS));
    pSession->SetOption(INTERNET_OPTION_CONNECT_TIMEOUT, kTimeoutMs);
    pSession->SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, kTimeoutMs);
    pSession->SetOption(INTERNET_OPTION_SEND_TIMEOUT, kTimeoutMs);
    return pSession;
}

std::unique_ptr<CFtpConnection> ConnectFtp(CInternetSession& session, const Address& address, const CString& strUser,
                                           const CString& strPassword)
{
    // The final TRUE asks for passive mode; an empty user or password is passed as NULL, which
    // lets the library log in anonymously.
    return std::unique_ptr<CFtpConnection>(session.GetFtpConnection(
        address.strServer, strUser.IsEmpty() ? NULL : static_cast<LPCSTR>(strUser),
        strPassword.IsEmpty() ? NULL : static_cast<LPCSTR>(strPassword), address.nPort, TRUE));
}

// What an FTP download has opened before its transfer.
struct FtpSource
{
    Address address;
    CString strLocal;
    // Declared before pConnection, so members are destroyed in reverse order and the connection is
    // always deleted before its session.
    std::unique_ptr<CInternetSession> pSession;
    std::unique_ptr<CFtpConnection> pConnection;
};

// The common steps of the FTP downloads: address, session, login and the local folder; false
// when the address is no FTP address or the folder cannot be made (connection failures raise).
bool OpenFtpSource(const CString& strAddress, const CString& strLocalPath, const CString& strUser,
                   const CString& strPassword, FtpSource& source)
{
    // The local path is cleaned like an address path ("%20", "%5C", doubled backslashes) before
    // anything is opened.
    source.strLocal = GetUrlPath(strLocalPath);
    if (!ParseFor(strAddress, AFX_INET_SERVICE_FTP, source.address))
        return false;
    source.pSession = OpenDownloadSession();
    // Login happens before the local folder is made; a failed login raises, and Guarded turns that
    // into FALSE.
    source.pConnection = ConnectFtp(*source.pSession, source.address, strUser, strPassword);
    return PrepareLocalFolder(source.strLocal);
}

DWORD TransferType(bool bAscii)
{
    return bAscii ? FTP_TRANSFER_TYPE_ASCII : FTP_TRANSFER_TYPE_BINARY;
}

// Copies a server's file into a new local file in blocks; a failure on the way removes the
// partial local file and raises again.
void CopyToLocalFile(CInternetFile& remote, const CString& strLocalPath)
{
    // modeCreate truncates an existing file, so the old content is gone as soon as the copy
    // starts.
    CFile local(strLocalPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    try {
        std::unique_ptr<char[]> buffer(new char[kBlockSize]);
        // Read returns 0 at the end of the remote file, which ends the loop.
        for (UINT nRead = remote.Read(buffer.get(), kBlockSize); nRead > 0;
             nRead = remote.Read(buffer.get(), kBlockSize))
            local.Write(buffer.get(), nRead);
        // Close stays inside the try so a failing final write also removes the partial file.
        local.Close();
    } catch (...) {
        // Abort closes without raising, so the delete and the rethrow to Guarded still run.
        local.Abort();
        ::DeleteFileA(strLocalPath);
        throw;
    }
}

}  // namespace

CString NormalizeUrl(CString strAddress)
{
    const CString strStart = strAddress.Left(4);
    if (strStart.CompareNoCase("ftp.") == 0)
        strAddress = "ftp://" + strAddress;
    else if (strStart.CompareNoCase("www.") == 0)
        strAddress = "http://" + strAddress;

    Address address;
    const bool bParsed = AfxParseURL(strAddress, address.dwService, address.strServer, address.strObject,
                                     address.nPort) != FALSE;
    CString strResult;
    if (bParsed) {
        strResult = address.strServer;
        if (address.nPort != DefaultPort(address.dwService) &&
            (address.dwService == AFX_INET_SERVICE_FTP || address.dwService == AFX_INET_SERVICE_HTTP))
            strResult.AppendFormat(":%u", static_cast<unsigned>(address.nPort));
        strResult += address.strObject;
    }
    // A text the parser rejects, or that yields nothing, is returned as given, apart from the
    // replacements below.
    if (strResult.IsEmpty())
        strResult = strAddress;
    // The scheme is prefixed again only for HTTP and FTP; other services come back as server and
    // object alone.
    if (bParsed && address.dwService == AFX_INET_SERVICE_HTTP)
        strResult = "http://" + strResult;
    else if (bParsed && address.dwService == AFX_INET_SERVICE_FTP)
        strResult = "ftp://" + strResult;

    // The order matters: "%5C" first becomes a backslash, and the next but one step turns every
    // backslash into "/", so "a%5Cb" ends as "a/b".
    strResult.Replace("%5C", "\\");
    strResult.Replace("%20", " ");
    strResult.Replace('\\', '/');
    strResult.TrimLeft(' ');
    return strResult;
}

CString GetUrlPath(CString strAddress)
{
    Address address;
    CString strPath = strAddress;
    // The object part is used only when the text parses and has one; otherwise the whole text is
    // cleaned as a path.
    if (AfxParseURL(strAddress, address.dwService, address.strServer, address.strObject, address.nPort) &&
        !address.strObject.IsEmpty())
        strPath = address.strObject;
    strPath.Replace("%5C", "\\");
    strPath.Replace("%20", " ");
    strPath.Replace("\\\\", "\\");
    strPath.TrimLeft(' ');
    return strPath;
}

BOOL DownloadUrl(CString strAddress, CString strLocalPath, CString strUser, CString strPassword, bool bAscii)
{
    Address address;
    // FTP is tried first; an address of neither service returns FALSE before any session is
    // opened.
    if (ParseFor(strAddress, AFX_INET_SERVICE_FTP, address))
        return FtpDownload(strAddress, strLocalPath, strUser, strPassword, bAscii);
    if (ParseFor(strAddress, AFX_INET_SERVICE_HTTP, address))
        return HttpDownload(strAddress, strLocalPath);
    return FALSE;
}

BOOL FtpDownload(CString strAddress, CString strLocalPath, CString strUser, CString strPassword, bool bAscii)
{
    return Guarded([&]() -> BOOL {
        FtpSource source;
        if (!OpenFtpSource(strAddress, strLocalPath, strUser, strPassword, source))
            return FALSE;
        // TransferType(bAscii) chooses text or binary mode and is combined with the cache flags.
        return source.pConnection->GetFile(source.address.strObject, source.strLocal, FALSE, FILE_ATTRIBUTE_NORMAL,
                                           TransferType(bAscii) | kDownloadFlags);
    });
}

BOOL FtpDownloadStream(CString strAddress, CString strLocalPath, CString strUser, CString strPassword, bool bAscii)
{
    return Guarded([&]() -> BOOL {
        FtpSource source;
        if (!OpenFtpSource(strAddress, strLocalPath, strUser, strPassword, source))
            return FALSE;
        // Declared after source, so the remote file is deleted before the connection and the
        // session.
        std::unique_ptr<CInternetFile> pRemote(source.pConnection->OpenFile(
            source.address.strObject, GENERIC_READ, TransferType(bAscii) | kDownloadFlags));
        CopyToLocalFile(*pRemote, source.strLocal);
        return TRUE;
    });
}

BOOL HttpDownload(CString strAddress, CString strLocalPath)
{
    return Guarded([&]() -> BOOL {
        Address address;
        const CString strLocal = GetUrlPath(strLocalPath);
        if (!ParseFor(strAddress, AFX_INET_SERVICE_HTTP, address))
            return FALSE;
        std::unique_ptr<CInternetSession> pSession = OpenDownloadSession();
        std::unique_ptr<CHttpConnection> pConnection(pSession->GetHttpConnection(address.strServer, address.nPort));
        if (!PrepareLocalFolder(strLocal))
            return FALSE;
        std::unique_ptr<CHttpFile> pRequest(pConnection->OpenRequest(
            "GET", address.strObject, NULL, NULL, NULL,
            kDownloadFlags | INTERNET_FLAG_TRANSFER_BINARY | INTERNET_FLAG_EXISTING_CONNECT));
        pRequest->SendRequest();
        DWORD dwStatus = 0;
        // The status is checked before CopyToLocalFile, so an error status leaves no local file
        // behind.
        if (!pRequest->QueryInfoStatusCode(dwStatus) || dwStatus != HTTP_STATUS_OK)
            return FALSE;   // an error page is no download
        CopyToLocalFile(*pRequest, strLocal);
        return TRUE;
    });
}

BOOL FtpUpload(CString strLocalFile, CString strAddress, CString strUser, CString strPassword, bool bAscii)
{
    return Guarded([&]() -> BOOL {
        Address address;
        const CString strLocal = GetUrlPath(strLocalFile);
        if (!ParseFor(strAddress, AFX_INET_SERVICE_FTP, address))
            return FALSE;
        const CString strRemote = GetUrlPath(NormalizeUrl(strAddress));
        CInternetSession session(kUploadAgent, 1, PRE_CONFIG_INTERNET_ACCESS);
        std::unique_ptr<CFtpConnection> pConnection = ConnectFtp(session, address, strUser, strPassword);
        const int nSlash = strRemote.ReverseFind('/');
        // "/dir/a b.txt" asks for "/dir"; a file at the root ("/x.txt", slash at 0) asks for no
        // folder.
        if (nSlash > 0)
            pConnection->CreateDirectory(strRemote.Left(nSlash));   // may exist already
        const BOOL bPut = pConnection->PutFile(strLocal, strRemote, TransferType(bAscii));
        // Closing explicitly before returning; on an exception the destructors close the
        // connection before the session, which is declared earlier.
        pConnection->Close();
        session.Close();
        return bPut;
    });
}
