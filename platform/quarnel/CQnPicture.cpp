/*
 * Reads a picture file whole into memory and passes its bytes to the document's shared
 * CDocumentPictures, with the extension of its name as the picture's kind. CDocumentPictures alone
 * decides whether the picture is taken and builds its RTF group.
 */
#include "CQnPicture.h"

#include <CDocumentPictures.h>

#include <windows.h>

#include <cstring>
#include <string>

namespace {

// Larger files than the document's pictures take are not read.
bool ReadFileBytes(const char* pszPath, std::string& bytes)
{
    HANDLE hFile = CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD dwHigh = 0;
    const DWORD dwSize = GetFileSize(hFile, &dwHigh);
    bool bOk = false;
    // An empty file, a file of 4 GiB or more (dwHigh set) or one above the pictures' byte bound is
    // refused before any memory is reserved.
    if (dwSize != INVALID_FILE_SIZE && dwHigh == 0 && dwSize > 0 && dwSize <= kMaxDocumentPictureFileBytes) {
        bytes.resize(dwSize);
        DWORD dwRead = 0;
        bOk = ReadFile(hFile, &bytes[0], dwSize, &dwRead, NULL) && dwRead == dwSize;
    }
    CloseHandle(hFile);
    return bOk;
}

// The extension of the file's name, from the last dot after its last folder on.
std::string Extension(const char* pszPath)
{
    const char* pszDot = strrchr(pszPath, '.');
    // A dot inside a folder name, as in "C:\a.b\pic", gives no extension.
    if (pszDot == nullptr || strchr(pszDot, '\\') != nullptr || strchr(pszDot, '/') != nullptr)
        return std::string();
    return pszDot;
}

} // namespace

bool CQnPicture::ToRtf(const char* pszPath, double dWidthCm, double dHeightCm, CDocumentPictures& pictures,
                       std::string& strRtf)
{
    strRtf.clear();
    std::string bytes;
    if (!pszPath || !ReadFileBytes(pszPath, bytes))
        return false;
    // Only Taken counts as success; any other answer leaves strRtf as Add left it.
    return pictures.Add(bytes, Extension(pszPath), dWidthCm, dHeightCm, strRtf) == EDocumentPicture::Taken;
}
