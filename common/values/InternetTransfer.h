#pragma once

#include <afx.h>

// Transfers of single files between a local file and an FTP or HTTP server, and the clean-up
// of addresses and paths users type. Every transfer answers FALSE on any failure (address,
// local folder or file, connection, server answer) and never raises.

// A complete address with its scheme: "ftp." and "www." addresses get "ftp://" and "http://",
// "%20" becomes a blank, "%5C" and "\" become "/". An explicit port other than the scheme's
// stays in the address.
CString NormalizeUrl(CString strAddress);
// The object part of an address as a path ("/a/b c.txt" of "ftp://server/a/b%20c.txt"), or the
// whole text when it is no address; doubled "\" become single ones.
CString GetUrlPath(CString strAddress);

// FtpDownload or HttpDownload by the address's service.
BOOL DownloadUrl(CString strAddress, CString strLocalPath, CString strUser, CString strPassword, bool bAscii);
// Fetches the file with the FTP get-file operation (an existing local file is overwritten).
BOOL FtpDownload(CString strAddress, CString strLocalPath, CString strUser, CString strPassword, bool bAscii);
// Fetches the file by reading the remote file in blocks.
BOOL FtpDownloadStream(CString strAddress, CString strLocalPath, CString strUser, CString strPassword, bool bAscii);
// Fetches the file with a GET request; an answer other than 200 is a failure and writes nothing.
BOOL HttpDownload(CString strAddress, CString strLocalPath);
// Puts the local file onto the server, creating its folder there first.
BOOL FtpUpload(CString strLocalFile, CString strAddress, CString strUser, CString strPassword, bool bAscii);
