#include <gtest/gtest.h>

#include <afx.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "PositionFileHeader.h"

namespace
{
CString WriteTemp(const char* pszName, const std::string& strContent)
{
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    CString strPath;
    strPath.Format("%shdr_%lu_%s", szTemp, GetCurrentProcessId(), pszName);
    FILE* pFile = fopen(strPath, "wb");
    fwrite(strContent.data(), 1, strContent.size(), pFile);
    fclose(pFile);
    return strPath;
}
}

TEST(PositionFileHeaderTest, ClassicProgramCode)
{
    struct Case { std::string strHead; const char* pszCode; const char* why; };
    const Case kCases[] = {
        { "Pos 'TR-GAXO Stütze und mehr\r\n", "TR-GAXO", "apostrophe: seven characters after it" },
        { "xxTR-JOXU Fundament\r\n", "TR-JOXU", "dash: from two characters before it" },
        { "Alte Datei OKVA 3\r\n", "TR-OKVA", "only the program name" },
        { "keine Kennung\r\nTR-JOXU in Zeile zwei\r\n", "", "only the first line counts" },
        { "'TR-JOMS Mast\r\n", "TR-JOXU/MS", "own code of a suffixed program" },
        { "'TR-GAZW\r\n", "TR-GAXO/Z2", "own code of a suffixed program" },
        { "-ABCDEFG\r\n", "-ABCDEF", "dash at the very start" },
        { "", "", "empty file" },
        { std::string(100, 'x') + "'TR-JOXU", "", "beyond the first 88 bytes" },
    };
    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CString strName;
        strName.Format("%d.kv1", ++n);
        const CString strPath = WriteTemp(strName, c.strHead);
        EXPECT_EQ(CString(c.pszCode), GetClassicProgramCode(strPath));
        DeleteFileA(strPath);
    }
    EXPECT_EQ(CString(""), GetClassicProgramCode("C:\\gibt\\es\\nicht.kv1"));
}

TEST(PositionFileHeaderTest, ReadsRootAttributesFromTheHead)
{
    struct Case { std::string strHead; const char* pszProg; const char* pszModule; const char* pszVersion; const char* why; };
    const Case kCases[] = {
        { "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root progname=\"PELKQ\" modulename=\"G1\" version=\"2.5\">",
          "PELKQ", "G1", "2.5", "declaration's version is skipped" },
        { "<?xml version=\"1.0\"?><root progname=\"PELK\">", "PELK", "", "", "missing attributes read empty" },
        { "<?xml version=\"1.0\"?><root progname=\"PELK", "", "", "", "no closing quote" },
        { std::string(130, ' ') + "<root progname=\"PELK\"/>", "", "", "", "beyond the first 127 bytes" },
    };
    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CString strName;
        strName.Format("%d.kvx", ++n);
        const CString strPath = WriteTemp(strName, c.strHead);
        CString strProg = "x", strModule = "x", strVersion = "x";
        EXPECT_EQ(1, ReadPositionHeader(strPath, strProg, strModule, &strVersion));
        EXPECT_EQ(CString(c.pszProg), strProg);
        EXPECT_EQ(CString(c.pszModule), strModule);
        EXPECT_EQ(CString(c.pszVersion), strVersion);
        DeleteFileA(strPath);
    }
}

TEST(PositionFileHeaderTest, UnreadableFileLeavesOutputs)
{
    const CString strEmpty = WriteTemp("leer.kvx", "");
    for (const CString& strPath : { CString("C:\\gibt\\es\\nicht.kvx"), strEmpty }) {
        SCOPED_TRACE((LPCSTR)strPath);
        CString strProg = "alt", strModule = "alt", strVersion = "alt";
        EXPECT_EQ(1, ReadPositionHeader(strPath, strProg, strModule, &strVersion));
        EXPECT_EQ(CString("alt"), strProg);
        EXPECT_EQ(CString("alt"), strModule);
        EXPECT_EQ(CString("alt"), strVersion);
    }
    DeleteFileA(strEmpty);
}
