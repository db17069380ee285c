// What changes or exports the material databases: a position's material taken into the user
// database after asking, the material choice elements of a position document, the material
// editor's start and the text report.
#include <gtest/gtest.h>

#include <afx.h>
#include <windows.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CFailingWrites.h"
#include "CMateHandler.h"
#include "CMaterialCopy.h"
#include "CMessageBoxRecorder.h"
#include "MaterialSelection.h"
#include "MaterialTestDatabases.h"
#include "SystemFolders.h"

namespace
{
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A position document named "<folder>\Pos 7.kvx" with an "objekt" copy below "mate\beton".
class CPosition
{
public:
    // The document is "Pos 7.kvx" in the test folder, matching the "(Pos 7)" suffix later expected
    // on renamed copies.
    explicit CPosition(const CTestFolder& folder) : m_hDoc(NORVIK_CreateDoc(folder.Path("Pos 7.kvx").c_str())) {}
    ~CPosition() { NORVIK_CloseDoc(m_hDoc); }
    // Copying is deleted because the destructor closes the handle, and a copy would close it a
    // second time.
    CPosition(const CPosition&) = delete;
    CPosition& operator=(const CPosition&) = delete;

    int Root() const { return NORVIK_GetRootElement(m_hDoc); }
    // An "objekt" of that name with the properties "short=value" given.
    int AddObjekt(const char* pszName, const std::vector<std::pair<std::string, std::string>>& properties)
    {
        // Each call adds a fresh "beton" under the root, so no two objekte share a parent element.
        const int hObjekt = NORVIK_AddChildElement(NORVIK_AddChildElement(Root(), "beton"), "objekt");
        NORVIK_SetString(hObjekt, "Name", pszName);
        for (const auto& p : properties) {
            const int h = NORVIK_AddChildElement(hObjekt, "Eigenschaft");
            NORVIK_SetString(h, "Name", "Eigenschaft");
            NORVIK_SetString(h, "Kurzname", p.first.c_str());
            NORVIK_SetString(h, "Wert01", p.second.c_str());
            NORVIK_SetString(h, "Formel", "");
            // Every property gets the same unit and an empty formula; only the short name and
            // Wert01 differ.
            NORVIK_SetString(h, "Einheit", "N/mm²");
        }
        return hObjekt;
    }

private:
    int m_hDoc;
};

std::string ObjectValue(const char* pszNorm, const char* pszObject, const char* pszShort)
{
    // Reads a stored property of a Beton/Normalbeton object straight from the handler. The tests
    // use it to check what ended up under a given norm and name.
    return std::string(CMateHandler::Global().GetPropertyValue("Beton", "Normalbeton", pszNorm, pszObject, pszShort));
}

std::string DumpChoice(int hChoice)
{
    std::string out;
    // The attributes come in a fixed order, each followed by one space, so expected dumps must
    // match that spacing exactly. A choice without an objekt ends in "(kein objekt)".
    for (const char* pszAttr : { "kategorie", "gruppe", "spez", "din" })
        out += std::string(pszAttr) + "=" + NORVIK_GetString(hChoice, pszAttr) + " ";
    const int hObjekt = NORVIK_FindFirstChild(hChoice, "objekt");
    if (hObjekt == 0)
        return out + "(kein objekt)";
    out += std::string("objekt=") + NORVIK_GetString(hObjekt, "Name") + ":";
    // Properties follow in document order, each written as " short=value".
    for (int h = NORVIK_FindFirstChild(hObjekt, "Eigenschaft"); h != 0; h = NORVIK_FindNextChild(h, "Eigenschaft"))
        out += std::string(" ") + NORVIK_GetString(h, "Kurzname") + "=" + NORVIK_GetString(h, "Wert01");
    return out;
}

// The program folder of the tests' installation (build\tests\install\prog), whose material
// editor logs where the test says (TRX_STANDIN_LOG).
CString InstalledProgDir()
{
    char szPath[MAX_PATH] = "";
    GetModuleFileNameA(NULL, szPath, MAX_PATH);
    CString strDir = szPath;
    // Cuts the test program's path at the last backslash and appends install\prog. That is the
    // folder whose kostrin.exe the editor test expects at the start of the logged command line.
    return strDir.Left(strDir.ReverseFind('\\')) + "\\install\\prog";
}
}  // namespace

TEST(MaterialEditingTest, AnUnknownMaterialIsTakenIntoTheUserDatabaseOnlyWhenConfirmed)
{
    struct Case { int nAnswer; bool bSaved; };
    // Runs the scenario once answering Yes and once No, each with fresh databases and a fresh
    // recorder, so nothing carries over between the two runs.
    for (const Case& c : { Case{ IDYES, true }, Case{ IDNO, false } }) {
        SCOPED_TRACE(c.nAnswer);
        CMaterialTestDatabases dbs;
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(c.nAnswer);
        CPosition pos(dbs.Folder());
        const int hObjekt = pos.AddObjekt("C45/55", { { "fck", "45" }, { "Ecm", "36000" } });
        // The norm goes in as "DIN 1045-I", but the expected question shows "DIN 1045-1", so that
        // is the spelling under which the entry is asked about and later looked up.
        CMateHandler::Global().CopyEntryToUserFile("Beton", "Hochfest", "DIN 1045-I", hObjekt, FALSE);
        const std::vector<std::string> texts = CMessageBoxRecorder::Texts();
        // Yes gives the question plus a confirmation; No gives the question alone.
        ASSERT_EQ(c.bSaved ? 2u : 1u, texts.size());
        EXPECT_EQ("Der Eintrag in der Materialdatei\n\nBeton / Hochfest / DIN 1045-1 / C45/55\n\nwurde nicht "
                  "gefunden! Soll dieser\nin der Benutzerdatenbank angelegt werden?",
                  texts[0]);
        if (c.bSaved)
            EXPECT_EQ("'Beton / Hochfest / DIN 1045-1 /C45/55' übertragen.", texts[1]);
        const std::string strFile = CTestFolder::ReadFile(dbs.UserPath());
        EXPECT_EQ(c.bSaved, Contains(strFile, "C45/55")) << strFile;
        EXPECT_EQ(c.bSaved, Contains(strFile, "Hochfest"));
        // Either way the material serves the rest of the session.
        CMateObj obj;
        CString strName = "C45/55";
        // m_nFromUser of 1 and Ecm 36000 show that the position's values are served as a user
        // entry after either answer, including No, where the file was not written.
        CMateHandler::Global().GetObject(obj, "Beton", "Hochfest", "DIN 1045-1", strName);
        EXPECT_EQ("36000", std::string(CMateObj::LookupValue(obj.m_values, "Ecm")));
        EXPECT_EQ(1, obj.m_nFromUser);
    }
}

TEST(MaterialEditingTest, ACopyWithOtherValuesIsOfferedUnderANameOfItsPosition)
{
    CMaterialTestDatabases dbs;
    CMessageBoxRecorder boxes;
    CPosition pos(dbs.Folder());
    // The user database's own values: nothing to ask.
    int hObjekt = pos.AddObjekt("C99/105", { { "fck", "99" }, { "Ecm", "44000" } });
    // Setting the long property names to match the user database's own C99/105 makes the entry
    // equal in values and names, so no question is expected.
    NORVIK_SetString(NORVIK_FindFirstChildWithAttr(hObjekt, "Kurzname", "fck"), "Name", "Druckfestigkeit");
    NORVIK_SetString(NORVIK_FindFirstChildWithAttr(hObjekt, "Kurzname", "Ecm"), "Name", "Elastizitätsmodul");
    CMateHandler::Global().CopyEntryToUserFile("Beton", "Normalbeton", "EC2", hObjekt, FALSE);
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
    // Found only in the standard database: nothing happens, whatever the values.
    CMateHandler::Global().CopyEntryToUserFile("Beton", "Normalbeton", "EC2",
                                               pos.AddObjekt("C30/37", { { "fck", "31" } }), FALSE);
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());

    // Another Ecm: asked once; Yes keeps a copy under "<name>(<position>)".
    NORVIK_SetString(NORVIK_FindFirstChildWithAttr(hObjekt, "Kurzname", "Ecm"), "Wert01", "41000");
    boxes.QueueAnswer(IDYES);
    CMateHandler::Global().CopyEntryToUserFile("Beton", "Normalbeton", "EC2", hObjekt, FALSE);
    const std::vector<std::string> texts = CMessageBoxRecorder::Texts();
    ASSERT_EQ(2u, texts.size());
    EXPECT_TRUE(Contains(texts[0], "wurde mitunterschiedlichen Werten gefunden.\nSoll eine Kopie")) << texts[0];
    EXPECT_EQ("'Beton / Normalbeton / EC2 /C99/105(Pos 7)' übertragen.", texts[1]);
    // Yes also renames the objekt inside the position, so later reads of the position find the
    // copy rather than the user's entry.
    EXPECT_STREQ("C99/105(Pos 7)", NORVIK_GetString(hObjekt, "Name")) << "the position's copy takes the name";
    EXPECT_EQ("41000", ObjectValue("EC2", "C99/105(Pos 7)", "Ecm"));
    EXPECT_EQ("44000", ObjectValue("EC2", "C99/105", "Ecm")) << "the user's own stays";
    EXPECT_TRUE(Contains(CTestFolder::ReadFile(dbs.UserPath()), "C99/105(Pos 7)"));

    // No: nothing is added.
    CMessageBoxRecorder::Boxes().clear();
    // A second objekt has the same name but fck 98. Answering No must add nothing and leave its
    // name unchanged.
    const int hOther = pos.AddObjekt("C99/105", { { "fck", "98" }, { "Ecm", "44000" } });
    boxes.QueueAnswer(IDNO);
    CMateHandler::Global().CopyEntryToUserFile("Beton", "Normalbeton", "EC2", hOther, FALSE);
    EXPECT_EQ(1u, CMessageBoxRecorder::Texts().size());
    EXPECT_STREQ("C99/105", NORVIK_GetString(hOther, "Name"));
}

TEST(MaterialEditingTest, HostileCopiesAreHandledWithoutHarm)
{
    CMaterialTestDatabases dbs;
    CMessageBoxRecorder boxes;
    CPosition pos(dbs.Folder());
    // Without a name there is nothing to take over.
    CMateHandler::Global().CopyEntryToUserFile("Beton", "Normalbeton", "EC2", pos.AddObjekt("", { { "fck", "1" } }),
                                               FALSE);
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
    // Quotation marks, backslashes and hundreds of properties: stored as they are, after asking.
    std::vector<std::pair<std::string, std::string>> many;
    // Builds 400 properties. Each value holds a quotation mark, a backslash and the XML specials <
    // > &; p7's value, for example, is a quote, 7, a backslash and <>&.
    for (int i = 0; i < 400; ++i)
        many.push_back({ "p" + std::to_string(i), "\"" + std::to_string(i) + "\\<>&" });
    const char* pszName = "C\"x\" objekt=\"böse\\..";
    const int hObjekt = pos.AddObjekt(pszName, many);
    boxes.QueueAnswer(IDNO);
    CMateHandler::Global().CopyEntryToUserFile("Beton", "Normalbeton", "EC2", hObjekt, FALSE);
    ASSERT_EQ(1u, CMessageBoxRecorder::Texts().size());
    EXPECT_FALSE(Contains(CTestFolder::ReadFile(dbs.UserPath()), "böse")) << "not confirmed, not written";
    CMateObj obj;
    CString strName = pszName;
    CMateHandler::Global().GetObject(obj, "Beton", "Normalbeton", "EC2", strName);
    // Although the answer was No, the object is still served with all 400 values and every
    // character kept as given.
    EXPECT_EQ(400, static_cast<int>(obj.m_values.GetCount()));
    EXPECT_EQ("\"7\\<>&", std::string(CMateObj::LookupValue(obj.m_values, "p7")));
    // The editor is not started on such a name.
    CMessageBoxRecorder::Boxes().clear();
    // Starting the editor is refused for a name with a quotation mark, with exactly one message
    // box, and both databases are still open afterwards.
    EXPECT_FALSE(CMateHandler::Global().StartMaterialEditor("Beton", "Normalbeton", "EC2", strName, FALSE));
    ASSERT_EQ(1u, CMessageBoxRecorder::Texts().size());
    EXPECT_TRUE(Contains(CMessageBoxRecorder::Texts()[0], "enthält ein Anführungszeichen"));
    EXPECT_TRUE(CMateHandler::Global().IsStandardOpen());
    EXPECT_TRUE(CMateHandler::Global().IsUserOpen());
}

TEST(MaterialEditingTest, AReadOnlyUserDatabaseIsReportedNotClaimedSaved)
{
    CMaterialTestDatabases dbs;
    // The user database is made read-only so that the Yes answer's save fails. The attribute is
    // restored before any ASSERT, so a failing check does not leave the file read-only.
    ASSERT_TRUE(SetFileAttributesA(dbs.UserPath().c_str(), FILE_ATTRIBUTE_READONLY));
    CMessageBoxRecorder boxes;
    boxes.QueueAnswer(IDYES);
    CPosition pos(dbs.Folder());
    CMateHandler::Global().CopyEntryToUserFile("Beton", "Normalbeton", "EC2", pos.AddObjekt("C45/55", { { "fck", "45" } }),
                                               FALSE);
    SetFileAttributesA(dbs.UserPath().c_str(), FILE_ATTRIBUTE_NORMAL);
    const std::vector<std::string> texts = CMessageBoxRecorder::Texts();
    ASSERT_EQ(2u, texts.size());
    // The second box reports the read-only file instead of the usual transfer confirmation, and
    // the file gains no C45/55.
    EXPECT_TRUE(Contains(texts[1], "kann nicht gespeichert werden (die Datei ist schreibgeschützt). Der Eintrag"))
        << texts[1];
    EXPECT_FALSE(Contains(CTestFolder::ReadFile(dbs.UserPath()), "C45/55"));
}

TEST(MaterialEditingTest, MaterialChoicesTravelWithTheirPropertiesAndDoNotGrow)
{
    CMaterialTestDatabases dbs;
    CMessageBoxRecorder boxes;
    CPosition pos(dbs.Folder());
    // All the cases write into this one mate element, each under its own element name.
    const int hMate = NORVIK_AddChildElement(pos.Root(), "mate");
    struct Case { const char* pszElement; const char* pszCategory; const char* pszGroup; const char* pszSpec; int nNorm;
                  const char* pszNormText; const char* pszDump; };
    // Norm 0 writes "EC2" and 30 writes "EC2 NA (DE)"; -1 keeps the given norm text "DIN 1045-I".
    // Empty category, group and spec ("erste") fall back to Beton/Normalbeton/C20/25. "BSt 500 SA"
    // under EC2 gets an objekt named B500A. An empty spec, or a grade absent from the databases
    // (C12/15), gets no objekt.
    const Case cases[] = {
        { "beton", "Beton", "Normalbeton", "C30/37", 0, "",
          "kategorie=Beton gruppe=Normalbeton spez=C30/37 din=EC2 objekt=C30/37: fck=30 Ecm=33000 grp=3 nrm=3 cat=2 "
          "gamma=25" },
        { "stahl", "Stahl", "Betonstahl", "BSt 500 SA", 0, "",
          "kategorie=Stahl gruppe=Betonstahl spez=BSt 500 SA din=EC2 objekt=B500A: fyk=500 kl=A" },
        { "leer", "Beton", "Normalbeton", "", 30, "", "kategorie=Beton gruppe=Normalbeton spez= din=EC2 NA (DE) (kein objekt)" },
        { "erste", "", "", "", 0, "", "kategorie=Beton gruppe=Normalbeton spez=C20/25 din=EC2 objekt=C20/25: fck=20 "
          "nrm=4 fcd=13.3333 Ecm=30000 grp=3 cat=2 gamma=25" },
        { "alt", "Stahl", "Betonstahl", "BSt 500 SA", -1, "DIN 1045-I",
          "kategorie=Stahl gruppe=Betonstahl spez=BSt 500 SA din=DIN 1045-I objekt=BSt 500 SA: fyk=500" },
        { "fremd", "Beton", "Normalbeton", "C12/15", 0, "", "kategorie=Beton gruppe=Normalbeton spez=C12/15 din=EC2 (kein objekt)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszElement);
        // Each choice is written twice to check that a repeat replaces the element and its objekt
        // instead of adding a second one.
        for (int nTimes = 0; nTimes < 2; ++nTimes)
            WriteMaterialSelection(hMate, c.pszElement, c.pszCategory, c.pszGroup, c.pszSpec, c.nNorm, c.pszNormText);
        const int hChoice = NORVIK_FindFirstChild(hMate, c.pszElement);
        EXPECT_EQ(c.pszDump, DumpChoice(hChoice));
        EXPECT_EQ(0, NORVIK_FindNextChild(hChoice, c.pszElement)) << "one element";
        EXPECT_EQ(0, NORVIK_FindNextChild(NORVIK_FindFirstChild(hChoice, "objekt"), "objekt")) << "one objekt";
    }
    // Read back: every output replaced; NULL outputs skipped; a missing element changes nothing.
    CString strCategory = "x", strGroup = "x", strSpec = "x", strNorm = "x";
    // The four outputs come from the element's kategorie, gruppe, spez and din attributes.
    ReadMaterialSelection(hMate, "stahl", &strCategory, &strGroup, &strSpec, &strNorm, TRUE);
    EXPECT_EQ("Stahl|Betonstahl|BSt 500 SA|EC2", std::string(strCategory + "|" + strGroup + "|" + strSpec + "|" + strNorm));
    ReadMaterialSelection(hMate, "beton", NULL, NULL, &strSpec, NULL, TRUE);
    EXPECT_EQ("C30/37", std::string(strSpec));
    // A missing element leaves every output untouched, so they still hold stahl's values plus
    // beton's spec from the read before.
    ReadMaterialSelection(hMate, "fehlt", &strCategory, &strGroup, &strSpec, &strNorm, TRUE);
    EXPECT_EQ("Stahl|Betonstahl|C30/37|EC2", std::string(strCategory + "|" + strGroup + "|" + strSpec + "|" + strNorm));
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty()) << "known materials ask nothing";

    // A norm stored by its number, as earlier positions did, is read as the norm's name.
    NORVIK_SetInt(NORVIK_FindFirstChild(hMate, "beton"), "din", 30);
    ReadMaterialSelection(hMate, "beton", NULL, NULL, NULL, &strNorm, FALSE);
    EXPECT_EQ("EC2 NA (DE)", std::string(strNorm));
}

TEST(MaterialEditingTest, AChoiceUnknownHereIsOfferedForTheUserDatabaseWhenRead)
{
    CMaterialTestDatabases dbs;
    CMessageBoxRecorder boxes;
    CPosition pos(dbs.Folder());
    const int hMate = NORVIK_AddChildElement(pos.Root(), "mate");
    WriteMaterialSelection(hMate, "beton", "Beton", "Normalbeton", "C30/37", 0, "");
    // Renaming the written objekt and spez to C35/45, a grade neither database holds, makes the
    // choice unknown here.
    const int hObjekt = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hMate, "beton"), "objekt");
    NORVIK_SetString(hObjekt, "Name", "C35/45");
    NORVIK_SetString(NORVIK_FindFirstChild(hMate, "beton"), "spez", "C35/45");
    boxes.QueueAnswer(IDNO);
    CString strSpec;
    // The last argument is the copy switch: FALSE reads without asking and TRUE offers the grade.
    // With No the spec still comes back as stored.
    ReadMaterialSelection(hMate, "beton", NULL, NULL, &strSpec, NULL, FALSE);
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty()) << "not asked without the copy switch";
    ReadMaterialSelection(hMate, "beton", NULL, NULL, &strSpec, NULL, TRUE);
    ASSERT_EQ(1u, CMessageBoxRecorder::Texts().size());
    EXPECT_TRUE(Contains(CMessageBoxRecorder::Texts()[0], "Beton / Normalbeton / EC2 / C35/45"));
    EXPECT_EQ("C35/45", std::string(strSpec));
}

TEST(MaterialEditingTest, ReadingKeepsEveryGradeAsStored)
{
    // A grade the databases hold stays, and so does one whose values the position carries, and
    // so does one known by its name only: reading replaces nothing and names nothing, with a
    // window or without (the calculation refuses a grade without values by its name). Only the
    // position's own copy is offered for the user database.
    struct Case { const char* pszSpec; const char* pszFck; BOOL bWindow; };
    // Only C47/11 carries its own fck, so only that case, read with a window, is expected to raise
    // a box. B35 is tried both with and without a window.
    const Case cases[] = {
        { "C30/37", nullptr, TRUE },
        { "C99/105", nullptr, TRUE },     // the user database's
        { "C47/11", "47", TRUE },          // the position's own copy
        { "B35", nullptr, TRUE },
        { "B35", nullptr, FALSE },
        { "", nullptr, TRUE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszSpec) + (c.bWindow ? " with a window" : " without a window"));
        CMaterialTestDatabases dbs;
        CMessageBoxRecorder boxes;
        // No is queued so that any offer is declined.
        boxes.QueueAnswer(IDNO);
        CPosition pos(dbs.Folder());
        const int hMate = NORVIK_AddChildElement(pos.Root(), "mate");
        const int hChoice = NORVIK_AddChildElement(hMate, "beton");
        NORVIK_SetString(hChoice, "kategorie", "Beton");
        NORVIK_SetString(hChoice, "gruppe", "Normalbeton");
        NORVIK_SetString(hChoice, "spez", c.pszSpec);
        NORVIK_SetString(hChoice, "din", "EC2");
        if (c.pszFck != nullptr) {
            const int hObjekt = NORVIK_AddChildElement(hChoice, "objekt");
            NORVIK_SetString(hObjekt, "Name", c.pszSpec);
            const int hProp = NORVIK_AddChildElement(hObjekt, "Eigenschaft");
            NORVIK_SetString(hProp, "Kurzname", "fck");
            NORVIK_SetString(hProp, "Wert01", c.pszFck);
        }
        CString strSpec;
        CMaterialCopy copy;
        // The position's own copy is captured in copy, which the write further down hands on.
        ReadMaterialSelection(hMate, "beton", NULL, NULL, &strSpec, NULL, c.bWindow, &copy);
        EXPECT_EQ(c.pszSpec, std::string(strSpec));
        EXPECT_EQ(c.pszFck != nullptr && c.bWindow ? 1u : 0u, CMessageBoxRecorder::Texts().size())
            << "only the copy offered";

        // Written anew (the position's input is): the grade with the databases' values, or the
        // position's own copy, which never gets lost on the way to the calculation, even when no
        // window took it over.
        NORVIK_DeleteAllElements(hMate, "beton");
        WriteMaterialSelection(hMate, "beton", "Beton", "Normalbeton", strSpec, 0, "", &copy);
        const std::string strDump = DumpChoice(NORVIK_FindFirstChild(hMate, "beton"));
        // The copy's fck must reappear after the rewrite, and a B35 without values must be written
        // with no objekt.
        if (c.pszFck != nullptr) {
            EXPECT_TRUE(Contains(strDump, std::string("objekt=C47/11: fck=") + c.pszFck)) << strDump;
        } else if (std::string(c.pszSpec) == "B35") {
            EXPECT_TRUE(Contains(strDump, "(kein objekt)")) << strDump;
        }
    }
}

TEST(MaterialEditingTest, AnOwnCopyServesOnlyItsGradeAndNorm)
{
    CMaterialTestDatabases dbs;
    CPosition pos(dbs.Folder());
    const int hMate = NORVIK_AddChildElement(pos.Root(), "mate");
    const int hChoice = NORVIK_AddChildElement(hMate, "beton");
    // The own copy belongs to C47/11 under "DIN 1045-I"; no kategorie or gruppe is set on the
    // choice.
    NORVIK_SetString(hChoice, "spez", "C47/11");
    NORVIK_SetString(hChoice, "din", "DIN 1045-I");
    const int hObjekt = NORVIK_AddChildElement(hChoice, "objekt");
    NORVIK_SetString(hObjekt, "Name", "C47/11");
    const int hProp = NORVIK_AddChildElement(hObjekt, "Eigenschaft");
    NORVIK_SetString(hProp, "Kurzname", "fck");
    NORVIK_SetString(hProp, "Wert01", "47");
    CMaterialCopy copy;
    // The read passes no outputs and no window; it only fills copy.
    ReadMaterialSelection(hMate, "beton", NULL, NULL, NULL, NULL, FALSE, &copy);
    ASSERT_FALSE(copy.IsEmpty());
    struct Case { const char* pszSpec; int nNorm; const char* pszDump; const char* why; };
    // Norm 1 matches the copy's norm, written as "DIN 1045-1", so only the first case takes the
    // copy's values. Under norm 0 (EC2) the copy is ignored: C47/11 gets no objekt, and C30/37
    // gets the databases' values.
    const Case cases[] = {
        { "C47/11", 1, "kategorie=Beton gruppe=Normalbeton spez=C47/11 din=DIN 1045-1 objekt=C47/11: fck=47",
          "the same grade and norm" },
        { "C47/11", 0, "kategorie=Beton gruppe=Normalbeton spez=C47/11 din=EC2 (kein objekt)",
          "another norm: the copy's values are not its" },
        { "C30/37", 0, "kategorie=Beton gruppe=Normalbeton spez=C30/37 din=EC2 objekt=C30/37: fck=30 Ecm=33000 grp=3 "
          "nrm=3 cat=2 gamma=25", "a grade of the databases" },
        { "C12/15", 0, "kategorie=Beton gruppe=Normalbeton spez=C12/15 din=EC2 (kein objekt)", "another grade" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case writes into a fresh mate element that is deleted afterwards, so no case sees
        // another's output.
        const int hOther = NORVIK_AddChildElement(pos.Root(), "mate");
        for (int nTimes = 0; nTimes < 2; ++nTimes)
            WriteMaterialSelection(hOther, "beton", "Beton", "Normalbeton", c.pszSpec, c.nNorm, "", &copy);
        const int hWritten = NORVIK_FindFirstChild(hOther, "beton");
        EXPECT_EQ(c.pszDump, DumpChoice(hWritten));
        EXPECT_EQ(0, NORVIK_FindNextChild(NORVIK_FindFirstChild(hWritten, "objekt"), "objekt")) << "one objekt";
        NORVIK_DeleteElement(hOther);
    }
}

TEST(MaterialEditingTest, TheEditorGetsItsWholeCommandLineAndTheDatabasesAreReopened)
{
    CMaterialTestDatabases dbs;
    CMessageBoxRecorder boxes;
    const std::string strLog = dbs.Folder().Path("kostrin.log");
    // The program folder, batch switch and log path make the handler start the installed
    // kostrin.exe, which logs its command line. All three are undone at the end.
    SetProgDirOverride(InstalledProgDir());
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", "1");
    SetEnvironmentVariableA("TRX_STANDIN_LOG", strLog.c_str());
    CMateHandler& h = CMateHandler::Global();
    // A 240-character name is long enough that the full command line passes 260 characters, which
    // the check after the loop confirms.
    const std::string strLong(240, 'x');
    struct Case { const char* pszCategory; const char* pszSub; const char* pszNorm; std::string strObject;
                  BOOL bTrx; bool bStandard; bool bUser; const char* pszAfter; std::string strArgs; };
    // BSt 500 MB under EC2 NA (DE) is passed as B500B, and the caller's name is replaced with it.
    // DIN 1045-I is passed as DIN 1045-1, and bTrx appends trxMode. The long name is passed whole.
    const Case cases[] = {
        { "Stahl", "Betonstahl", "EC2 NA (DE)", "BSt 500 MB", FALSE, true, true, "B500B",
          "kat=\"Stahl\" ukat=\"Betonstahl\" norm=\"EC2 NA (DE)\" objekt=\"B500B\"" },
        { "Beton", "Normalbeton", "DIN 1045-I", "C30/37", TRUE, false, true, "C30/37",
          "kat=\"Beton\" ukat=\"Normalbeton\" norm=\"DIN 1045-1\" objekt=\"C30/37\" trxMode" },
        { "Beton", "Normalbeton", "EC2", strLong, FALSE, true, false, strLong.c_str(),
          "kat=\"Beton\" ukat=\"Normalbeton\" norm=\"EC2\" objekt=\"" + strLong + "\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszNorm);
        // The log is deleted before each start, so the read below sees only this case's line.
        DeleteFileA(strLog.c_str());
        // The open states differ per case. After the editor returns, the handler must report the
        // same states: what was open is open again and what was closed stays closed.
        h.SetStandardOpen(c.bStandard);
        h.SetUserOpen(c.bUser);
        CString strObject = c.strObject.c_str();
        EXPECT_TRUE(h.StartMaterialEditor(c.pszCategory, c.pszSub, c.pszNorm, strObject, c.bTrx));
        EXPECT_EQ(c.pszAfter, std::string(strObject));
        const std::string strLogged = CTestFolder::ReadFile(strLog);
        const std::string strProgram = "\"" + std::string(InstalledProgDir()) + "\\kostrin.exe\"";
        // The logged line is the quoted program path followed by the quoted arguments, ending in a
        // newline.
        EXPECT_TRUE(Contains(strLogged, "kostrin.exe: " + strProgram + " " + c.strArgs + "\n")) << strLogged;
        EXPECT_EQ(c.bStandard, h.IsStandardOpen() != FALSE);
        EXPECT_EQ(c.bUser, h.IsUserOpen() != FALSE);
    }
    // Builds the command line directly and checks that the long name is not cut to a 260-character
    // limit.
    EXPECT_GT(CMateHandler::EditorCommandLine("Beton", "Normalbeton", "EC2", strLong.c_str(), FALSE).GetLength(), 260);
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", NULL);
    SetEnvironmentVariableA("TRX_STANDIN_LOG", NULL);
    SetProgDirOverride(NULL);
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST(MaterialEditingTest, TheReportListsTheWholeTree)
{
    CMaterialTestDatabases dbs;
    const std::string strPath = dbs.Folder().Path("bericht.txt");
    ASSERT_TRUE(CMateHandler::Global().WriteMaterialReport(strPath.c_str()));
    std::string strText;
    // Carriage returns are dropped so the expected parts can use plain newline line ends.
    for (char ch : CTestFolder::ReadFile(strPath)) {
        if (ch != '\r')
            strText += ch;
    }
    // Each tree level adds one tab: Kategorie, Unterkategorie, Norm, Objekt, and then property
    // lines. A property line holds the padded short name, the unit in brackets and "= value".
    for (const char* pszPart : { "\nKategorie: Beton\n", "\tgamma", "\t[     kN/m³]\t= 25",
                                 "\n\tUnterkategorie: Normalbeton\n", "\n\t\tNorm: DIN 1045-1\n",
                                 "\n\t\t\tObjekt: C99/105\n", "\t\t\t\tfck            \t[     N/mm²]\t= 99",
                                 "\nKategorie: Holz\n", "\n\t\t\tObjekt: B500B\n" })
        EXPECT_TRUE(Contains(strText, pszPart)) << pszPart;
    // Writing into a folder that does not exist returns FALSE.
    EXPECT_FALSE(CMateHandler::Global().WriteMaterialReport(dbs.Folder().Path("fehlt\\bericht.txt").c_str()));

    // Written whole: a disk that fills up on the way leaves the report as it was.
    const std::string strOld = CTestFolder::ReadFile(strPath);
    {
        // The failing writes last only for this block, so the comparison afterwards reads the file
        // normally.
        CFailingWrites failing;
        EXPECT_FALSE(CMateHandler::Global().WriteMaterialReport(strPath.c_str()));
    }
    EXPECT_EQ(strOld, CTestFolder::ReadFile(strPath));
}
