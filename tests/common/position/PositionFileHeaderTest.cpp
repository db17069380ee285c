/*
 * Tests how the head of a position file is read: the program code in the first line of a classic
 * file, the root attributes of an XML position file, and the module type inside an exchange
 * archive. Each case writes its bytes to a temporary file, calls the reader and deletes the file
 * again, with SCOPED_TRACE naming the case on failure. The broken-archive cases start from one
 * good archive and overwrite single fields at their ZIP-format offsets.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "PositionFileHeader.h"
#include "ZipFixture.h"

namespace
{
CString WriteTemp(const char* pszName, const std::string& strContent)
{
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    CString strPath;
    // The process id keeps the names of parallel test runs apart; the given name is appended, as
    // in "hdr_1234_3.kv1" in the temp folder.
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
    // A file that does not exist gives an empty code as well.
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
        // The outputs start as "x", so each check shows the reader overwrote them, with empty text
        // for a missing attribute.
        CString strProg = "x", strModule = "x", strVersion = "x";
        // ReadPositionHeader returns 1 in every case here, including those that find nothing.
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
        // A missing and an empty file both leave "alt" in all three outputs, unlike a readable
        // head, while the result is still 1.
        CString strProg = "alt", strModule = "alt", strVersion = "alt";
        EXPECT_EQ(1, ReadPositionHeader(strPath, strProg, strModule, &strVersion));
        EXPECT_EQ(CString("alt"), strProg);
        EXPECT_EQ(CString("alt"), strModule);
        EXPECT_EQ(CString("alt"), strVersion);
    }
    DeleteFileA(strEmpty);
}

TEST(PositionFileHeaderTest, ModuleTypeOfExchangeFiles)
{
    const std::string strTyped = "<?xml version=\"1.0\"?><MZut ModuleType=\"100\" Name=\"Träger\"/>";
    // 8181 blanks put "ModuleType=" at bytes 8181 to 8191, so its opening quote lands at byte 8192
    // and the digits after it, all past the first 8192 bytes.
    const std::string strPadded = std::string(8192 - 11, ' ') + "ModuleType=\"650\"";
    struct Case { std::vector<ZipFixtureEntry> entries; int nType; const char* pszWhy; };
    // Each entry's bool chooses deflated (true) or stored (false) data.
    const Case cases[] = {
        { { { "MZut_Daten.xml", strTyped, true } }, 100, "deflated entry" },
        { { { "MZut_Daten.xml", strTyped, false } }, 100, "stored entry" },
        { { { "Bild.png", "x", false }, { "MZut1.xml", "ModuleType=\"200\"", false },
            { "MZut_Modul.xml", "<a ModuleType=\"65\"/>", true } },
          65, "short names and other entries are skipped; two digits" },
        { { { "MZut_Leer.xml", "<a/>", true }, { "MZut_Daten.xml", strTyped, true } }, 0,
          "the first qualifying entry decides" },
        { { { "MZut_Daten.xml", strPadded, true } }, 0, "the value would lie past the bytes read" },
        { { { "mzut_Daten.xml", strTyped, true } }, 0, "the prefix with its case" },
        { {}, 0, "no entries" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        const CString strPath = WriteTemp("a.mrvx", MakeZip(c.entries));
        EXPECT_EQ(c.nType, GetExchangeFileModuleType(strPath));
        DeleteFileA(strPath);
    }
}

TEST(PositionFileHeaderTest, BrokenExchangeFilesGiveNoModuleType)
{
    const std::string strGood = MakeZip({ { "MZut_Daten.xml", "<a ModuleType=\"600\"/>", true } });
    // Both offsets are taken from the good archive, so each broken copy below patches one field of
    // its end record or of its single directory entry.
    const size_t nEnd = ZipEndRecordOffset(strGood);
    const size_t nDirectory = ZipDirectoryOffset(strGood);
    struct Case { std::string strBytes; const char* pszWhy; };
    std::vector<Case> cases;
    cases.push_back({ strGood, "the unbroken file (600)" });
    cases.push_back({ "", "empty file" });
    cases.push_back({ "Das ist kein Archiv, nur Text.", "no archive" });
    cases.push_back({ strGood.substr(0, strGood.size() / 2), "cut in the middle" });
    cases.push_back({ strGood.substr(0, strGood.size() - 1), "end record cut" });
    std::string s;
    // In the end record, +16 holds the directory's offset, +12 its size and +20 the comment
    // length.
    s = strGood; PutZip32(s, nEnd + 16, 0x7FFFFFF0);
    cases.push_back({ s, "directory beyond the file" });
    s = strGood; PutZip32(s, nEnd + 12, 0xFFFFFFF0);
    cases.push_back({ s, "directory size beyond anything" });
    // In the directory entry, +20 is the compressed size, +42 the local header's offset, +28 the
    // name length, +10 the method and +8 the flag bits, where 1 marks encryption.
    s = strGood; PutZip32(s, nDirectory + 20, 0xFFFFFF00);
    cases.push_back({ s, "compressed size beyond the file" });
    s = strGood; PutZip32(s, nDirectory + 42, 0x7FFFFFF0);
    cases.push_back({ s, "local header beyond the file" });
    s = strGood; PutZip16(s, nDirectory + 28, 0xFFFF);
    cases.push_back({ s, "name longer than the directory" });
    s = strGood; PutZip16(s, nEnd + 20, 0xFFFF);
    cases.push_back({ s, "comment longer than the file" });
    s = strGood; PutZip16(s, nDirectory + 10, 12);
    cases.push_back({ s, "unknown method" });
    s = strGood; PutZip16(s, nDirectory + 8, 1);
    cases.push_back({ s, "encrypted" });
    // The local header is 30 bytes and "MZut_Daten.xml" is 14, so bytes 44 to 51 are the first
    // compressed bytes; offset 26 below is the local header's name length.
    s = strGood; for (size_t i = 44; i < 52; ++i) s[i] = static_cast<char>(0xFF);
    cases.push_back({ s, "compressed data destroyed" });
    s = strGood; PutZip16(s, 26, 0xFFFF);
    cases.push_back({ s, "local name length beyond the file" });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        const CString strPath = WriteTemp("b.mrvx", c.strBytes);
        // Only the first, unbroken case expects 600; every broken copy must give 0.
        EXPECT_EQ(&c == &cases[0] ? 600 : 0, GetExchangeFileModuleType(strPath));
        DeleteFileA(strPath);
    }
    EXPECT_EQ(0, GetExchangeFileModuleType("C:\\gibt\\es\\nicht.mrvx"));
}
