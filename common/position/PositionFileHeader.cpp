#include "PositionFileHeader.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "CZipReader.h"

namespace
{
// Exchange files: entries that carry the module type, and the place of its value.
const char* const kExchangeEntryPrefix = "MZut";
const size_t kExchangeEntryMinName = 10;
const size_t kExchangeHeadSize = 8192;
const char* const kModuleType = "ModuleType";
const size_t kModuleTypeValueOffset = 12;
const size_t kModuleTypeDigits = 3;

// Module-suffixed classic programs: their own four-letter code and the suffixed code.
struct VariantRow
{
    const char* pszCode;
    const char* pszSuffixed;
};
const VariantRow kVariants[] = {
    { "JOMS", "JOXU/MS" }, { "MUBT", "MUFY/BT" }, { "MUCH", "MUFY/CH" }, { "MUSC", "MUFY/SC" },
    { "GAUD", "GAXO/UD" }, { "GAZW", "GAXO/Z2" }, { "JOKR", "JOXU/KR" },
};

// Up to nMax bytes from the start of the file; empty when it cannot be read. Opened as the
// document library opens a position, sharing it for reading, writing and deleting: another
// module saving the position holds its new file with write and delete access for a moment.
CString ReadHead(const char* pszPath, size_t nMax)
{
    const HANDLE hFile = CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return CString();
    char buf[256] = {};
    DWORD nRead = 0;
    if (!ReadFile(hFile, buf, static_cast<DWORD>(nMax < sizeof(buf) ? nMax : sizeof(buf) - 1), &nRead, NULL))
        nRead = 0;
    CloseHandle(hFile);
    // Treated as text: a zero byte ends it.
    return CString(buf, static_cast<int>(strnlen(buf, nRead)));
}

// The text after name="..."; empty when the name or the closing quote is missing.
CString FindAttrValue(const CString& strText, const char* pszName, int nFrom)
{
    const int nName = strText.Find(pszName, nFrom);
    if (nName < 0)
        return CString();
    const int nStart = nName + static_cast<int>(strlen(pszName)) + 2;
    if (nStart > strText.GetLength())
        return CString();
    const int nEnd = strText.Find('"', nStart);
    if (nEnd < 0)
        return CString();
    return strText.Mid(nStart, nEnd - nStart);
}
}

CString GetClassicProgramCode(const char* pszPath)
{
    CString strText = ReadHead(pszPath, 88);
    if (strText.IsEmpty())
        return CString();
    const int nLineEnd = strText.Find('\n');
    if (nLineEnd >= 0)
        strText = strText.Left(nLineEnd);

    CString strCode;
    const int nQuote = strText.Find('\'');
    const int nDash = strText.Find('-');
    if (nQuote >= 0)
        strCode = strText.Mid(nQuote + 1, 7);
    else if (nDash >= 0)
        strCode = strText.Mid(nDash >= 2 ? nDash - 2 : 0, 7);   // a dash at the very start: from the start
    else if (strText.Find("OKVA") >= 0)
        strCode = "TR-OKVA";
    else
        return CString();

    const CString strLast = strCode.Right(4);
    for (const VariantRow& row : kVariants) {
        if (strLast == row.pszCode)
            return CString("TR-") + row.pszSuffixed;
    }
    return strCode;
}

int ReadPositionHeader(const char* pszPath, CString& strProgName, CString& strModuleName,
                       CString* pVersion)
{
    const CString strText = ReadHead(pszPath, 127);
    if (strText.IsEmpty())
        return 1;
    strProgName = FindAttrValue(strText, "progname", 0);
    strModuleName = FindAttrValue(strText, "modulename", 0);
    if (pVersion != NULL) {
        // After the root's name, so that the declaration's version is not taken.
        const int nRoot = strText.Find("root");
        *pVersion = nRoot < 0 ? CString() : FindAttrValue(strText, "version", nRoot);
    }
    return 1;
}

int GetExchangeFileModuleType(const char* pszPath)
{
    CZipReader zip;
    if (!zip.Open(pszPath))
        return 0;
    for (const CZipReader::Entry& entry : zip.GetEntries()) {
        if (entry.strName.size() < kExchangeEntryMinName ||
            entry.strName.compare(0, strlen(kExchangeEntryPrefix), kExchangeEntryPrefix) != 0)
            continue;
        // The first such entry decides, whatever it holds.
        std::string strText;
        if (!zip.ReadStart(entry, kExchangeHeadSize, strText))
            return 0;
        strText.resize(strlen(strText.c_str()));   // treated as text: a zero byte ends it
        const size_t nName = strText.find(kModuleType);
        if (nName == std::string::npos || nName + kModuleTypeValueOffset >= strText.size())
            return 0;
        const std::string strDigits = strText.substr(nName + kModuleTypeValueOffset, kModuleTypeDigits);
        int nType = 0;
        return sscanf(strDigits.c_str(), "%d", &nType) == 1 ? nType : 0;
    }
    return 0;
}
