// Conversion of older position files to the modular program set, and the identification of
// files on disk that triggers it.
#include "CPosConverter.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include <norvik.h>

#include "CProgDB.h"
#include "CTestFolder.h"
#include "SystemFolders.h"
#include "ZipFixture.h"

namespace
{
// Each key names a path below the root and a value name, split at the '|'. For example,
// "input\geom|form" writes the int "form" under "input\geom".
typedef std::vector<std::pair<std::string, int>> IntValues;   // "path|name" -> value

// A position file of an older program: root names and version, and ints at paths below the
// root ("info|norm", "input\geom|form").
std::string WritePosition(const CTestFolder& folder, const char* pszName, const char* pszProg, const char* pszModule,
                          const char* pszVersion, const IntValues& values)
{
    // Every call with the same name targets the same path, and the table test reuses "alt.kvx" for
    // every case in this way.
    const std::string strPath = folder.Path(pszName);
    const int hDoc = NORVIK_CreateDoc(strPath.c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // These root strings match what each test also passes to Convert as separate arguments, so the
    // file and the call describe the same program.
    NORVIK_SetString(hRoot, "progname", pszProg);
    NORVIK_SetString(hRoot, "modulename", pszModule);
    NORVIK_SetString(hRoot, "version", pszVersion);
    for (const auto& value : values) {
        const size_t nBar = value.first.find('|');
        // The left part of the key before the bar is the element path, and the part after it is
        // the value name set on that element.
        NORVIK_SetIntByPath(hDoc, value.first.substr(0, nBar).c_str(), value.first.substr(nBar + 1).c_str(),
                            value.second);
    }
    // The document is saved and closed before the path is returned, so the converter and ReadState
    // always open the file from disk, not through a handle still held here.
    NORVIK_SaveDoc(hDoc);
    NORVIK_CloseDoc(hDoc);
    return strPath;
}

// This is the part of a position file that conversion can change: the root program and module
// names, plus two ints under "info".
struct PositionState
{
    std::string prog;
    std::string module;
    int nMarked;        // "info" "bModularisieren"; -1 when missing
    int nNorm;          // "info" "norm"; -1 when missing
};

// A default of -1 tells a missing value from a written 0. In the table, "mark missing" expects -1
// while "unmarked" writes 0 and expects 1.
PositionState ReadState(const std::string& strPath)
{
    const int hDoc = NORVIK_OpenDoc(strPath.c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    PositionState state{ NORVIK_GetString(hRoot, "progname"), NORVIK_GetString(hRoot, "modulename"),
                         NORVIK_GetIntByPath(hDoc, "info", "bModularisieren", -1),
                         NORVIK_GetIntByPath(hDoc, "info", "norm", -1) };
    NORVIK_CloseDoc(hDoc);
    return state;
}

// Any failure of GetFileAttributesA counts as absent. The tests use this to prove that a file was
// deleted or was never created.
bool Exists(const std::string& strPath)
{
    return GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The converter's installation: "<folder>\prog" is the program folder.
class CPosConverterTest : public testing::Test
{
protected:
    // Each test gets its own folder with a "prog" subfolder set as the program directory. Checks
    // for installed programs, such as the DLL in the roof test, look there.
    void SetUp() override
    {
        m_folder.MakeFolder("prog");
        SetProgDirOverride(m_folder.Path("prog").c_str());
    }
    // Clearing the override with NULL stops later tests from seeing the program directory of a
    // folder that has gone.
    void TearDown() override { SetProgDirOverride(NULL); }

    // m_folder is declared before m_converter, so it is built first and destroyed last.
    CTestFolder m_folder;
    CPosConverter m_converter;
};
}

// Each case writes a file, converts it with the same names passed as arguments, then reads the
// file back and checks all four fields.
TEST_F(CPosConverterTest, ConvertsByProgramAndModule)
{
    struct Case
    {
        const char* pszProg;
        const char* pszModule;
        const char* pszVersion;
        IntValues values;
        // These are the names expected afterwards. A -1 in nMarked or nNorm means that value must
        // still be absent from "info".
        PositionState expected;
        const char* pszWhy;
    };
    // The result depends on the program and module names, on ints stored in the file and, for
    // BIXU, on the version. An unmatched value such as form 7 or berart 9 leaves the names
    // unchanged, yet Convert still succeeds.
    const Case cases[] = {
        { "MUFY", "ST", "1.0", {}, { "MUFY", "S2", -1, -1 }, "steel columns" },
        { "GAXO", "ST", "1.0", {}, { "GAXO", "S2", -1, -1 }, "steel columns" },
        { "JOXU", "", "1.0", { { "input\\geom|form", 0 } }, { "JOXU", "G3", -1, -1 }, "footing form 0" },
        { "JOXU", "", "1.0", { { "input\\geom|form", 3 } }, { "JOXU", "G1", -1, -1 }, "footing form 3" },
        { "JOXU", "", "1.0", { { "input\\geom|form", 7 } }, { "JOXU", "", -1, -1 }, "unknown form" },
        { "JOXU", "", "1.0", {}, { "JOXU", "", -1, -1 }, "form missing" },
        { "JOXU", "KR", "1.0", {}, { "JOXU", "G5", -1, -1 }, "circular footing" },
        { "JOXU", "MS", "1.0", {}, { "JOXU", "G6", -1, -1 }, "masts and signs" },
        { "UVRA", "", "1.0", { { "input\\steu|system", 1 } }, { "JOXU", "G9", -1, -1 }, "strip footing" },
        { "CEFO", "", "1.0", { { "input\\steu|berart", 3 } }, { "CEFO", "G2", -1, -1 }, "retaining wall 3" },
        { "CEFO", "", "1.0", { { "input\\steu|berart", 4 } }, { "CEFO", "G1", -1, -1 }, "retaining wall 4" },
        { "CEFO", "", "1.0", { { "input\\steu|berart", 9 } }, { "CEFO", "", -1, -1 }, "retaining wall 9" },
        { "XAMU", "", "1.0", {}, { "XAMU", "B1", -1, -1 }, "stairs" },
        { "KEPZ88", "H3", "1.0", { { "input\\steu|dachtyp", 1 }, { "info|norm", 2 } },
          { "KEPZ1988", "H2", -1, 5 }, "1988 roofs always" },
        { "LOJU", "", "1.0", { { "input\\nago|vereinfacht", 0 } }, { "LOJU", "M2", -1, -1 }, "masonry" },
        { "GAXO", "SB", "1.0", {}, { "GAXO", "B2", 1, -1 }, "marks" },
        { "GAXO", "HO", "1.0", {}, { "GAXO", "H2", 1, -1 }, "marks" },
        { "MUFY", "SB", "1.0", {}, { "MUFY", "B2", 1, -1 }, "marks" },
        { "MUFY", "HO", "1.0", {}, { "MUFY", "H3", 1, -1 }, "marks" },
        { "GAXO", "B1", "1.0", {}, { "GAXO", "B1", -1, -1 }, "mark missing: not unmarked" },
        { "GAXO", "H1", "1.0", { { "info|bModularisieren", 0 } }, { "GAXO", "H1", 1, -1 }, "unmarked" },
        { "GAXO", "S1", "1.0", { { "info|bModularisieren", 1 } }, { "GAXO", "S1", 1, -1 }, "marked already" },
        { "LOJU", "B1", "1.0", { { "info|bModularisieren", 0 } }, { "LOJU", "B1", 1, -1 }, "unmarked" },
        { "RUXO", "", "1.0", { { "input\\system|Querschnitt", 2 } }, { "RUXO", "B2", 1, -1 }, "section 2" },
        { "RUXO", "", "1.0", {}, { "RUXO", "B1", 1, -1 }, "section missing" },
        { "HAZU", "", "1.0", { { "input\\system|Typ", 0 } }, { "HAZU", "B1", 1, -1 }, "punching type 0" },
        { "HAZU", "", "1.0", {}, { "HAZU", "B2", 1, -1 }, "type missing counts as not 0" },
        { "ZUVE", "", "1.0", {}, { "ZUVE", "B1", 1, -1 }, "floor slab" },
        { "EBZU", "", "1.0", {}, { "EBZU", "HAND", 1, -1 }, "documentation" },
        { "TEGY", "DK", "1.0", {}, { "TEGY", "H3", 1, -1 }, "timber DK" },
        { "TEGY", "ZA", "1.0", {}, { "TEGY", "H7", 1, -1 }, "timber ZA" },
        { "BIXU", "S1", "2012.018", {}, { "BIXU", "S1DIN", -1, -1 }, "crane runway before 2012.019" },
        { "BIXU", "S2", "2012.019", {}, { "BIXU", "S2", -1, -1 }, "crane runway of 2012.019" },
        { "BIXU", "S1", "1.0", {}, { "BIXU", "S1", -1, -1 }, "crane runway of version 1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        const std::string strPath = WritePosition(m_folder, "alt.kvx", c.pszProg, c.pszModule, c.pszVersion, c.values);
        // Convert returns true whenever the program has a conversion, even if that conversion
        // changes nothing in the file.
        EXPECT_TRUE(m_converter.Convert(strPath.c_str(), c.pszProg, c.pszModule, c.pszVersion));
        const PositionState state = ReadState(strPath);
        EXPECT_EQ(c.expected.prog, state.prog);
        EXPECT_EQ(c.expected.module, state.module);
        EXPECT_EQ(c.expected.nMarked, state.nMarked);
        EXPECT_EQ(c.expected.nNorm, state.nNorm);
    }
}

// Programs known to the converter but left alone give true, and names it does not know give false.
// The final byte comparison shows that none of the calls rewrote the file.
TEST_F(CPosConverterTest, UnknownProgramsAndBoredPilesStayUntouched)
{
    const std::string strPath = WritePosition(m_folder, "pfahl.kvx", "PELK", "", "1.0", {});
    const std::string strBefore = CTestFolder::ReadFile(strPath);
    EXPECT_TRUE(m_converter.Convert(strPath.c_str(), "PELK", "", "1.0"));
    EXPECT_TRUE(m_converter.Convert(strPath.c_str(), "LOJU", "DE", "1.0"));
    // PELKQ with G1 has no conversion, so false is returned and the file is not touched.
    EXPECT_FALSE(m_converter.Convert(strPath.c_str(), "PELKQ", "G1", "2.0"));
    // Program keys are matched with their case, so "joxu" finds nothing although "JOXU" is
    // converted in the table.
    EXPECT_FALSE(m_converter.Convert(strPath.c_str(), "joxu", "", "1.0")) << "keys with their case";
    EXPECT_EQ(strBefore, CTestFolder::ReadFile(strPath));
    // A missing file has a converter all the same, which leaves nothing behind.
    EXPECT_TRUE(m_converter.Convert(m_folder.Path("fehlt.kvx").c_str(), "XAMU", "", "1.0"));
    // Converting a path that does not exist must not create a file there.
    EXPECT_FALSE(Exists(m_folder.Path("fehlt.kvx")));
}

// Whether KEPZ roofs move to KEPZ1988 depends on DlgKepz1988.dll being present in the program
// folder set up in SetUp.
TEST_F(CPosConverterTest, RoofsMoveOnlyWhereThe1988ProgramIsInstalled)
{
    const IntValues values = { { "input\\steu|dachtyp", 0 }, { "info|norm", 1 } };
    std::string strPath = WritePosition(m_folder, "dach.kvx", "KEPZ", "H1", "1.0", values);
    m_converter.Convert(strPath.c_str(), "KEPZ", "H1", "1.0");
    EXPECT_EQ("KEPZ", ReadState(strPath).prog) << "not installed";

    // Only the file's presence counts here: one byte of dummy content is enough for the program to
    // count as installed.
    m_folder.WriteFile("prog\\DlgKepz1988.dll", "x");
    m_converter.Convert(strPath.c_str(), "KEPZ", "H1", "1.0");
    const PositionState state = ReadState(strPath);
    EXPECT_EQ("KEPZ1988", state.prog);
    EXPECT_EQ("H4", state.module);
    // Norm 1 becomes 5 here, just as norm 2 does for KEPZ88 in the table test.
    EXPECT_EQ(5, state.nNorm);

    // The DLL is still present from the earlier step. Norm 4 still keeps the program KEPZ, so the
    // move depends on the norm too.
    strPath = WritePosition(m_folder, "dach4.kvx", "KEPZ", "", "1.0", { { "info|norm", 4 } });
    m_converter.Convert(strPath.c_str(), "KEPZ", "", "1.0");
    EXPECT_EQ("KEPZ", ReadState(strPath).prog) << "norm 4 is the 1988 program's own";
}

TEST_F(CPosConverterTest, CorbelAndBeamBecomeTwoPositions)
{
    // Both parts (a missing switch counts as set): two new files, the old one gone.
    std::string strPath = WritePosition(m_folder, "Konsole.KVX", "DIZU", "", "1.0", { { "input\\geom|mitbalken", 1 } });
    // After a split, the source file is deleted and two new files are written beside it.
    EXPECT_TRUE(m_converter.Convert(strPath.c_str(), "DIZU", "", "1.0"));
    EXPECT_FALSE(Exists(strPath));
    // The new names are "<stem> (konsole).kvx" and "<stem> (balken).kvx", with a lower-case
    // extension even though the source ends in ".KVX".
    EXPECT_EQ("B1", ReadState(m_folder.Path("Konsole (konsole).kvx")).module);
    EXPECT_EQ("B2", ReadState(m_folder.Path("Konsole (balken).kvx")).module);

    // A target name that exists already: nothing is overwritten or deleted.
    strPath = WritePosition(m_folder, "Zwei.kvx", "DIZU", "", "1.0", {});
    // An existing target for one part stops the whole split. The other part is not written either,
    // and the source keeps its bytes.
    m_folder.WriteFile("Zwei (balken).kvx", "fremd");
    const std::string strBefore = CTestFolder::ReadFile(strPath);
    m_converter.Convert(strPath.c_str(), "DIZU", "", "1.0");
    EXPECT_EQ(strBefore, CTestFolder::ReadFile(strPath));
    EXPECT_EQ("fremd", CTestFolder::ReadFile(m_folder.Path("Zwei (balken).kvx")));
    EXPECT_FALSE(Exists(m_folder.Path("Zwei (konsole).kvx")));

    // One part: converted in place.
    strPath = WritePosition(m_folder, "Eins.kvx", "DIZU", "", "1.0",
                            { { "input\\geom|mitkonsole", 0 }, { "input\\geom|mitbalken", 1 } });
    // With only the beam part set, the file keeps its name and takes the beam's module.
    m_converter.Convert(strPath.c_str(), "DIZU", "", "1.0");
    EXPECT_EQ("B2", ReadState(strPath).module);
    strPath = WritePosition(m_folder, "Keins.kvx", "DIZU", "", "1.0",
                            { { "input\\geom|mitkonsole", 0 }, { "input\\geom|mitbalken", 0 } });
    // With neither part set, the module ends up empty and no split happens.
    m_converter.Convert(strPath.c_str(), "DIZU", "", "1.0");
    EXPECT_EQ("", ReadState(strPath).module);
}

// The converter must write its result without destroying the original when the write fails.
TEST_F(CPosConverterTest, AFailedSaveKeepsTheOldFile)
{
    const std::string strPath = WritePosition(m_folder, "schreibgeschuetzt.kvx", "XAMU", "", "1.0", {});
    const std::string strBefore = CTestFolder::ReadFile(strPath);
    // Another program reads the file and lets nobody replace it meanwhile.
    const HANDLE hFile = CreateFileA(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    // The return value is not checked here; only the unchanged bytes afterwards are.
    m_converter.Convert(strPath.c_str(), "XAMU", "", "1.0");
    CloseHandle(hFile);
    EXPECT_EQ(strBefore, CTestFolder::ReadFile(strPath));
    // A file that is no document is left as it is.
    m_folder.WriteFile("kaputt.kvx", "<root progname=\"XAMU\"");
    m_converter.Convert(m_folder.Path("kaputt.kvx").c_str(), "XAMU", "", "1.0");
    EXPECT_EQ("<root progname=\"XAMU\"", CTestFolder::ReadFile(m_folder.Path("kaputt.kvx")));
}

// MarkDocumentModular acts on an open handle and sets "info" "bModularisieren" to 1 in memory
// only.
TEST_F(CPosConverterTest, AnOpenDocumentIsMarkedModular)
{
    const std::string strPath = WritePosition(m_folder, "offen.kvx", "PELKQ", "G2", "1.0", { { "info|bModularisieren", 0 } });
    const int hDoc = NORVIK_OpenDoc(strPath.c_str());
    CPosConverter::MarkDocumentModular(hDoc);
    EXPECT_EQ(1, NORVIK_GetIntByPath(hDoc, "info", "bModularisieren", -1));
    NORVIK_CloseDoc(hDoc);
    // The handle was closed without saving, so the file on disk still holds 0.
    EXPECT_EQ(0, ReadState(strPath).nMarked) << "the file itself is the caller's to save";
    // Without "info" it is added.
    const int hNew = NORVIK_CreateDoc("");
    CPosConverter::MarkDocumentModular(hNew);
    EXPECT_EQ(1, NORVIK_GetIntByPath(hNew, "info", "bModularisieren", -1));
    NORVIK_CloseDoc(hNew);
    // A zero handle must be ignored without failing.
    CPosConverter::MarkDocumentModular(0);      // no document: nothing
}

// SetNormToEc rewrites the file itself, unlike MarkDocumentModular, and reports through its return
// value whether it could.
TEST_F(CPosConverterTest, NormBecomesTheEuropeanCodeUnlessItIsOneOfItsTwo)
{
    struct Case
    {
        const char* pszName;
        IntValues values;
        BOOL bOk;
        int nNorm;
        bool bRewritten;
        const char* pszWhy;
    };
    // Norms 0 and 2, and a missing norm, become 9 and the file is rewritten. Norms 9 and 10 leave
    // the bytes untouched, and the call still returns TRUE.
    const Case cases[] = {
        { "din.kvx", { { "info|norm", 0 } }, TRUE, 9, true, "German code" },
        { "sia.kvx", { { "info|norm", 2 } }, TRUE, 9, true, "Swiss code" },
        { "ohne.kvx", {}, TRUE, 9, true, "no norm" },
        { "ec.kvx", { { "info|norm", 9 } }, TRUE, 9, false, "already the European code" },
        { "ecna.kvx", { { "info|norm", 10 } }, TRUE, 10, false, "with national annex: kept" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        const std::string strPath = WritePosition(m_folder, c.pszName, "PELKQ", "G2", "1.0", c.values);
        const std::string strBefore = CTestFolder::ReadFile(strPath);
        EXPECT_EQ(c.bOk, CPosConverter::SetNormToEc(strPath.c_str()));
        EXPECT_EQ(c.nNorm, ReadState(strPath).nNorm);
        // Comparing the bytes before and after shows whether the file was written at all, not just
        // whether the value differs.
        EXPECT_EQ(c.bRewritten, strBefore != CTestFolder::ReadFile(strPath));
        // Only the norm may change: the module written as G2 must survive every case.
        EXPECT_EQ("G2", ReadState(strPath).module) << "nothing else changes";
    }
    // A file held by another program keeps its old content and the caller learns it.
    const std::string strHeld = WritePosition(m_folder, "gehalten.kvx", "PELKQ", "G2", "1.0", { { "info|norm", 0 } });
    const std::string strBefore = CTestFolder::ReadFile(strHeld);
    const HANDLE hFile = CreateFileA(strHeld.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    // While another program holds the file, SetNormToEc reports FALSE instead of claiming success.
    EXPECT_FALSE(CPosConverter::SetNormToEc(strHeld.c_str()));
    CloseHandle(hFile);
    EXPECT_EQ(strBefore, CTestFolder::ReadFile(strHeld));
    // No document or no file.
    m_folder.WriteFile("kaputt.kvx", "<root progname=\"PELKQ\"");
    // Unlike Convert, a file that is not a document gives FALSE here, and its bytes stay as
    // written.
    EXPECT_FALSE(CPosConverter::SetNormToEc(m_folder.Path("kaputt.kvx").c_str()));
    EXPECT_EQ("<root progname=\"PELKQ\"", CTestFolder::ReadFile(m_folder.Path("kaputt.kvx")));
    // A missing file gives FALSE and is not created.
    EXPECT_FALSE(CPosConverter::SetNormToEc(m_folder.Path("fehlt.kvx").c_str()));
    EXPECT_FALSE(Exists(m_folder.Path("fehlt.kvx")));
}

// FindProgramForFile first runs the global converter on a file, then looks its names up in the
// database.
TEST_F(CPosConverterTest, IdentifyingAFileConvertsItFirst)
{
    CProgDB db;
    // The test builds the converter's global before any lookup and destroys it at the end.
    CPosConverter::BuildGlobal();
    CProgDB::CProgEntry entry;
    entry.m_strShortProgName = "TEGY";
    entry.m_strShortModuleName = "H3";
    // The database holds TEGY only with module H3. A file written as DK is found only because
    // conversion turns it into H3, and the file on disk shows H3 afterwards.
    db.AddProgram("TEGY", "H3", entry);
    entry.m_strShortProgName = "_MZ-Wand";
    entry.m_strShortModuleName = "";
    db.AddProgram("_MZ-Wand", "", entry);

    const std::string strPath = WritePosition(m_folder, "Holz.kvx", "TEGY", "DK", "3.0", {});
    CProgDB::CProgEntry* pEntry = db.FindProgramForFile(strPath.c_str());
    ASSERT_NE(nullptr, pEntry);
    EXPECT_EQ(CString("H3"), pEntry->m_strShortModuleName);
    EXPECT_EQ("H3", ReadState(strPath).module);

    // A ".mrvx" archive is identified by the ModuleType in its "MZut_Modul.xml". This type maps to
    // the entry registered as "_MZ-Wand".
    m_folder.WriteFile("Wand.mrvx", MakeZip({ { "MZut_Modul.xml", "<m ModuleType=\"600\"/>", true } }));
    pEntry = db.FindProgramForFile(m_folder.Path("Wand.mrvx").c_str());
    ASSERT_NE(nullptr, pEntry);
    EXPECT_EQ(CString("_MZ-Wand"), pEntry->m_strShortProgName);

    m_folder.WriteFile("Fremd.mrvx", MakeZip({ { "MZut_Modul.xml", "<m ModuleType=\"999\"/>", true } }));
    // An archive whose module type is not registered yields no entry.
    EXPECT_EQ(nullptr, db.FindProgramForFile(m_folder.Path("Fremd.mrvx").c_str()));
    // The explicit length keeps the leading NUL byte, which would otherwise end the string at
    // once. A file starting with such bytes yields no entry.
    m_folder.WriteFile("Muell.kvx", std::string("\0\xFF<root progname=\"", 19));
    EXPECT_EQ(nullptr, db.FindProgramForFile(m_folder.Path("Muell.kvx").c_str()));
    CPosConverter::DestroyGlobal();
}
