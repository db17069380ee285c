#include <gtest/gtest.h>

#include <afx.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <norvik.h>

#include "CCalcTestFrame.h"
#include "CCurrentDirGuard.h"
#include "CFingerPrint.h"
#include "CLUDataList.h"
#include "CMessageBoxRecorder.h"
#include "CPelkQCalc.h"
#include "CTestFolder.h"
#include "PositionDataSupport.h"
#include "ResultFingerprint.h"

namespace
{
// A source action: number, group kind, category, alternative group.
struct SourceAction
{
    int einw;
    int group;
    int category;
    int alternative;
};

// Stores the fingerprints of the input and of the result as it stands, as the calculation
// sequence stores them after a calculation.
void StoreFingerprintsAsCalculated(int hRoot)
{
    CFingerPrint input;
    input.FromElement(NORVIK_FindFirstChild(hRoot, "input"));
    NORVIK_SetBinData(CBaseData::FindOrAddChild(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE,
                      input.GetBytes(), 1);
    StoreResultFingerprint(hRoot, input);
}

// Writes a source position: a program whose support reactions the transfer reads, its actions
// (under pszActionNode of the root, or "input"), and the support reactions the tests' build of
// the calculation library writes with its "exports" test switch: support "Auflager A" with x-x, y-y and z-z,
// each with "extremal" and, for x and z, "1: ständig" and "2: Nutzlast".
void WriteSource(const std::string& strPath, const char* pszProg, const char* pszModule,
                 std::initializer_list<SourceAction> actions, const char* pszActionNode = "input")
{
    const int hDoc = NORVIK_CreateDoc(strPath.c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", pszProg);
    NORVIK_SetString(hRoot, "modulename", pszModule);
    NORVIK_SetString(hRoot, "testCalcMode", "exports");
    NORVIK_AddChildElement(hRoot, "input");
    if (actions.size() > 0) {
        const int hNode = CBaseData::FindOrAddChild(hRoot, pszActionNode);
        const int hLk = NORVIK_AddChildElement(hNode, "lastUeberlagerung");
        NORVIK_SetInt(hLk, "version", 2);
        NORVIK_SetInt(hLk, "modus", 3);
        NORVIK_SetInt(hLk, "lknorm", 3);
        const int hActions = NORVIK_AddChildElement(hLk, "einwirkungen");
        for (const SourceAction& a : actions) {
            const int h = NORVIK_AddChildElement(hActions, "einwirkung");
            NORVIK_SetInt(h, "einw", a.einw);
            NORVIK_SetInt(h, "indexGruppe", a.group);
            NORVIK_SetInt(h, "indexGruppeHHHH", a.group);
            NORVIK_SetInt(h, "indexKategorie", a.category);
            NORVIK_SetInt(h, "alternativgruppe", a.alternative);
            NORVIK_SetString(h, "desc", a.group == 0 ? "Eigengewicht" : "Nutzlast");
        }
    }
    CPelkQCalc calc;
    CCalcTestFrame::Calculate(hDoc, 0, calc);
    ASSERT_NE(0, NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "exports"));
    // A pile position as its calculation sequence leaves it; another program's result carries no
    // form of ours.
    if (std::string(pszProg) == "PELKQ")
        StoreFingerprintsAsCalculated(hRoot);
    else
        NORVIK_DeleteAttr(NORVIK_FindFirstChild(hRoot, "result"), "ergebnisform");
    ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
    NORVIK_CloseDoc(hDoc);
}

// A target position document (not saved) with one transfer per (position, mode) pair.
int MakeTarget(const std::string& strPath, const char* pszProg, const char* pszModule,
               std::initializer_list<std::pair<const char*, int>> transfers, int nRichtung = 0)
{
    const int hDoc = NORVIK_CreateDoc(strPath.c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", pszProg);
    NORVIK_SetString(hRoot, "modulename", pszModule);
    NORVIK_AddChildElement(hRoot, "info");
    const int hInput = NORVIK_AddChildElement(hRoot, "input");
    const int hTransfers = NORVIK_AddChildElement(hInput, "lastUebernahme");
    for (const auto& transfer : transfers) {
        const int hLu = NORVIK_AddChildElement(hTransfers, "lu");
        NORVIK_SetInt(hLu, "version", 1);
        NORVIK_SetString(hLu, "position", transfer.first);
        NORVIK_SetString(hLu, "auflager", "auflager a");
        NORVIK_SetInt(hLu, "einwModus", transfer.second);
        NORVIK_SetInt(hLu, "richtung", nRichtung);
        NORVIK_SetDouble(hLu, "xa", 0.5);
        NORVIK_SetDouble(hLu, "xl", 2.0);
        NORVIK_SetDouble(hLu, "e", 1.0);
        NORVIK_SetDouble(hLu, "Faktor", 1.0);
        NORVIK_SetInt(hLu, "aktiv", 1);
    }
    return hDoc;
}

// The loads of a transfer as "lc dir: values" lines, values that are not 0 as "v<i>=<value>".
std::string Loads(const CLUDataObj& transfer)
{
    std::string out;
    for (INT_PTR i = 0; i < transfer.m_load.GetSize(); ++i) {
        const CLoad& load = transfer.m_load[i];
        CString strLine;
        strLine.Format("%d d%d t%d:", load.lc, load.direction, load.ltype);
        for (int k = 0; k < CLoad::NUM_VALUES; ++k) {
            if (load.Val(k).GetValue() != 0.0)
                strLine.AppendFormat(" v%d=%g", k, load.Val(k).GetValue());
        }
        out += std::string(strLine) + "\n";
    }
    return out;
}

// The target's actions as "number kind category group maxmin transfer" lines.
std::string Actions(const CLKData& lk)
{
    std::string out;
    for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i) {
        const CLKData::LK_EinwType& a = lk.einwirkungen[i];
        CString strLine;
        strLine.Format("%d k%d c%d g%d m%d lu%d", a.einw, a.indexGruppeHHHH, a.indexKategorie, a.alternativgruppe,
                       a.maxmin, a.indexLuda);
        out += std::string(strLine) + "\n";
    }
    return out;
}

// A target of the laterally loaded pile with one transfer from pszSource (mode 1) that took loads
// before: a user's action 1 and action 2 that the transfer created, each with a load (5 and 10).
int MakeTargetWithLoads(const std::string& strPath, const char* pszSource)
{
    const int hDoc = MakeTarget(strPath, "PELKQ", "G1", { { pszSource, 1 } });
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    const int hLu = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "lastUebernahme"), "lu");
    const int hActions = NORVIK_AddChildElement(NORVIK_AddChildElement(hInput, "lastUeberlagerung"), "einwirkungen");
    for (int n = 1; n <= 2; ++n) {
        const int h = NORVIK_AddChildElement(hActions, "einwirkung");
        NORVIK_SetInt(h, "einw", n);
        NORVIK_SetInt(h, "indexGruppeHHHH", 1);
        NORVIK_SetInt(h, "indexGruppe", 1);
        NORVIK_SetInt(h, "indexLuda", n - 1);
        const int hLoad = NORVIK_AddChildElement(hLu, "load");
        NORVIK_SetInt(hLoad, "lc", n);
        NORVIK_SetInt(hLoad, "ltype", 10);
        NORVIK_SetDouble(hLoad, "val0", 5.0 * n);
    }
    return hDoc;
}

// Reads the target "Ziel.kvx" transferring the loads of "Pfahl" in the folder: with no expected
// message the source's loads are taken; otherwise the message is boxed and handed to the
// calculation as a kept transfer, and the transfer's actions and loads stay as they were.
void ExpectTransferFromPfahl(const CTestFolder& folder, const std::string* pExpected)
{
    const int hDoc = MakeTargetWithLoads(folder.Path("Ziel.kvx"), "Pfahl");
    CTestPositionData data;
    data.m_hDoc = hDoc;
    CMessageBoxRecorder boxes;
    data.ReadDocument(hDoc);
    CStringArray kept;
    data.GetKeptImports(kept);
    if (pExpected == NULL) {
        EXPECT_EQ(0u, boxes.Boxes().size());
        EXPECT_NE("1 d0 t10: v0=5\n2 d0 t10: v0=10\n", Loads(data.m_loadTransfers[0]));
        EXPECT_EQ(0, kept.GetSize());
    } else {
        EXPECT_EQ(1u, boxes.Boxes().size());
        if (!boxes.Boxes().empty())
            EXPECT_EQ(*pExpected, boxes.Boxes()[0].text);
        EXPECT_EQ("1 k1 c0 g0 m0 lu0\n2 k1 c0 g0 m0 lu1\n", Actions(data.m_lkData));
        EXPECT_EQ("1 d0 t10: v0=5\n2 d0 t10: v0=10\n", Loads(data.m_loadTransfers[0]));
        // The calculation is told which loads it goes on with.
        EXPECT_EQ(1, kept.GetSize());
        if (kept.GetSize() == 1)
            EXPECT_EQ(*pExpected, std::string(kept[0]));
    }
    NORVIK_CloseDoc(hDoc);
}

// Source position "Quelle" (a continuous beam: permanent action 1, variable action 2 of
// category 1) beside the target "Ziel" in a test folder.
class CLoadTransferTest : public CPositionDataTest
{
protected:
    void SetUp() override
    {
        WriteSource(m_folder.Path("Quelle.kvx"), "MUFY", "H1", { { 1, 0, 0, 0 }, { 2, 1, 1, 0 } });
    }

    CTestFolder m_folder;
};
}

TEST_F(CLoadTransferTest, EnvelopeModeTakesTheExtremalReactions)
{
    const int hDoc = MakeTarget(m_folder.Path("Ziel.kvx"), "PELKQ", "G1", { { "Quelle", 0 } });
    CTestPositionData data;
    data.m_hDoc = hDoc;
    CMessageBoxRecorder boxes;
    data.ReadDocument(hDoc);
    EXPECT_TRUE(boxes.Boxes().empty());
    ASSERT_EQ(1, data.m_loadTransfers.GetSize());
    const CLUDataObj& transfer = data.m_loadTransfers[0];
    // Moments are split off their forces; the variable part of the envelope goes to action 2,
    // each moment about the axis that pairs with its force.
    EXPECT_EQ("2 d0 t10: v4=4\n"
              "2 d1 t10: v3=0.8\n"
              "2 d2 t10: v2=40\n"
              "2 d0 t10: v0=12.5\n"
              "2 d1 t10: v1=1.2\n",
              Loads(transfer));
    EXPECT_EQ("1 k0 c0 g0 m0 lu1\n2 k1 c0 g0 m0 lu1\n", Actions(data.m_lkData));
    EXPECT_STREQ("mufyh1", transfer.progModul);
    EXPECT_STREQ("pelkqg1", transfer.ProgModulDest);
    EXPECT_DOUBLE_EQ(0.0, transfer.xl.GetValue());     // a pile takes point loads
    EXPECT_STREQ("extremal", transfer.m_load[0].desc);
    EXPECT_DOUBLE_EQ(0.5, transfer.m_load[0].offset.GetValue());
    EXPECT_EQ(1, NORVIK_GetOpenDocCount());     // the target alone: every source was closed

    // Written back: the maps and the loads, as point loads with moment.
    data.WriteDocument(hDoc);
    const int hLu = NORVIK_FindFirstChild(
        NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "lastUebernahme"), "lu");
    EXPECT_EQ("EinwSrc2DestMax dataLength=\"3\" data=\"AAAAAAEAAAACAAAA\"\n",
              DumpTree(NORVIK_FindFirstChild(hLu, "EinwSrc2DestMax")));
    int nLoads = 0;
    for (int h = NORVIK_FindFirstChild(hLu, "load"); h != 0; h = NORVIK_FindNextChild(h, "load")) {
        EXPECT_EQ(10, NORVIK_GetInt(h, "ltype"));
        EXPECT_STREQ("0", NORVIK_GetString(h, "length"));
        ++nLoads;
    }
    EXPECT_EQ(5, nLoads);
    // The transfer's actions are in the load combinations written after the transfers.
    const int hLk = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "lastUeberlagerung");
    EXPECT_EQ(1, NORVIK_GetInt(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hLk, "einwirkungen"), "einwirkung"), "indexLuda"));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CLoadTransferTest, ActionModesMapSourceActionsToTargetActions)
{
    struct Case { int mode; const char* loads; const char* actions; };
    // The source's actions take the target's code (here DIN 1055-100, the target has no
    // load combinations yet): the EC category 1 of action 2 becomes DIN category 0.
    const Case kCases[] = {
        { 1, "1 d0 t10: v0=10\n1 d2 t10: v2=80\n2 d0 t10: v0=2.5\n2 d2 t10: v2=40\n",
          "1 k0 c0 g0 m0 lu1\n2 k1 c0 g0 m0 lu1\n" },
        // The minimum of action 2 (-3 kN) goes to a minimum action of its own, in one
        // alternative group with the maximum action.
        { 2, "1 d0 t10: v0=10\n1 d2 t10: v2=80\n2 d0 t10: v0=2.5\n2 d2 t10: v2=40\n3 d0 t10: v0=-3\n",
          "1 k0 c0 g0 m0 lu1\n2 k1 c0 g1 m0 lu1\n3 k1 c0 g1 m1 lu1\n" },
        { 3, "1 d0 t10: v0=10\n1 d2 t10: v2=80\n2 d0 t10: v0=2.5\n2 d2 t10: v2=40\n3 d0 t10: v0=-3\n",
          "1 k0 c0 g0 m0 lu1\n2 k1 c0 g1 m0 lu1\n3 k1 c0 g1 m1 lu1\n" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mode);
        const int hDoc = MakeTarget(m_folder.Path("Ziel.kvx"), "PELKQ", "G1", { { "Quelle", c.mode } });
        CTestPositionData data;
        data.m_hDoc = hDoc;
        data.ReadDocument(hDoc);
        ASSERT_EQ(1, data.m_loadTransfers.GetSize());
        EXPECT_EQ(c.loads, Loads(data.m_loadTransfers[0]));
        EXPECT_EQ(c.actions, Actions(data.m_lkData));
        EXPECT_EQ(c.mode == 1 ? 0 : 1, data.m_loadTransfers[0].einwKatModus == 0 ? 0 : 1);
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CLoadTransferTest, FactorScalesEveryValue)
{
    const int hDoc = MakeTarget(m_folder.Path("Ziel.kvx"), "PELKQ", "G1", { { "Quelle", 1 } });
    const int hLu = NORVIK_FindFirstChild(
        NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "lastUebernahme"), "lu");
    NORVIK_SetDouble(hLu, "Faktor", 2.0);
    CTestPositionData data;
    data.m_hDoc = hDoc;
    data.ReadDocument(hDoc);
    EXPECT_EQ("1 d0 t10: v0=20\n1 d2 t10: v2=160\n2 d0 t10: v0=5\n2 d2 t10: v2=80\n", Loads(data.m_loadTransfers[0]));
    EXPECT_TRUE(data.m_loadTransfers[0].m_load[0].val0.m_bIsNumber);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CLoadTransferTest, RoofOntoColumnTurnsTheDirection)
{
    WriteSource(m_folder.Path("Dach.kvx"), "KEPZ", "", { { 1, 0, 0, 0 }, { 2, 1, 1, 0 } }, "export_einw");
    const int hDoc = MakeTarget(m_folder.Path("Stuetze.kvx"), "GAXO", "B1", { { "Dach", 0 } }, 3);
    CTestPositionData data;
    data.m_hDoc = hDoc;
    data.ReadDocument(hDoc);
    ASSERT_EQ(1, data.m_loadTransfers.GetSize());
    // The x reaction (max 12.5, min -3 kN) acts in negative y: its maximum is 3 kN.
    EXPECT_EQ("2 d1 t10: v3=4\n"
              "2 d1 t10: v3=0.8\n"
              "2 d2 t10: v2=40\n"
              "2 d1 t10: v1=3\n"
              "2 d1 t10: v1=1.2\n",
              Loads(data.m_loadTransfers[0]));
    CStringArray texts;
    data.m_loadTransfers[0].GetDirectionTexts(texts);
    ASSERT_EQ(4, texts.GetSize());
    EXPECT_STREQ("Ah wirkt in negativer y-Richtg der Stütze", texts[3]);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CLoadTransferTest, SecondTransferNumbersItsActions)
{
    WriteSource(m_folder.Path("Quelle2.kvx"), "MUFY", "H1", { { 1, 0, 0, 0 }, { 2, 1, 4, 0 } });
    const int hDoc = MakeTarget(m_folder.Path("Ziel.kvx"), "PELKQ", "G1", { { "Quelle", 1 }, { "Quelle2", 1 } });
    CTestPositionData data;
    data.m_hDoc = hDoc;
    data.ReadDocument(hDoc);
    ASSERT_EQ(2, data.m_loadTransfers.GetSize());
    EXPECT_EQ(2, data.m_loadTransfers[1].m_nIndex);
    // The second source's permanent action goes to the first permanent action; its variable
    // action of another category (EC 4, DIN 2) gets an action of the second transfer.
    EXPECT_EQ("1 k0 c0 g0 m0 lu1\n2 k1 c0 g0 m0 lu1\n3 k1 c2 g0 m0 lu2\n", Actions(data.m_lkData));

    // Reading the position again rebuilds the transfers' actions, no more of them.
    data.WriteDocument(hDoc);
    CTestPositionData again;
    again.m_hDoc = hDoc;
    again.ReadDocument(hDoc);
    EXPECT_EQ(Actions(data.m_lkData), Actions(again.m_lkData));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CLoadTransferTest, SourcesAreFoundInTheTargetsFolder)
{
    CTestFolder elsewhere;
    CCurrentDirGuard guard;
    ASSERT_TRUE(SetCurrentDirectoryA(elsewhere.Path().c_str()));
    const int hDoc = MakeTarget(m_folder.Path("Ziel.kvx"), "PELKQ", "G1", { { "Quelle", 1 } });
    CTestPositionData data;
    data.m_hDoc = hDoc;
    data.ReadDocument(hDoc);
    EXPECT_EQ(4, data.m_loadTransfers[0].m_load.GetSize());
    EXPECT_EQ(m_folder.Path("Quelle.kvx"), std::string(data.m_loadTransfers[0].GetSourcePath()));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CLoadTransferTest, TransfersThatCannotBeCalculatedKeepTheirLoadsOnKeptActions)
{
    WriteSource(m_folder.Path("OhneEinw.kvx"), "MUFY", "H1", {});
    struct Case { const char* position; const char* auflager; const char* message; };
    const Case kCases[] = {
        { "Fehlt", "A", "" },
        { "Quelle", "B", "Lastübernahme: Auflagerung B wurde nicht in Pos. Quelle gefunden" },
        { "OhneEinw", "Auflager A",
          "LUData: Lasten von Pos. OhneEinw können nicht übernommen werden, da in Pos. OhneEinw keine Einwirkungen "
          "definiert sind" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.position);
        const int hDoc = MakeTarget(m_folder.Path("Ziel.kvx"), "PELKQ", "G1", { { c.position, 1 } });
        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
        const int hLu = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "lastUebernahme"), "lu");
        NORVIK_SetString(hLu, "auflager", c.auflager);
        // A user's action 1 and action 2 that the transfer created, each with a load.
        const int hActions = NORVIK_AddChildElement(NORVIK_AddChildElement(hInput, "lastUeberlagerung"), "einwirkungen");
        for (int n = 1; n <= 2; ++n) {
            const int h = NORVIK_AddChildElement(hActions, "einwirkung");
            NORVIK_SetInt(h, "einw", n);
            NORVIK_SetInt(h, "indexGruppeHHHH", 1);
            NORVIK_SetInt(h, "indexGruppe", 1);
            NORVIK_SetInt(h, "indexLuda", n - 1);
            const int hLoad = NORVIK_AddChildElement(hLu, "load");
            NORVIK_SetInt(hLoad, "lc", n);
            NORVIK_SetInt(hLoad, "ltype", 10);
            NORVIK_SetDouble(hLoad, "val0", 5.0 * n);
        }
        CTestPositionData data;
        data.m_hDoc = hDoc;
        CMessageBoxRecorder boxes;
        data.ReadDocument(hDoc);
        ASSERT_EQ(c.message[0] != 0 ? 1u : 0u, boxes.Boxes().size());
        if (c.message[0] != 0) {
            EXPECT_EQ(c.message, boxes.Boxes()[0].text);
        }
        EXPECT_EQ("1 k1 c0 g0 m0 lu0\n", Actions(data.m_lkData));
        EXPECT_EQ("1 d0 t10: v0=5\n", Loads(data.m_loadTransfers[0]));
        NORVIK_CloseDoc(hDoc);
    }
    EXPECT_EQ(0, NORVIK_GetOpenDocCount());
}

// A number of the source that is no number is never taken as 0: the transfer takes nothing from
// that source, says which file, element, attribute and text, and keeps the loads it had with the
// actions they belong to. A support value whose number was not finite when the source was saved
// has none in the file: the transfer names that value, never taking a 0 or an earlier number.
TEST_F(CLoadTransferTest, ASourceNumberThatIsNoNumberKeepsTheTransfersLoads)
{
    // pszNote: what the message adds on a number written with a decimal comma; pszText null: the
    // value written as one that is not finite.
    struct Case { const char* pszElement; const char* pszAttr; const char* pszText; const char* pszNote; };
    const Case kCases[] = {
        { "root/exports/folder/folder/folder/value", "val", "12,5",
          " (Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"12.5\")" },
        { "root/exports/folder/folder/folder/value", "val", "1.200,5",
          " (Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"1200.5\")" },
        { "root/exports/folder/folder/folder/value", "val", "nan", "" },
        { "root/exports/folder/folder/folder/value", "val", "", "" },
        { "root/input/lastUeberlagerung/einwirkungen/einwirkung", "einw", "2.9", "" },
        { "root/exports/folder/folder/folder/value", "val", nullptr, "" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.pszAttr) + "=" + (c.pszText != nullptr ? c.pszText : "(not finite)"));
        WriteSource(m_folder.Path("Kaputt.kvx"), "MUFY", "H1", { { 1, 0, 0, 0 }, { 2, 1, 1, 0 } });
        const int hSource = NORVIK_OpenDoc(m_folder.Path("Kaputt.kvx").c_str());
        const int hSourceRoot = NORVIK_GetRootElement(hSource);
        int hChanged = 0;
        if (std::string(c.pszAttr) == "val") {
            hChanged = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(
                NORVIK_FindFirstChild(hSourceRoot, "exports"), "folder"), "folder"), "folder"), "value");
        } else {
            hChanged = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_FindFirstChild(
                NORVIK_FindFirstChild(hSourceRoot, "input"), "lastUeberlagerung"), "einwirkungen"), "einwirkung");
        }
        ASSERT_NE(0, hChanged);
        const std::string strDesc = NORVIK_GetString(hChanged, "desc");
        if (c.pszText != nullptr)
            NORVIK_SetString(hChanged, c.pszAttr, c.pszText);
        else
            NORVIK_SetDouble(hChanged, c.pszAttr, HUGE_VAL);
        ASSERT_EQ(1, NORVIK_SaveDoc(hSource));
        NORVIK_CloseDoc(hSource);

        const int hDoc = MakeTargetWithLoads(m_folder.Path("Ziel.kvx"), "Kaputt");
        CTestPositionData data;
        data.m_hDoc = hDoc;
        CMessageBoxRecorder boxes;
        data.ReadDocument(hDoc);
        ASSERT_EQ(1u, boxes.Boxes().size());
        const std::string strWhy = c.pszText != nullptr
                                       ? std::string("' ist im Element \"") + c.pszElement + "\" das Attribut \"" +
                                             c.pszAttr + "\" mit dem Text \"" + c.pszText + "\" keine Zahl" + c.pszNote + "."
                                       : "' hat der Wert \"" + strDesc + "\" keine Zahl (im Element \"" + c.pszElement +
                                             "\" fehlt das Attribut \"" + c.pszAttr + "\").";
        EXPECT_EQ("Lastübernahme: Die Lasten von Pos. Kaputt werden nicht übernommen: in der Datei '" +
                      m_folder.Path("Kaputt.kvx") + strWhy + " Die zuletzt übernommenen Lasten bleiben.",
                  boxes.Boxes()[0].text);
        EXPECT_EQ("1 k1 c0 g0 m0 lu0\n2 k1 c0 g0 m0 lu1\n", Actions(data.m_lkData));
        EXPECT_EQ("1 d0 t10: v0=5\n2 d0 t10: v0=10\n", Loads(data.m_loadTransfers[0]));
        NORVIK_CloseDoc(hDoc);
    }
    EXPECT_EQ(0, NORVIK_GetOpenDocCount());
}

TEST_F(CLoadTransferTest, ASourceWithAResultOfAnEarlierFormOrARefusedOneKeepsTheTransfersLoads)
{
    const std::string strEarlier = "Lastübernahme: Die Lasten von Pos. Pfahl werden nicht übernommen: die Datei '" +
                                   m_folder.Path("Pfahl.kvx") + "' ist mit einer früheren Programmversion berechnet "
                                   "und neu zu berechnen. Die zuletzt übernommenen Lasten bleiben.";
    const std::string strRefused = "Lastübernahme: Die Lasten von Pos. Pfahl werden nicht übernommen: die Datei '" +
                                   m_folder.Path("Pfahl.kvx") + "' ist nicht berechnet, die Eingabeprüfung hat ihre "
                                   "Eingabe abgelehnt (Keine Bodenschicht; Warnung). Die zuletzt übernommenen Lasten "
                                   "bleiben.";
    const std::string strLater = "Lastübernahme: Die Lasten von Pos. Pfahl werden nicht übernommen: die Datei '" +
                                 m_folder.Path("Pfahl.kvx") + "' ist mit einer anderen Programmversion berechnet "
                                 "und neu zu berechnen. Die zuletzt übernommenen Lasten bleiben.";
    const std::string strBrokenOff = "Lastübernahme: Die Lasten von Pos. Pfahl werden nicht übernommen: die Datei '" +
                                     m_folder.Path("Pfahl.kvx") + "' ist nicht berechnet, ihre Berechnung wurde "
                                     "abgebrochen (Keine Bodenschicht; Warnung). Die zuletzt übernommenen Lasten "
                                     "bleiben.";
    struct Case
    {
        const char* pszForm;        // the result's form; NULL: none written
        const char* pszRefused;     // the result's refusal mark when broken off ("": none); NULL: not broken off
        const std::string* pExpected;   // the box; NULL: the loads are taken
        bool bExports = true;           // the source's calculation wrote its reactions
    };
    const Case kCases[] = {
        { "2", NULL, NULL }, { NULL, NULL, &strEarlier }, { "0", NULL, &strEarlier }, { "", NULL, &strEarlier },
        // Form 1, stored without the fingerprint that tells whether it changed since: an earlier
        // version's as well.
        { "1", NULL, &strEarlier },
        { "2", "1", &strRefused }, { NULL, "1", &strEarlier }, { "1", "1", &strEarlier }, { "2", "ja", NULL },
        { "2", "", NULL }, { "2", "", &strBrokenOff, false }, { "2", "ja", &strBrokenOff, false },
        { "3", NULL, &strLater }, { "99", NULL, &strLater }, { "99", "1", &strLater },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.pszForm != NULL ? c.pszForm : "(none)") + " " +
                     (c.pszRefused != NULL ? c.pszRefused : "(not refused)"));
        WriteSource(m_folder.Path("Pfahl.kvx"), "PELKQ", "G1", { { 1, 0, 0, 0 }, { 2, 1, 1, 0 } });
        const int hSource = NORVIK_OpenDoc(m_folder.Path("Pfahl.kvx").c_str());
        const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hSource), "result");
        ASSERT_NE(0, hResult);
        NORVIK_DeleteAttr(hResult, "ergebnisform");
        if (c.pszForm != NULL)
            NORVIK_SetString(hResult, "ergebnisform", c.pszForm);
        if (c.pszRefused != NULL) {
            NORVIK_SetInt(hResult, "abbruch", 1);
            if (*c.pszRefused != '\0')
                NORVIK_SetString(hResult, "abgelehnt", c.pszRefused);
            NORVIK_SetString(hResult, "message", "Keine Bodenschicht\nWarnung");
        }
        if (!c.bExports)
            NORVIK_DeleteAllElements(NORVIK_GetRootElement(hSource), "exports");
        // The result as its calculation stored it, of the form given; one of form 1 without the
        // fingerprint of the input it was calculated from, as that version stored it.
        StoreFingerprintsAsCalculated(NORVIK_GetRootElement(hSource));
        if (c.pszForm != NULL && std::string(c.pszForm) == "1")
            NORVIK_DeleteAttr(NORVIK_FindFirstChild(NORVIK_GetRootElement(hSource), "info"), "result_input_fingerprint");
        ASSERT_EQ(1, NORVIK_SaveDoc(hSource));
        NORVIK_CloseDoc(hSource);

        ExpectTransferFromPfahl(m_folder, c.pExpected);
    }
    EXPECT_EQ(0, NORVIK_GetOpenDocCount());
}

// The reactions a transfer reads are among what the source's calculation vouches for: a source
// whose result or reactions changed since its calculation gives no loads, the transfer's loads stay
// and the message names the source. So does a source whose input was edited since its
// calculation, whatever its stored fingerprint says: it is named as not calculated for its input;
// one calculated under another angle unit than the one set is named by both units. Unchanged,
// the same source gives its loads.
TEST_F(CLoadTransferTest, ASourceWhoseResultOrReactionsChangedSinceItsCalculationKeepsTheTransfersLoads)
{
    const std::string strChanged = "Lastübernahme: Die Lasten von Pos. Pfahl werden nicht übernommen: das Ergebnis der "
                                   "Datei '" + m_folder.Path("Pfahl.kvx") + "' wurde nach der Berechnung geändert, die "
                                   "Position ist neu zu berechnen. Die zuletzt übernommenen Lasten bleiben.";
    const std::string strOtherInput = "Lastübernahme: Die Lasten von Pos. Pfahl werden nicht übernommen: die Datei '" +
                                      m_folder.Path("Pfahl.kvx") + "' ist für ihre Eingabe nicht berechnet, die Eingabe "
                                      "wurde nach der Berechnung geändert, die Position ist neu zu berechnen. Die zuletzt "
                                      "übernommenen Lasten bleiben.";
    const std::string strOtherUnit = "Lastübernahme: Die Lasten von Pos. Pfahl werden nicht übernommen: die Datei '" +
                                     m_folder.Path("Pfahl.kvx") + "' ist unter einer anderen Winkeleinheit berechnet "
                                     "(Grad, eingestellt ist Bogenmaß), die Position ist neu zu berechnen. Die zuletzt "
                                     "übernommenen Lasten bleiben.";
    struct Case
    {
        const char* pszName;
        void (*change)(int hRoot);
        const std::string* pExpected;   // NULL: the loads are taken
    };
    const Case kCases[] = {
        { "unchanged", [](int) {}, NULL },
        { "a reaction edited",
          [](int hRoot) {
              int h = NORVIK_FindFirstChild(hRoot, "exports");
              while (NORVIK_FindFirstChild(h, "folder") != 0)
                  h = NORVIK_FindFirstChild(h, "folder");
              NORVIK_SetDouble(NORVIK_FindFirstChild(h, "value"), "val", 1234.5);
          },
          &strChanged },
        { "the result's message rewritten",
          [](int hRoot) { NORVIK_SetString(NORVIK_FindFirstChild(hRoot, "result"), "message", "von Hand"); }, &strChanged },
        // Its input edited by hand, its fingerprints as they were.
        { "input edited",
          [](int hRoot) { NORVIK_SetInt(NORVIK_FindFirstChild(hRoot, "input"), "bearbeitet", 1); }, &strOtherInput },
        // Its input edited and marked to be calculated again (a code chosen in the window).
        { "input edited, its fingerprint cleared",
          [](int hRoot) {
              NORVIK_SetInt(NORVIK_FindFirstChild(hRoot, "input"), "bearbeitet", 1);
              const BYTE zero[CFingerPrint::SIZE] = {};
              NORVIK_SetBinData(NORVIK_FindFirstChild(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, zero, 1);
          },
          &strOtherInput },
        // The result is still checked against the input it was calculated from: one changed since
        // is named so first.
        { "input edited, its fingerprint cleared, the result's message rewritten",
          [](int hRoot) {
              NORVIK_SetInt(NORVIK_FindFirstChild(hRoot, "input"), "bearbeitet", 1);
              const BYTE zero[CFingerPrint::SIZE] = {};
              NORVIK_SetBinData(NORVIK_FindFirstChild(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, zero, 1);
              NORVIK_SetString(NORVIK_FindFirstChild(hRoot, "result"), "message", "von Hand");
          },
          &strChanged },
        // Calculated under degrees, where its input uses the unit (none is set here: radians).
        { "calculated under another angle unit",
          [](int hRoot) {
              NORVIK_SetInt(NORVIK_FindFirstChild(hRoot, "result"), "winkeleinheit", 1);
              CFingerPrint input;
              input.FromElement(NORVIK_FindFirstChild(hRoot, "input"));
              StoreResultFingerprint(hRoot, input);
          },
          &strOtherUnit },
        // Calculated on a kept value: the input's fingerprint cleared, the input the one calculated.
        { "its fingerprint cleared",
          [](int hRoot) {
              const BYTE zero[CFingerPrint::SIZE] = {};
              NORVIK_SetBinData(NORVIK_FindFirstChild(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, zero, 1);
          },
          NULL },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        WriteSource(m_folder.Path("Pfahl.kvx"), "PELKQ", "G1", { { 1, 0, 0, 0 }, { 2, 1, 1, 0 } });
        const int hSource = NORVIK_OpenDoc(m_folder.Path("Pfahl.kvx").c_str());
        const int hRoot = NORVIK_GetRootElement(hSource);
        ASSERT_NE(0, NORVIK_FindFirstChild(hRoot, "result"));
        c.change(hRoot);
        ASSERT_EQ(1, NORVIK_SaveDoc(hSource));
        NORVIK_CloseDoc(hSource);

        ExpectTransferFromPfahl(m_folder, c.pExpected);
    }
    EXPECT_EQ(0, NORVIK_GetOpenDocCount());
}

TEST_F(CLoadTransferTest, HostileSourcesMakeNoLoadsOutsideTheLimits)
{
    // Alternative group 5000 and action 99999 from the source, folders nested beyond any sound
    // depth: nothing is read past the limits and nothing crashes.
    WriteSource(m_folder.Path("Boese.kvx"), "MUFY", "H1", { { 1, 0, 0, 5000 }, { 99999, 1, 1, 0 } });
    const int hSource = NORVIK_OpenDoc(m_folder.Path("Boese.kvx").c_str());
    const int hFolder = NORVIK_FindFirstChildWithAttr(
        NORVIK_FindFirstChild(NORVIK_GetRootElement(hSource), "exports"), "desc", "Auflager A");
    ASSERT_NE(0, hFolder);
    const int hAction = NORVIK_AddChildElement(NORVIK_AddChildElement(hFolder, "folder"), "folder");
    NORVIK_SetString(hAction, "desc", "99999: riesig");
    const int hValue = NORVIK_AddChildElement(hAction, "value");
    NORVIK_SetString(hValue, "desc", "max Ax");
    NORVIK_SetString(hValue, "unit", "kN");
    NORVIK_SetDouble(hValue, "val", 777.0);
    int hDeep = hFolder;
    for (int i = 0; i < 200 && hDeep != 0; ++i)
        hDeep = NORVIK_AddChildElement(hDeep, "folder");
    ASSERT_EQ(1, NORVIK_SaveDoc(hSource));
    NORVIK_CloseDoc(hSource);

    for (int nMode = 0; nMode <= 3; ++nMode) {
        SCOPED_TRACE(nMode);
        const int hDoc = MakeTarget(m_folder.Path("Ziel.kvx"), "PELKQ", "G1", { { "Boese", nMode } });
        CTestPositionData data;
        data.m_hDoc = hDoc;
        data.ReadDocument(hDoc);
        const std::string strLoads = Loads(data.m_loadTransfers[0]);
        EXPECT_EQ(std::string::npos, strLoads.find("777")) << strLoads;
        EXPECT_GE(CLUDataObj::MAX_SOURCE_ACTION + 1, static_cast<int>(data.m_loadTransfers[0].EinwSrc2DestMax.size()));
        NORVIK_CloseDoc(hDoc);
    }
}

TEST_F(CPositionDataTest, TransferElementsAreReadWithinTheirBounds)
{
    CTestFolder folder;
    folder.WriteFile("lu.kvx",
                     "<?xml version='1.0' encoding='UTF-8'?><root><input><lastUebernahme>"
                     "<lu position='A' auflager='1' e='0' Faktor='-0.0005' aktiv='1' xa='1.5'>"
                     "<EinwSrc2DestMax dataLength='1000000000' data='AQAAAAIAAAA='/>"
                     "<EinwSrc2DestMin data='AQAAAAIAAAA=' dataLength='2'/>"
                     "<load lc='2' ltype='13' length='3' val0='1'/></lu>"
                     "<lu position='B' auflager='2' e='2.5' Faktor='-2' aktiv='0'>"
                     "<EinwSrc2DestMax dataLength='-3' data='AQAAAAIAAAA='/>"
                     "<EinwSrc2DestMin dataLength='3' data='AQAAAAIAAAADAAAA'/>"
                     "<load lc='1' val0='4'/></lu>"
                     "</lastUebernahme></input></root>");
    const int hDoc = NORVIK_OpenDoc(folder.Path("lu.kvx").c_str());
    ASSERT_NE(0, hDoc);
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
    CLUDataList list;
    list.ReadLoadTransfers(hInput);
    ASSERT_EQ(2, list.GetSize());
    const CLUDataObj& first = list[0];
    EXPECT_STREQ("A", first.position);
    EXPECT_DOUBLE_EQ(1.0, first.e);
    EXPECT_DOUBLE_EQ(1.0, first.Faktor);
    EXPECT_DOUBLE_EQ(1.5, first.xa.GetValue());
    EXPECT_EQ(std::vector<int>({ 1, 2 }), first.EinwSrc2DestMax);   // bounded by the bytes present
    EXPECT_EQ(std::vector<int>(), first.EinwSrc2DestMin);           // data before its length
    EXPECT_FALSE(first.m_bEinwIsOK);
    ASSERT_EQ(1, first.m_load.GetSize());
    const CLUDataObj& second = list[1];
    EXPECT_DOUBLE_EQ(2.5, second.e);
    EXPECT_DOUBLE_EQ(-2.0, second.Faktor);
    EXPECT_FALSE(second.aktiv);
    EXPECT_EQ(std::vector<int>(), second.EinwSrc2DestMax);
    EXPECT_EQ(std::vector<int>({ 1, 2, 3 }), second.EinwSrc2DestMin);
    EXPECT_EQ(3, second.GetDestAction(2, 1));
    EXPECT_EQ(-1, second.GetDestAction(3, 1));
    EXPECT_EQ(-1, second.GetDestAction(0, 0));

    // Written back in the same order; the inactive one keeps its maps and loses its loads; a
    // map of three entries is twelve bytes.
    const int hOut = NORVIK_CreateDoc("");
    const int hOutInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hOut), "input");
    list.WriteLoadTransfers(hOutInput);
    EXPECT_EQ("input\n"
              "  lastUebernahme\n"
              "    lu version=\"0\" position=\"A\" auflager=\"1\" progModul=\"\" einwModus=\"0\" einwKatModus=\"0\" "
              "richtung=\"0\" xa=\"1.5\" xl=\"0\" e=\"1\" Faktor=\"1\" eModByUser=\"0\" einzelLast=\"0\" "
              "streckenLast=\"0\" aktiv=\"1\" einwMod=\"0\"\n"
              "      EinwSrc2DestMax dataLength=\"2\" data=\"AQAAAAIAAAA=\"\n"
              "      load lc=\"2\" LCGen=\"\" desc=\"\" ltype=\"13\" node=\"0\" direction=\"0\" bHasDirection=\"0\" "
              "offset=\"0\" length=\"3\" ey=\"0\" ez=\"0\" val0=\"1\" val1=\"0\" val2=\"0\" val3=\"0\" val4=\"0\" "
              "val5=\"0\"\n"
              "    lu version=\"0\" position=\"B\" auflager=\"2\" progModul=\"\" einwModus=\"0\" einwKatModus=\"0\" "
              "richtung=\"0\" xa=\"0\" xl=\"0\" e=\"2.5\" Faktor=\"-2\" eModByUser=\"0\" einzelLast=\"0\" "
              "streckenLast=\"0\" aktiv=\"0\" einwMod=\"0\"\n"
              "      EinwSrc2DestMin dataLength=\"3\" data=\"AQAAAAIAAAADAAAA\"\n",
              DumpTree(hOutInput));
    NORVIK_CloseDoc(hOut);

    // Without "lastUebernahme" the list is empty and writing adds none; an empty element stays.
    CLUDataList empty;
    empty.ReadLoadTransfers(NORVIK_GetRootElement(hDoc));
    EXPECT_EQ(0, empty.GetSize());
    NORVIK_DeleteAllElements(NORVIK_FindFirstChild(hInput, "lastUebernahme"), "lu");
    empty.ReadLoadTransfers(hInput);
    EXPECT_EQ(0, empty.GetSize());
    empty.WriteLoadTransfers(hInput);
    EXPECT_EQ("input\n  lastUebernahme\n", DumpTree(hInput));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPositionDataTest, TransferSummaryAndFreeGroups)
{
    CTestPositionData data;
    CLUDataObj transfer;
    transfer.position = "Decke";
    transfer.auflager = "A";
    transfer.xa.SetFromString("1+1");
    CLoad load;
    load.lc = 1;
    load.val4 = 0.5;
    transfer.m_load.Add(load);
    data.m_loadTransfers.Add(transfer);
    CString strPosition;
    CString strSupport;
    double dXa = -1.0;
    double dXl = -1.0;
    BOOL bX = FALSE, bY = TRUE, bZ = TRUE;
    EXPECT_TRUE(data.m_loadTransfers.GetTransferSummary(0, strPosition, strSupport, dXa, dXl, bX, bY, bZ));
    EXPECT_STREQ("Decke", strPosition);
    EXPECT_FALSE(bX);
    EXPECT_TRUE(bY);        // a moment about y
    EXPECT_FALSE(bZ);
    EXPECT_FALSE(data.m_loadTransfers.GetTransferSummary(1, strPosition, strSupport, dXa, dXl, bX, bY, bZ));

    CLUDataObj& stored = data.m_loadTransfers[0];
    stored.m_pOwner = &data;
    for (int nGroup : { 1, 2, 4, 150 }) {
        CLKData::LK_EinwType action = CLKData::LK_EinwType();
        action.einw = nGroup;
        action.alternativgruppe = nGroup;
        data.m_lkData.einwirkungen.Add(action);
    }
    EXPECT_EQ(3, stored.GetFreeAlternativeGroup());
}

TEST_F(CLoadTransferTest, DeveloperLogGoesToTheTemporaryFolder)
{
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    const std::string strLog = std::string(szTemp) + "LuData_1.log";
    DeleteFileA(strLog.c_str());

    const int hDoc = MakeTarget(m_folder.Path("Ziel.kvx"), "PELKQ", "G1", { { "Quelle", 1 } });
    CTestPositionData data;
    data.m_hDoc = hDoc;
    SetEnvironmentVariableA("TRXUSER", "hans");
    data.ReadDocument(hDoc);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strLog.c_str())) << "only the developer gets the log";
    SetEnvironmentVariableA("TRXUSER", "trxentwickler");
    data.ReadDocument(hDoc);
    SetEnvironmentVariableA("TRXUSER", NULL);
    // A text file: lines end in CR LF.
    std::string strText = CTestFolder::ReadFile(strLog);
    strText.erase(std::remove(strText.begin(), strText.end(), '\r'), strText.end());
    EXPECT_EQ(0u, strText.find("Calc() Anfang\n\nPosName=Quelle,  AuflName=auflager a\n")) << strText.substr(0, 200);
    EXPECT_NE(std::string::npos, strText.find("Calc() Ende"));
    EXPECT_NE(std::string::npos, strText.find("Einw= 2, Typ=10, Richtung=2, xa=  0.50, xl=  0.00, val0=   0.00, "
                                              "val1=   0.00, val2=  40.00"));
    DeleteFileA(strLog.c_str());
    DeleteFileA((std::string(szTemp) + "Lasten.log").c_str());
    DeleteFileA((std::string(szTemp) + "LastenGetrenntt.log").c_str());
    NORVIK_CloseDoc(hDoc);
}
