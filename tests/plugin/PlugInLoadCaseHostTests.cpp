// The load-case table of a position, through the host's calculation (/calc) and through a window
// session that saves the position: every row keeps the action the user gave it, a load case of
// the loads without one gets an action of the simplified rules and is said on every calculation
// until the user sets it, or is refused by name, and the rules are generated from the table as it
// stands; a load case of two actions is refused naming both, the file kept as it was; a row naming
// no load case is dropped and said once. Every module's test program runs it with its own case.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <norvik.h>

#include "CFileState.h"
#include "CFingerPrint.h"
#include "CHostSession.h"
#include "CMessageBoxRecorder.h"
#include "CProgDB.h"
#include "CRegSettings.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "HostRun.h"
#include "LinuxPrograms.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"
#include "ResultCauses.h"
#include "ResultFingerprint.h"

namespace
{
typedef std::vector<std::pair<int, int>> Rows;   // (load case, action)

int Child(int hElement, const char* pszName)
{
    return NORVIK_FindFirstChild(hElement, pszName);
}

int LoadCombinations(int hRoot)
{
    return Child(Child(hRoot, "input"), "lastUeberlagerung");
}

Rows TableOf(int hRoot)
{
    Rows rows;
    for (int h = Child(Child(LoadCombinations(hRoot), "lastfaelle"), "lastfall"); h != 0; h = NORVIK_FindNextChild(h, "lastfall"))
        rows.emplace_back(NORVIK_GetInt(h, "lf"), NORVIK_GetInt(h, "einw"));
    return rows;
}

// The actions by number: (number, load group).
Rows ActionsOf(int hRoot)
{
    Rows actions;
    for (int h = Child(Child(LoadCombinations(hRoot), "einwirkungen"), "einwirkung"); h != 0;
         h = NORVIK_FindNextChild(h, "einwirkung"))
        actions.emplace_back(NORVIK_GetInt(h, "einw"), NORVIK_GetInt(h, "indexGruppeHHHH"));
    return actions;
}

std::string ActionText(int hRoot, int nEinw)
{
    for (int h = Child(Child(LoadCombinations(hRoot), "einwirkungen"), "einwirkung"); h != 0;
         h = NORVIK_FindNextChild(h, "einwirkung")) {
        if (NORVIK_GetInt(h, "einw") == nEinw)
            return NORVIK_GetString(h, "lastfaelle");
    }
    return "(none)";
}

std::vector<std::string> RulesOf(int hRoot)
{
    std::vector<std::string> rules;
    for (int h = Child(Child(LoadCombinations(hRoot), "results"), "result"); h != 0; h = NORVIK_FindNextChild(h, "result"))
        rules.push_back(NORVIK_GetString(h, "regel"));
    return rules;
}

// A load of the load case beside the sample's first: an axial one, or a horizontal one.
void AddLoad(int hInput, int nLf, double dValue, bool bAxial)
{
    const int hLast = Child(hInput, "last");
    const int hLoad = NORVIK_AddChildElement(hLast, "lastgruppe");
    NORVIK_SetInt(hLoad, "lf", nLf);
    NORVIK_SetInt(hLoad, "knoten", NORVIK_GetInt(Child(hLast, "lastgruppe"), "knoten"));
    NORVIK_SetString(hLoad, "bez", "Zusatzlast");
    NORVIK_SetDouble(hLoad, bAxial ? "p" : "h", dValue);
}

const char* const kGivenAction = "Lastfall 3 hatte keine Einwirkung: ihm ist die Einwirkung 3 (Veränderliche Einwirkungen";

// A copy of the sample with a small load of a new load case 3: every proof stays met.
CString CopySampleWithNewLoadCase(const PlugInModuleCase& module, CTestFolder& folder, const char* pszName)
{
    const bool bAxial = std::string(module.pszName) == "Pelk";
    return CopySample(module, folder, pszName, [&](int hDoc) {
        AddLoad(Child(NORVIK_GetRootElement(hDoc), "input"), 3, 1.0, bAxial);
    });
}

// The result document from its summary on; empty when it has none.
std::string SummaryText(const std::string& strDocumentPath)
{
    const std::string strDocument = CTestFolder::ReadFile(strDocumentPath);
    const size_t nSummary = strDocument.find("Zusammenfassung der Ergebnisse");
    return nSummary == std::string::npos ? std::string() : strDocument.substr(nSummary);
}

// The result document's summary names the action given to load case 3 and does not say that
// every proof is met.
void ExpectSummaryNamesGivenAction(const std::string& strDocumentPath)
{
    const std::string strDocument = CTestFolder::ReadFile(strDocumentPath);
    const size_t nSummary = strDocument.find("Zusammenfassung der Ergebnisse");
    ASSERT_NE(std::string::npos, nSummary);
    const std::string strSummary = strDocument.substr(nSummary);
    EXPECT_NE(std::string::npos, strSummary.find(InRtf(kGivenAction))) << strSummary.substr(0, 6000);
    EXPECT_EQ(std::string::npos, strSummary.find(InRtf("Alle Nachweise sind erfüllt."))) << strSummary.substr(0, 6000);
}

void AddRow(int hInput, int nLf, int nEinw)
{
    const int hRow = NORVIK_AddChildElement(Child(Child(hInput, "lastUeberlagerung"), "lastfaelle"), "lastfall");
    NORVIK_SetInt(hRow, "lf", nLf);
    NORVIK_SetInt(hRow, "einw", nEinw);
}

void DeleteLoadsOf(int hInput, int nLf)
{
    const int hLast = Child(hInput, "last");
    for (int h = Child(hLast, "lastgruppe"); h != 0;) {
        const int hNext = NORVIK_FindNextChild(h, "lastgruppe");
        if (nLf == 0 || NORVIK_GetInt(h, "lf") == nLf)
            NORVIK_DeleteElement(h);
        h = hNext;
    }
}

// The first load a little larger: the input changes, every proof stays as it was.
void ChangeFirstLoad(int hRoot, const PlugInModuleCase& module)
{
    const int hLoad = Child(Child(Child(hRoot, "input"), "last"), "lastgruppe");
    NORVIK_SetDouble(hLoad, module.pszChangedLoadValue, NORVIK_GetDouble(hLoad, module.pszChangedLoadValue) + 1.0);
}

// The position file's "input" element as it stands in the file.
std::string InputText(const CString& strPath)
{
    const std::string strFile = ReadFileText(strPath);
    const size_t nStart = strFile.find("<input ");
    const size_t nEnd = strFile.find("</input>");
    return nStart == std::string::npos || nEnd == std::string::npos ? std::string() : strFile.substr(nStart, nEnd - nStart);
}

bool AnyRuleNames(const std::vector<std::string>& rules, int nLf)
{
    const std::string strTerm = "*(" + std::to_string(nLf) + ")";
    for (const std::string& str : rules) {
        if (str.find(strTerm) != std::string::npos)
            return true;
    }
    return false;
}
}

// The sample (load case 1 permanent, 2 variable, actions 1 and 2, generated rules) changed as a
// user does; each through /calc and through a window session saving it.
TEST_P(CPlugInModuleTest, TheLoadCaseTableKeepsWhatTheUserSetThroughCalcAndWindow)
{
    const PlugInModuleCase& module = GetParam();
    const bool bAxial = std::string(module.pszName) == "Pelk";
    const char* const kGiven3 = "Lastfall 3 hatte keine Einwirkung: ihm ist die Einwirkung 3 (Veränderliche Einwirkungen";
    struct Case
    {
        const char* why;
        std::function<void(int)> change;        // on "input"
        Rows table;                             // the rows saved
        Rows actions;                           // the actions saved: number, group
        const char* pszSaid;                    // what the window's box and the result say
        const char* pszRefused;                 // the input check's refusal through /calc
        int nNamedLf;                           // a load case the rules name
    };
    const Case cases[] = {
        { "load case 3 in action 2",
          [&](int hInput) { AddLoad(hInput, 3, bAxial ? 180.0 : 60.0, bAxial); AddRow(hInput, 3, 2); },
          { { 1, 1 }, { 2, 2 }, { 3, 2 } }, { { 1, 0 }, { 2, 1 } }, nullptr, nullptr, 3 },
        { "the loads of load case 2 deleted", [&](int hInput) { DeleteLoadsOf(hInput, 2); },
          { { 1, 1 }, { 2, 2 } }, { { 1, 0 }, { 2, 1 } }, nullptr, nullptr, 2 },
        { "a load of a new load case 3", [&](int hInput) { AddLoad(hInput, 3, bAxial ? 50.0 : 20.0, bAxial); },
          { { 1, 1 }, { 2, 2 }, { 3, 3 } }, { { 1, 0 }, { 2, 1 }, { 3, 1 } }, kGiven3, nullptr, 3 },
        { "no loads", [&](int hInput) { DeleteLoadsOf(hInput, 0); },
          { { 1, 1 }, { 2, 2 } }, { { 1, 0 }, { 2, 1 } }, nullptr, nullptr, 2 },
        { "two loads of load case 1", [&](int hInput) { AddLoad(hInput, 1, bAxial ? 100.0 : 10.0, bAxial); },
          { { 1, 1 }, { 2, 2 } }, { { 1, 0 }, { 2, 1 } }, nullptr, nullptr, 1 },
        { "load case 3 in action 5, which nobody defined",
          [&](int hInput) { AddLoad(hInput, 3, bAxial ? 50.0 : 20.0, bAxial); AddRow(hInput, 3, 5); },
          { { 1, 1 }, { 2, 2 }, { 3, 5 } }, { { 1, 0 }, { 2, 1 } }, nullptr,
          "LAST Lastfall 3 ist die Einwirkung 5 zugeordnet, die nicht definiert ist (\"Einwirkungen definieren\")", 2 },
        { "a load of a new load case 4, beyond the simplified actions",
          [&](int hInput) { AddLoad(hInput, 4, bAxial ? 50.0 : 20.0, bAxial); },
          { { 1, 1 }, { 2, 2 } }, { { 1, 0 }, { 2, 1 } }, nullptr,
          "LAST Lastfall 4 hat keine Einwirkung (die vereinfachten Kombinationsregeln haben die Einwirkungen 1 bis 3): "
          "ihm in der Lastfalltabelle eine zuordnen", 2 },
    };
    int nCase = 0;
    for (const Case& c : cases) {
        for (bool bWindow : { false, true }) {
            SCOPED_TRACE(std::string(c.why) + (bWindow ? ", window" : ", /calc"));
            CTestFolder folder;
            const std::string strName = "Lastfaelle" + std::to_string(++nCase) + ".kvx";
            const CString strPath = CopySample(module, folder, strName.c_str(), [&](int hDoc) {
                c.change(Child(NORVIK_GetRootElement(hDoc), "input"));
            });
            // The laterally loaded pile without any load is none to calculate: refused by the
            // calculation's reading. A refused /calc writes nothing.
            const bool bNoLoads = !bAxial && std::string(c.why) == "no loads";
            const bool bRefusedRun = !bWindow && (c.pszRefused != nullptr || bNoLoads);
            const std::string strBefore = ReadFileText(strPath);
            std::string output;
            const DWORD dwExit = RunHostUnattended(std::string(InstalledProgDir()),
                                                   (bWindow ? "\"" : "/calc \"") + std::string(strPath) + "\"", &output);
            const int hDoc = NORVIK_OpenDoc(strPath);
            const int hRoot = NORVIK_GetRootElement(hDoc);
            EXPECT_EQ(c.table, TableOf(hRoot));
            EXPECT_EQ(c.actions, ActionsOf(hRoot));
            EXPECT_EQ("1 ", ActionText(hRoot, 1)) << "one row per load case";
            const std::vector<std::string> rules = RulesOf(hRoot);
            if (bRefusedRun)
                EXPECT_EQ(strBefore, ReadFileText(strPath));
            else
                EXPECT_TRUE(AnyRuleNames(rules, c.nNamedLf)) << "the rules follow the table";
            EXPECT_EQ(c.pszSaid != nullptr, output.find(c.pszSaid ? c.pszSaid : "hatte keine Einwirkung") != std::string::npos)
                << output;
            const int hResult = Child(hRoot, "result");
            if (bWindow) {
                EXPECT_EQ(0u, dwExit) << output;
            } else if (bRefusedRun) {
                EXPECT_EQ(1u, dwExit) << output;
                EXPECT_NE(std::string::npos, output.find(" ist nicht berechnet: " + std::string(c.pszRefused ? c.pszRefused : "")))
                    << output;
                EXPECT_EQ(0, hResult);
            } else {
                // A rule naming a load case without loads adds nothing: nothing is refused for it.
                const std::string strMessage = NORVIK_GetString(hResult, "message");
                EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << strMessage;
                EXPECT_EQ(std::string::npos, strMessage.find("den die Position nicht hat")) << strMessage;
                if (c.pszSaid) {
                    EXPECT_EQ(1, NORVIK_GetInt(hResult, "warnung"));
                    EXPECT_NE(std::string::npos, strMessage.find(c.pszSaid)) << strMessage;
                }
                // What the warning rests on, by its kind: the action of the simplified rules given.
                EXPECT_EQ(c.pszSaid ? std::vector<std::string>{ "einwirkung_vereinfacht" } : std::vector<std::string>(),
                          ResultCauses(hResult));
            }
            // The axial sample with load case 3 (180 kN) in the variable action 2: 1.35 x 1200 +
            // 1.50 x (400 + 180) = 2490 kN against R_c,d = 2.482 MN.
            if (!bWindow && bAxial && nCase == 1) {
                EXPECT_EQ(3u, dwExit) << output;
                const int hCompression = Child(hResult, "druck");
                EXPECT_NEAR(2.490, NORVIK_GetDouble(hCompression, "einwirkung"), 1e-9);
                EXPECT_NEAR(2.482, NORVIK_GetDouble(hCompression, "widerstand"), 5e-4);
            }
            NORVIK_CloseDoc(hDoc);
            // Saved from the window, reopened and calculated: the table stays as it was saved,
            // nothing is given again, and what the window's save gave is said still: the user
            // has not set it.
            if (bWindow) {
                output.clear();
                const DWORD dwAgain =
                    RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output);
                const int hAgain = NORVIK_OpenDoc(strPath);
                EXPECT_EQ(c.table, TableOf(NORVIK_GetRootElement(hAgain)));
                EXPECT_EQ(c.actions, ActionsOf(NORVIK_GetRootElement(hAgain)));
                EXPECT_EQ(c.pszSaid != nullptr, output.find(c.pszSaid ? c.pszSaid : "hatte keine Einwirkung") != std::string::npos)
                    << output;
                // A warning, unless a proof is not met anyway.
                if (c.pszSaid) {
                    EXPECT_NE(0u, dwAgain) << output;
                    EXPECT_EQ(1, NORVIK_GetInt(Child(NORVIK_GetRootElement(hAgain), "result"), "warnung"));
                }
                NORVIK_CloseDoc(hAgain);
            }
        }
    }
}

// The sample's own rules (load case 1 permanent, 2 variable) with the load case only in a rule of
// each kind of proof, through /calc: a persistent or transient one holds it; an accidental,
// seismic or fire one, however spelt, holds a variable one with a warning naming its situation
// and refuses a permanent one; equilibrium and uplift are no design situation of the pile, alike,
// and are not calculated; a situation the calculation does not know is refused by name.
TEST_P(CPlugInModuleTest, AnUltimateKindHoldsALoadCaseAsItsSituationSays)
{
    const PlugInModuleCase& module = GetParam();
    enum EOutcome { held, exceptional, notOfThePile, unknown };
    const char* const kAccidental = "außergewöhnlichen Bemessungssituation";
    const char* const kSeismic = "Erdbeben-Bemessungssituation";
    struct Kind
    {
        const char* pszArt;
        EOutcome eOutcome;
        const char* pszSituation = nullptr;   // how an exceptional one is named; of an unknown one, what
                                              // was not understood
    };
    const Kind kinds[] = {
        { "GZT Lagesicherheit", notOfThePile },   { "GZT Auftrieb", notOfThePile },
        { "GZT aussergewoehnlich", exceptional, kAccidental }, { "GZT Außergewöhnliche Situation", exceptional, kAccidental },
        { "GZT AUSSERGEWÖHNLICH", exceptional, kAccidental },  { "GZT erdbeben", exceptional, kSeismic },
        { "gzt aussergewöhnlicher Lastfall", exceptional, kAccidental }, { "GZT Erdbeben Bemessungssituation", exceptional, kSeismic },
        { "GZT Brand", exceptional, "Brand-Bemessungssituation" }, { "GZT BS-E", exceptional, kSeismic },
        { "GZT Unfall", unknown, "\"Unfall\" wird nicht verstanden" },
        { "GZT Ständige und vorübergehende Situation", held },
        { "GZT außergewöhnlichkeit", unknown, "\"außergewöhnlichkeit\" wird nicht verstanden" },
        { "GZT Situation", unknown, "\"Situation\" steht ohne Bemessungssituation davor" },
    };
    const std::string kVariableNotOfThePile =
        "Lastfall 2 ist nur in Lastkombinationen GZT der Lagesicherheit oder des Auftriebs angesetzt, die keine "
        "Bemessungssituation des Pfahls sind: seine Lasten gehen in keinen Nachweis der Tragfähigkeit ein.";
    const std::string kPermanentNotOfThePile =
        "Lastfall 1 kommt nur in Lastkombinationen GZT der Lagesicherheit oder des Auftriebs vor, die keine "
        "Bemessungssituation des Pfahls sind: seine Lasten würden nicht angesetzt.";
    const char* const kRule = "1.00*(1) + 1.50*(2)";
    int nCase = 0;
    for (const Kind& kind : kinds) {
        for (bool bPermanent : { false, true }) {
            SCOPED_TRACE(std::string(kind.pszArt) + (bPermanent ? ", permanent" : ", variable"));
            CTestFolder folder;
            const std::string strName = "Art" + std::to_string(++nCase) + ".kvx";
            const CString strPath = CopySample(module, folder, strName.c_str(), [&](int hDoc) {
                SetOwnRules(Child(NORVIK_GetRootElement(hDoc), "input"),
                            { { "GZT GEO BS-P", bPermanent ? "1.50*(2)" : "1.35*(1)" },
                              { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" },
                              { kind.pszArt, kRule } });
            });
            std::string output;
            const DWORD dwExit = RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output);
            const int hDoc = NORVIK_OpenDoc(strPath);
            const int hResult = Child(NORVIK_GetRootElement(hDoc), "result");
            const std::string strMessage = NORVIK_GetString(hResult, "message");
            std::string strExpected;
            switch (kind.eOutcome) {
            case held:
                break;
            case exceptional:
                strExpected = bPermanent ? "Lastfall 1 kommt nur in Lastkombinationen GZT einer " + std::string(kind.pszSituation) +
                                               " vor: seine Lasten würden in der ständigen und vorübergehenden nicht angesetzt."
                                         : "Lastfall 2 ist nur in Lastkombinationen GZT einer " + std::string(kind.pszSituation) +
                                               " angesetzt: seine Lasten gehen in keinen Nachweis der ständigen und "
                                               "vorübergehenden Bemessungssituation ein.";
                break;
            case notOfThePile:
                strExpected = bPermanent ? kPermanentNotOfThePile : kVariableNotOfThePile;
                break;
            case unknown:
                strExpected = std::string("Lastkombination \"") + kind.pszArt + "\" mit der Regel \"" + kRule +
                              "\": die Bemessungssituation ist unbekannt, " + kind.pszSituation +
                              " (erwartet ist nach \"GZT\" eines von: ständig, vorübergehend, BS-P, LF1, BS-T, LF2, "
                              "zeitlich befristet, außergewöhnlich, BS-A, LF3, Erdbeben, BS-E, Brand, Lagesicherheit, "
                              "EQU, Auftrieb, UPL; daneben auch STR, GEO, GEO-2 oder GEO-3; danach auch Situation, "
                              "Bemessungssituation, Kombination oder Lastfall).";
                break;
            }
            const bool bRefused = kind.eOutcome == unknown || (bPermanent && kind.eOutcome != held);
            if (bRefused) {
                // Said, and nothing of it written.
                EXPECT_EQ(1u, dwExit) << output;
                EXPECT_NE(std::string::npos, output.find(" ist nicht berechnet: " + strExpected)) << output;
                EXPECT_EQ(0, hResult) << strMessage;
            } else {
                EXPECT_EQ(kind.eOutcome == held ? 0u : 4u, dwExit) << output;
                EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << strMessage;
                if (!strExpected.empty())
                    EXPECT_NE(std::string::npos, strMessage.find(strExpected)) << strMessage;
                else
                    EXPECT_EQ(0, NORVIK_GetInt(hResult, "warnung")) << strMessage;
            }
            NORVIK_CloseDoc(hDoc);
        }
    }
}

// A load case the calculation gave an action of its own (a load of a new load case 3) ends /calc
// with the warning status and names the load case; the result document, which is printed and
// filed, names it in its summary as well and does not say that every proof is met.
TEST_P(CPlugInModuleTest, AnActionGivenToALoadCaseIsNamedInTheResultDocumentsSummary)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySampleWithNewLoadCase(module, folder, "Gegeben.kvx");
    std::string output;
    EXPECT_EQ(4u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
        << output;
    EXPECT_NE(std::string::npos, output.find(kGivenAction)) << output;
    ExpectSummaryNamesGivenAction(folder.Path("Gegeben.rtf"));
}

// What the calculation gave a load case holds for every result of that input: a result document
// written again (the old one gone) and a calculation again of the same input (a kept value makes
// every run calculate) name it as well, whatever the run that gave it.
TEST_P(CPlugInModuleTest, AnActionGivenToALoadCaseIsNamedInEveryDocumentOfItsInput)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySampleWithNewLoadCase(module, folder, "Gegeben.kvx");
    const std::string strCommand = "/calc \"" + std::string(strPath) + "\"";
    const std::string strDocumentPath = folder.Path("Gegeben.rtf");
    std::string output;
    ASSERT_EQ(4u, RunHostUnattended(std::string(InstalledProgDir()), strCommand, &output)) << output;
    for (const bool bDocumentOnly : { true, false }) {
        SCOPED_TRACE(bDocumentOnly ? "document written again" : "calculated again");
        if (bDocumentOnly) {
            ASSERT_TRUE(DeleteFileA(strDocumentPath.c_str()));
        } else {
            const int hDoc = NORVIK_OpenDoc(strPath);
            NORVIK_DeleteAttr(Child(NORVIK_GetRootElement(hDoc), "info"), "input_fingerprint");
            ASSERT_NE(0, NORVIK_SaveDoc(hDoc));
            NORVIK_CloseDoc(hDoc);
        }
        output.clear();
        EXPECT_EQ(4u, RunHostUnattended(std::string(InstalledProgDir()), strCommand, &output)) << output;
        ExpectSummaryNamesGivenAction(strDocumentPath);
    }
}

// The serviceability proofs are read from a list as the ultimate ones are: "GZG" and the words
// the program's codes name after it (charakteristisch, häufig, quasi-ständig). A kind the codes do
// not name is refused by name, through /calc, never calculated as a serviceability combination.
TEST_P(CPlugInModuleTest, AServiceabilityKindTheCodesDoNotNameIsRefusedByName)
{
    const PlugInModuleCase& module = GetParam();
    const std::pair<const char*, bool> kinds[] = {
        { "GZG charakteristisch", true }, { "GZG quasi-ständig", true }, { "GZG Unfall", false },
        { "GZGT GEO BS-P", false },
    };
    const char* const kRule = "1.00*(1) + 1.00*(2)";
    int nCase = 0;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.first);
        CTestFolder folder;
        const std::string strName = "Gebrauch" + std::to_string(++nCase) + ".kvx";
        const CString strPath = CopySample(module, folder, strName.c_str(), [&](int hDoc) {
            SetOwnRules(Child(NORVIK_GetRootElement(hDoc), "input"),
                        { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { kind.first, kRule } });
        });
        std::string output;
        const DWORD dwExit = RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output);
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hResult = Child(NORVIK_GetRootElement(hDoc), "result");
        const std::string strMessage = NORVIK_GetString(hResult, "message");
        if (kind.second) {
            EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << strMessage;
        } else {
            // Said, and nothing of it written.
            EXPECT_EQ(1u, dwExit) << output;
            EXPECT_EQ(0, hResult) << strMessage;
            EXPECT_NE(std::string::npos, output.find(std::string(" ist nicht berechnet: Lastkombination \"") + kind.first + "\""))
                << output;
        }
        NORVIK_CloseDoc(hDoc);
    }
}

// A row of the load-case table that names no load case (0, less, or beyond 300) and an action adds
// no load, and the grid has no place for it: it is dropped when the position is read, said once
// by the run that drops it (its result and document, or the window's box), and the position is
// calculated. A run of the input after it says nothing of it.
TEST_P(CPlugInModuleTest, ARowNamingNoLoadCaseIsDroppedAndSaidOnce)
{
    const PlugInModuleCase& module = GetParam();
    enum Route { Calc, Window, CalcOfCalculated };
    for (const std::pair<int, int> row : { std::make_pair(0, 5), std::make_pair(-1, 2), std::make_pair(301, 2) }) {
        for (Route route : { Calc, Window, CalcOfCalculated }) {
            const bool bWindow = route == Window;
            SCOPED_TRACE(std::to_string(row.first) +
                         (bWindow ? ", window" : route == Calc ? ", /calc" : ", /calc of a calculated position"));
            CTestFolder folder;
            const CString strPath = CopySample(module, folder, "Lastfall.kvx", [&](int hDoc) {
                if (route != CalcOfCalculated)
                    AddRow(Child(NORVIK_GetRootElement(hDoc), "input"), row.first, row.second);
            });
            // A position calculated as the program wrote it, the row then put in by hand: its
            // input is the one of the stored result once the row is dropped.
            if (route == CalcOfCalculated) {
                std::string output;
                ASSERT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"",
                                                &output))
                    << output;
                const int hCalculated = NORVIK_OpenDoc(strPath);
                AddRow(Child(NORVIK_GetRootElement(hCalculated), "input"), row.first, row.second);
                ASSERT_NE(0, NORVIK_SaveDoc(hCalculated));
                NORVIK_CloseDoc(hCalculated);
            }
            const std::string strSaid = "Die Zeile der Lastfalltabelle mit dem Lastfall " + std::to_string(row.first) +
                                        " und der Einwirkung " + std::to_string(row.second) +
                                        " ist entfernt worden: Lastfälle haben die Nummern 1 bis 300, sie setzte keine "
                                        "Last an.";
            std::string first;
            const DWORD dwFirst = RunHostUnattended(std::string(InstalledProgDir()),
                                                    (bWindow ? "\"" : "/calc \"") + std::string(strPath) + "\"", &first);
            EXPECT_EQ(bWindow ? 0u : 4u, dwFirst) << first;
            EXPECT_NE(std::string::npos, first.find(strSaid)) << first;
            int hDoc = NORVIK_OpenDoc(strPath);
            EXPECT_EQ(Rows({ { 1, 1 }, { 2, 2 } }), TableOf(NORVIK_GetRootElement(hDoc)));
            if (!bWindow) {
                const int hResult = Child(NORVIK_GetRootElement(hDoc), "result");
                EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch"));
                EXPECT_NE(std::string::npos, std::string(NORVIK_GetString(hResult, "message")).find(strSaid));
                const std::vector<std::string> causes = ResultCauses(hResult);
                EXPECT_NE(causes.end(), std::find(causes.begin(), causes.end(), "zeile_entfernt"))
                    << "the warning's cause recorded by its kind";
                const std::string strDocument = CTestFolder::ReadFile(folder.Path("Lastfall.rtf"));
                const size_t nSummary = strDocument.find("Zusammenfassung der Ergebnisse");
                ASSERT_NE(std::string::npos, nSummary);
                EXPECT_NE(std::string::npos, strDocument.find(InRtf(strSaid), nSummary));
            }
            NORVIK_CloseDoc(hDoc);
            // The next /calc of the file as saved, which no longer holds the row, answers with the
            // proofs and writes nothing.
            if (route == Calc) {
                const CFileState before(strPath);
                std::string next;
                EXPECT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"",
                                                &next))
                    << next;
                EXPECT_EQ(std::string::npos, next.find("Lastfalltabelle")) << next;
                EXPECT_TRUE(CFileState(strPath) == before);
            }
            hDoc = NORVIK_OpenDoc(strPath);
            // The next run of changed input (a load a little larger) is the position's own.
            ChangeFirstLoad(NORVIK_GetRootElement(hDoc), module);
            ASSERT_NE(0, NORVIK_SaveDoc(hDoc));
            NORVIK_CloseDoc(hDoc);
            std::string second;
            const DWORD dwSecond =
                RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &second);
            EXPECT_EQ(0u, dwSecond) << second;
            EXPECT_EQ(std::string::npos, second.find("Lastfalltabelle")) << second;
        }
    }
}

// A row of load case 0 dropped when a window session reads the position: the calculation of that
// session says it (its box, the result's warnings chosen on the results page). Saved, the position
// no longer holds the row: the next session shows the result without a warning, and /calc
// answers with the proofs (writing the result document the window did not, and then nothing).
TEST_P(CPlugInModuleTest, ADroppedRowIsTheWarningOfTheSessionThatDroppedIt)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.ADroppedRowIsTheWarningOfTheSession*"))
        return;
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Zeile.kvx", [](int hDoc) {
        AddRow(Child(NORVIK_GetRootElement(hDoc), "input"), 0, 5);
    });
    const std::string strSaid = "Die Zeile der Lastfalltabelle mit dem Lastfall 0 und der Einwirkung 5 ist entfernt worden";
    for (int nSession = 1; nSession <= 2; ++nSession) {
        SCOPED_TRACE(nSession == 1 ? "the session that drops it" : "the next session");
        CMessageBoxRecorder boxes;
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strPath));
        const HWND hTabs = FindChildOfClass(session.GetInputDlg()->m_hWnd, "SysTabControl32");
        ASSERT_NE(nullptr, hTabs);
        ClickTab(hTabs, 5);
        session.PumpUntilIdle();
        const HWND hTree = FindChildOfClass(session.GetInputDlg()->m_hWnd, "SysTreeView32", true);
        ASSERT_NE(nullptr, hTree);
        const std::string strItems = TreeItemTexts(hTree);
        bool bBoxSaid = false;
        for (const auto& box : boxes.Boxes())
            bBoxSaid = bBoxSaid || std::string(box.text).find(strSaid) != std::string::npos;
        EXPECT_EQ(nSession == 1, bBoxSaid);
        EXPECT_EQ(nSession == 1, strItems.find("Warnungen") != std::string::npos) << strItems;
        // The warnings say it, and send the user nowhere: the row is gone, nothing is left to change.
        if (nSession == 1) {
            // The pane of the chosen entry: the window whose text says it.
            std::pair<std::string, std::string> pane(strSaid, "");
            EnumChildWindows(
                session.GetInputDlg()->m_hWnd,
                [](HWND hWnd, LPARAM lParam) -> BOOL {
                    auto& found = *reinterpret_cast<std::pair<std::string, std::string>*>(lParam);
                    char szText[4096] = {};
                    GetWindowTextA(hWnd, szText, sizeof szText);
                    if (std::string(szText).find(found.first) == std::string::npos)
                        return TRUE;
                    found.second = szText;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&pane));
            ASSERT_FALSE(pane.second.empty());
            EXPECT_EQ(std::string::npos, pane.second.find("Zu ändern")) << pane.second;
        }
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd, (std::string(module.pszName) + "-dropped-row-" +
                                                                        std::to_string(nSession) + ".png")
                                                                           .c_str()));
        EXPECT_TRUE(session.Close(TRUE));
    }
    CHostSession calc(g_ProgDB);
    EXPECT_EQ(0, calc.CalculatePosition(strPath));
    EXPECT_TRUE(CFileState(folder.Path("Zeile.rtf").c_str()).Exists());
    const CFileState before(strPath);
    CHostSession again(g_ProgDB);
    EXPECT_EQ(0, again.CalculatePosition(strPath));
    EXPECT_TRUE(CFileState(strPath) == before);
}

namespace
{
// The sample's rows of load case 2 replaced by those given.
void SetRowsOfLoadCase2(int hRoot, const Rows& rows)
{
    const int hInput = Child(hRoot, "input");
    const int hTable = Child(Child(hInput, "lastUeberlagerung"), "lastfaelle");
    for (int h = Child(hTable, "lastfall"); h != 0;) {
        const int hNext = NORVIK_FindNextChild(h, "lastfall");
        if (NORVIK_GetInt(h, "lf") == 2)
            NORVIK_DeleteElement(h);
        h = hNext;
    }
    for (const auto& row : rows)
        AddRow(hInput, row.first, row.second);
}

void ChangeFile(const CString& strPath, const std::function<void(int hRoot)>& change)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    change(NORVIK_GetRootElement(hDoc));
    ASSERT_NE(0, NORVIK_SaveDoc(hDoc));
    NORVIK_CloseDoc(hDoc);
}
}

// A load-case table that gives load case 2 of the sample two actions (2, variable, and 1,
// permanent) is contradictory: /calc refuses it naming both, and a window session saves it, as
// neither takes one of them. The file's input stays byte for byte as it was, whatever the order
// of the rows and a row repeating one of them. Rows repeating one action are that action.
TEST_P(CPlugInModuleTest, ALoadCaseOfTwoActionsIsRefusedNamingBothAndKeptAsItWas)
{
    const PlugInModuleCase& module = GetParam();
    const struct
    {
        Rows rows;
        const char* pszActions;     // as the refusal names them; null: calculated
    } cases[] = {
        { { { 2, 2 }, { 2, 1 } }, "2 und 1" },
        { { { 2, 1 }, { 2, 2 } }, "1 und 2" },
        { { { 2, 2 }, { 2, 1 }, { 2, 2 } }, "2 und 1" },
        { { { 2, 2 }, { 2, 2 } }, nullptr },
    };
    int nCase = 0;
    for (const auto& c : cases) {
        for (bool bWindow : { false, true }) {
            SCOPED_TRACE(std::string(c.pszActions ? c.pszActions : "2 twice") + (bWindow ? ", window" : ", /calc"));
            CTestFolder folder;
            const std::string strName = "Zwei" + std::to_string(++nCase) + ".kvx";
            const CString strPath = CopySample(module, folder, strName.c_str(), [](int) {});
            // The sample as the program writes it, calculated; then the rows of load case 2.
            std::string output;
            ASSERT_NE(1u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
                << output;
            ChangeFile(strPath, [&](int hRoot) { SetRowsOfLoadCase2(hRoot, c.rows); });
            const std::string strBefore = InputText(strPath);
            ASSERT_FALSE(strBefore.empty());
            output.clear();
            const DWORD dwExit = RunHostUnattended(std::string(InstalledProgDir()),
                                                   (bWindow ? "\"" : "/calc \"") + std::string(strPath) + "\"", &output);
            const std::string strRefusal = std::string("LAST Lastfall 2 ist zwei Einwirkungen zugeordnet (") +
                                           (c.pszActions ? c.pszActions : "") +
                                           "): ihm in der Lastfalltabelle die eine zuordnen, die gelten soll";
            if (c.pszActions == nullptr) {
                EXPECT_EQ(0u, dwExit) << output;
                const int hDoc = NORVIK_OpenDoc(strPath);
                EXPECT_EQ(Rows({ { 1, 1 }, { 2, 2 } }), TableOf(NORVIK_GetRootElement(hDoc)));
                EXPECT_EQ("2 ", ActionText(NORVIK_GetRootElement(hDoc), 2));
                NORVIK_CloseDoc(hDoc);
                continue;
            }
            EXPECT_EQ(strBefore, InputText(strPath)) << output;
            if (bWindow) {
                EXPECT_EQ(0u, dwExit) << output;
                // The next /calc of what the window saved refuses it alike.
                output.clear();
                EXPECT_EQ(1u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"",
                                                &output))
                    << output;
                EXPECT_EQ(strBefore, InputText(strPath)) << output;
            } else {
                EXPECT_EQ(1u, dwExit) << output;
            }
            EXPECT_NE(std::string::npos, output.find(strRefusal)) << output;
            // /calc writes nothing of the refusal: the file holds the result calculated before.
            if (!bWindow) {
                const int hDoc = NORVIK_OpenDoc(strPath);
                const int hResult = Child(NORVIK_GetRootElement(hDoc), "result");
                EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch"));
                EXPECT_EQ(std::string(""), NORVIK_GetString(hResult, "abgelehnt"));
                NORVIK_CloseDoc(hDoc);
            }
        }
    }
}

// A run refused for its input writes nothing: a calculated position whose table was then given
// two actions for load case 2 (by hand: beside it rows naming no load case, which the reading
// drops, or the load case's number written otherwise, which the reading takes as 2), or whose own
// rule names a load case it lacks (refused by the calculation's reading), keeps its file and its
// result document byte for byte and their time; the refusal is said, exit 1. The next run refuses
// it again, and says it again.
TEST_P(CPlugInModuleTest, ARefusedRunWritesNothing)
{
    const PlugInModuleCase& module = GetParam();
    const std::string strTwoActions = "LAST Lastfall 2 ist zwei Einwirkungen zugeordnet (2 und 1): ihm in der "
                                      "Lastfalltabelle die eine zuordnen, die gelten soll";
    const std::string strNoCase = "Lastkombination \"GZT GEO BS-P\": die Regel \"1.35*(1) + 1.50*(99)\" nennt "
                                  "Lastfall 99, den die Position nicht hat.";
    // The number of load case 2 in the row of its second action, as written.
    const auto respell = [](const char* pszNumber) {
        return [pszNumber](int hRoot) {
            SetRowsOfLoadCase2(hRoot, { { 2, 2 }, { 2, 1 } });
            int hRow = Child(Child(LoadCombinations(hRoot), "lastfaelle"), "lastfall");
            while (hRow != 0 && !(NORVIK_GetInt(hRow, "lf") == 2 && NORVIK_GetInt(hRow, "einw") == 1))
                hRow = NORVIK_FindNextChild(hRow, "lastfall");
            NORVIK_SetString(hRow, "lf", pszNumber);
        };
    };
    const struct
    {
        const char* pszCase;
        std::function<void(int hRoot)> change;
        const std::string& strRefusal;
        const char* pszDropped = nullptr;   // the row the reading drops: load case, action
    } cases[] = {
        { "two actions", [](int hRoot) { SetRowsOfLoadCase2(hRoot, { { 2, 2 }, { 2, 1 } }); }, strTwoActions },
        { "two actions, a row of load case 0",
          [](int hRoot) {
              SetRowsOfLoadCase2(hRoot, { { 2, 2 }, { 2, 1 } });
              AddRow(Child(hRoot, "input"), 0, 5);
          },
          strTwoActions, "0 und der Einwirkung 5" },
        { "two actions, a row of load case 301",
          [](int hRoot) {
              SetRowsOfLoadCase2(hRoot, { { 2, 2 }, { 2, 1 } });
              AddRow(Child(hRoot, "input"), 301, 2);
          },
          strTwoActions, "301 und der Einwirkung 2" },
        { "two actions, \" 2\"", respell(" 2"), strTwoActions },
        { "two actions, \"+2\"", respell("+2"), strTwoActions },
        { "two actions, \"02\"", respell("02"), strTwoActions },
        { "a rule naming a load case the position lacks",
          [](int hRoot) {
              NORVIK_DeleteAllElements(LoadCombinations(hRoot), "results");
              SetOwnRules(Child(hRoot, "input"), { { "GZT GEO BS-P", "1.35*(1) + 1.50*(99)" } });
          },
          strNoCase },
    };
    // The sample calculated once, copied with its result document for each case.
    CTestFolder folder;
    const CString strCalculated = CopySample(module, folder, "Berechnet.kvx", [](int) {});
    std::string output;
    ASSERT_NE(1u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strCalculated) + "\"", &output))
        << output;
    int nCase = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        const std::string strName = "Abgelehnt" + std::to_string(++nCase);
        const CString strPath = CString(folder.Path(strName + ".kvx").c_str());
        const CString strDocument = CString(folder.Path(strName + ".rtf").c_str());
        ASSERT_TRUE(CopyFileA(strCalculated, strPath, FALSE));
        ASSERT_TRUE(CopyFileA(CString(folder.Path("Berechnet.rtf").c_str()), strDocument, FALSE));
        ChangeFile(strPath, c.change);
        // Apart in time from what a save would write now.
        Sleep(50);
        const CFileState before(strPath);
        const CFileState documentBefore(strDocument);
        ASSERT_TRUE(documentBefore.Exists());
        // The next run refuses again, and says it again: where the reading dropped a row, that
        // too.
        const int nRuns = c.pszDropped != nullptr ? 2 : 1;
        for (int nRun = 1; nRun <= nRuns; ++nRun) {
            SCOPED_TRACE(nRun == 1 ? "refused" : "refused again");
            output.clear();
            EXPECT_EQ(1u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"",
                                            &output))
                << output;
            EXPECT_NE(std::string::npos,
                      output.find("Die Position " + std::string(strPath) + " ist nicht berechnet: " + c.strRefusal))
                << output;
            if (c.pszDropped != nullptr)
                EXPECT_NE(std::string::npos, output.find("Die Zeile der Lastfalltabelle mit dem Lastfall " +
                                                         std::string(c.pszDropped) + " ist entfernt worden"))
                    << output;
            EXPECT_TRUE(CFileState(strPath) == before) << InputText(strPath);
            EXPECT_TRUE(CFileState(strDocument) == documentBefore);
            // The result the file holds is of the input before the edit, not an earlier version's.
            EXPECT_EQ(std::string::npos, output.find("Programmversion")) << output;
        }
    }
    // The result document a symbolic link to a file elsewhere: the refused run leaves the link
    // and the file it leads to as they were, without a word of either.
    const CString strPath = CString(folder.Path("Verweis.kvx").c_str());
    ASSERT_TRUE(CopyFileA(strCalculated, strPath, FALSE));
    folder.MakeFolder("anderswo");
    const std::string strUnix = UnixPathOf(folder.Path());
    ASSERT_FALSE(strUnix.empty());
    ASSERT_EQ(0, RunLinuxCommand("cp '" + strUnix + "/Berechnet.rtf' '" + strUnix + "/anderswo/Dokument.rtf' && ln -s "
                                 "'anderswo/Dokument.rtf' '" + strUnix + "/Verweis.rtf'"));
    ChangeFile(strPath, cases[0].change);
    const CFileState target(folder.Path("anderswo\\Dokument.rtf").c_str());
    ASSERT_TRUE(target.Exists());
    output.clear();
    EXPECT_EQ(1u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
        << output;
    EXPECT_EQ(0, RunLinuxCommand("test -L '" + strUnix + "/Verweis.rtf'")) << "the link stays";
    EXPECT_TRUE(CFileState(folder.Path("anderswo\\Dokument.rtf").c_str()) == target);
    EXPECT_EQ(std::string::npos, output.find("Ergebnisdokument")) << output;
}

// With the setting "bSaveAlways" the calculation saves the position before its check: that save
// stays, and a refusal is not saved after it. The file holds the input as the check saw it and
// the result before, not the refusal, nor what was made for the output.
TEST_P(CPlugInModuleTest, ARefusalIsNotSavedUnderSaveAlways)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Immer.kvx", [](int) {});
    std::string output;
    ASSERT_NE(1u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
        << output;
    ChangeFile(strPath, [](int hRoot) {
        SetRowsOfLoadCase2(hRoot, { { 2, 2 }, { 2, 1 } });
        AddRow(Child(hRoot, "input"), 301, 2);
    });
    g_RegSettings.SetInt("", "bSaveAlways", 1);
    output.clear();
    const DWORD dwExit =
        RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output);
    g_RegSettings.SetInt("", "bSaveAlways", 0);
    EXPECT_EQ(1u, dwExit) << output;
    EXPECT_NE(std::string::npos, output.find("ist zwei Einwirkungen zugeordnet (2 und 1)")) << output;
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // The input as the calculation wrote it before its check: the row of load case 301 dropped.
    EXPECT_EQ(Rows({ { 1, 1 }, { 2, 2 }, { 2, 1 } }), TableOf(hRoot));
    const int hResult = Child(hRoot, "result");
    EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch"));
    EXPECT_EQ(std::string(""), NORVIK_GetString(hResult, "abgelehnt"));
    // Nor the documents made for the output that run: they are no part of the position.
    EXPECT_EQ(0, Child(hRoot, "rtfFiles"));
    NORVIK_CloseDoc(hDoc);
}

// The version before calculated a table that gives load case 2 two actions with the action of
// its last row, and stored the result as the one of that input (of the form this version writes).
// Such a result is none of this version's: /calc calculates again and refuses the table by name,
// writing nothing, and a position importing a value from it keeps its own, saying why, before
// and after.
TEST_P(CPlugInModuleTest, AResultOfATableOfTwoActionsIsAnEarlierVersionsOnEveryRoute)
{
    const PlugInModuleCase& module = GetParam();
    const bool bAxial = std::string(module.pszName) == "Pelk";
    CTestFolder folder;
    const CString strSource = CopySample(module, folder, "Quelle.kvx", [](int) {});
    const auto calc = [&](const CString& strPath, std::string& output) {
        output.clear();
        return RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output);
    };
    std::string output;
    ASSERT_EQ(0u, calc(strSource, output)) << output;
    // The table as the version before left it: both rows, saved by a window session as this
    // version writes them, the stored result the one of that input.
    ChangeFile(strSource, [](int hRoot) { SetRowsOfLoadCase2(hRoot, { { 2, 2 }, { 2, 1 } }); });
    ASSERT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), "\"" + std::string(strSource) + "\"", &output))
        << output;
    ChangeFile(strSource, [](int hRoot) {
        CFingerPrint input;
        input.FromElement(Child(hRoot, "input"));
        NORVIK_SetBinData(Child(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, input.GetBytes(), 1);
        StoreResultFingerprint(hRoot, input);
        ASSERT_EQ(0, NORVIK_GetInt(Child(hRoot, "result"), "abbruch"));
    });
    const std::string strBefore = InputText(strSource);
    const std::string strRefusal = "LAST Lastfall 2 ist zwei Einwirkungen zugeordnet (2 und 1): ihm in der "
                                   "Lastfalltabelle die eine zuordnen, die gelten soll";
    // A position importing a value of it.
    const CString strTarget = CopySample(module, folder, "Ziel.kvx", [&](int hDoc) {
        const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
        if (bAxial)
            WriteImportedValueSheet(hInput, "Quelle\\Pfahl\\Ausnutzung Druck", "Quelle_eta_D", 0.5, "-", "Ausnutzung Druck");
        else
            WriteImportedValueSheet(hInput, "Quelle\\Pfahl\\Kopfverschiebung", "Quelle_w_k", 0.5, "cm", "Kopfverschiebung");
    });
    EXPECT_EQ(4u, calc(strTarget, output)) << output;
    EXPECT_NE(std::string::npos, output.find("Datei 'Quelle.kvx' ist mit einer früheren Programmversion berechnet"))
        << output;
    // The position itself: calculated again, and refused.
    EXPECT_EQ(1u, calc(strSource, output)) << output;
    EXPECT_NE(std::string::npos, output.find(strRefusal)) << output;
    EXPECT_NE(std::string::npos, output.find("Das gespeicherte Ergebnis stammt von einer früheren Programmversion"))
        << output;
    EXPECT_EQ(strBefore, InputText(strSource));
    const int hDoc = NORVIK_OpenDoc(strSource);
    EXPECT_EQ(0, NORVIK_GetInt(Child(NORVIK_GetRootElement(hDoc), "result"), "abbruch"));
    NORVIK_CloseDoc(hDoc);
    EXPECT_EQ(4u, calc(strTarget, output)) << output;
    EXPECT_NE(std::string::npos, output.find("Datei 'Quelle.kvx' ist mit einer früheren Programmversion berechnet"))
        << output;
}

// An action the program gives a load case with loads and no row (a new load case 3) is the
// program's until the user sets it: every calculation says it (the result, its document's
// summary, the warning status), after a load edit, after a refused run and after a window save
// alike; once the user set the row, only the action the program made is said, and once he
// confirmed the actions, nothing. The marks the file holds are what a save keeps.
TEST_P(CPlugInModuleTest, AnActionTheProgramGaveIsSaidOnEveryCalculationUntilTheUserSetsIt)
{
    const PlugInModuleCase& module = GetParam();
    const bool bAxial = std::string(module.pszName) == "Pelk";
    CTestFolder folder;
    const CString strPath = CopySampleWithNewLoadCase(module, folder, "Gegeben.kvx");
    // The tests' calculation libraries count their runs.
    ChangeFile(strPath, [](int hRoot) { NORVIK_SetInt(hRoot, "testCalcCount", 0); });
    const auto runs = [&]() {
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int nRuns = NORVIK_GetInt(NORVIK_GetRootElement(hDoc), "testCalcCount");
        NORVIK_CloseDoc(hDoc);
        return nRuns;
    };
    const std::string strDocument = folder.Path("Gegeben.rtf");
    const char* const kMade = "Einwirkung 3 war nicht definiert: sie ist als Einwirkung 3 (Veränderliche Einwirkungen";
    const auto calc = [&](const char* pszStep, DWORD dwExpected, const char* pszSaid, const char* pszNotSaid) {
        SCOPED_TRACE(pszStep);
        std::string output;
        EXPECT_EQ(dwExpected,
                  RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output))
            << output;
        if (pszSaid != nullptr) {
            EXPECT_NE(std::string::npos, output.find(pszSaid)) << output;
            const std::string strSummary = SummaryText(strDocument);
            EXPECT_NE(std::string::npos, strSummary.find(InRtf(pszSaid))) << strSummary.substr(0, 6000);
        }
        if (pszNotSaid != nullptr)
            EXPECT_EQ(std::string::npos, output.find(pszNotSaid)) << output;
    };
    const auto marks = [&]() {
        std::string strMarks;
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hTable = LoadCombinations(NORVIK_GetRootElement(hDoc));
        for (int h = Child(Child(hTable, "lastfaelle"), "lastfall"); h != 0; h = NORVIK_FindNextChild(h, "lastfall"))
            strMarks += "LF" + std::to_string(NORVIK_GetInt(h, "lf")) + "=" + NORVIK_GetString(h, "programmseitig") + " ";
        for (int h = Child(Child(hTable, "einwirkungen"), "einwirkung"); h != 0; h = NORVIK_FindNextChild(h, "einwirkung"))
            strMarks += "E" + std::to_string(NORVIK_GetInt(h, "einw")) + "=" + NORVIK_GetString(h, "programmseitig") + " ";
        NORVIK_CloseDoc(hDoc);
        return strMarks;
    };
    calc("the run that gives it", 4, kGivenAction, nullptr);
    EXPECT_EQ("LF1= LF2= LF3=1 E1= E2= E3=1 ", marks());
    // The marks are input the file holds: unchanged, it is not calculated again.
    calc("unchanged", 4, kGivenAction, nullptr);
    EXPECT_EQ(1, runs());
    ChangeFile(strPath, [&](int hRoot) { ChangeFirstLoad(hRoot, module); });
    calc("after a load edit", 4, kGivenAction, nullptr);
    EXPECT_EQ(2, runs());
    // A load of load case 4, which no action of the simplified rules fits: refused; without it
    // again, calculated.
    ChangeFile(strPath, [&](int hRoot) { AddLoad(Child(hRoot, "input"), 4, 1.0, bAxial); });
    calc("refused", 1, nullptr, nullptr);
    ChangeFile(strPath, [&](int hRoot) { DeleteLoadsOf(Child(hRoot, "input"), 4); });
    calc("after a refused run", 4, kGivenAction, nullptr);
    std::string output;
    EXPECT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), "\"" + std::string(strPath) + "\"", &output)) << output;
    EXPECT_EQ("LF1= LF2= LF3=1 E1= E2= E3=1 ", marks()) << "a window save in which the user set nothing";
    calc("after a window save", 4, kGivenAction, nullptr);
    // The refused run wrote nothing: the file as before it holds the result of its input, which
    // neither the run after it nor the window's save calculated again.
    EXPECT_EQ(2, runs()) << "the window's save changed no input";
    ChangeFile(strPath, [&](int hRoot) { ChangeFirstLoad(hRoot, module); });
    calc("after a window save and a load edit", 4, kGivenAction, nullptr);
    // The user set load case 3's row (as the load-case grid stores it): the action the program
    // made is said still.
    ChangeFile(strPath, [&](int hRoot) {
        for (int h = Child(Child(LoadCombinations(hRoot), "lastfaelle"), "lastfall"); h != 0; h = NORVIK_FindNextChild(h, "lastfall"))
            NORVIK_DeleteAttr(h, "programmseitig");
    });
    calc("the row set", 4, kMade, "hatte keine Einwirkung");
    // The actions confirmed (as "Einwirkungen definieren" stores them on OK): nothing.
    ChangeFile(strPath, [&](int hRoot) {
        for (int h = Child(Child(LoadCombinations(hRoot), "einwirkungen"), "einwirkung"); h != 0;
             h = NORVIK_FindNextChild(h, "einwirkung"))
            NORVIK_DeleteAttr(h, "programmseitig");
    });
    calc("the actions confirmed", 0, nullptr, "Einwirkung 3");
    EXPECT_EQ("LF1= LF2= LF3= E1= E2= E3= ", marks());
}

// With own combinations a load case of the loads without an action (cleared in the grid, whose
// save drops the row) is calculated with the factors its rules give it, and said on every
// calculation, as the generated ones give it one and say so.
TEST_P(CPlugInModuleTest, OwnRulesSayALoadCaseWithoutAnAction)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Eigene.kvx", [](int hDoc) {
        const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
        SetOwnRules(hInput, { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } });
        SetRowsOfLoadCase2(NORVIK_GetRootElement(hDoc), {});
    });
    const char* const kSaid = "Lastfall 2 hat keine Einwirkung: die eigenen Lastkombinationen setzen ihn mit ihren Faktoren "
                              "an, ohne dass geprüft werden kann, ob er ständig, veränderlich oder außergewöhnlich ist; ihm "
                              "in der Lastfalltabelle eine zuordnen.";
    for (const char* pszRun : { "first", "again", "window", "after the window" }) {
        SCOPED_TRACE(pszRun);
        const bool bWindow = std::string(pszRun) == "window";
        if (std::string(pszRun) == "again")
            ChangeFile(strPath, [&](int hRoot) { ChangeFirstLoad(hRoot, module); });
        std::string output;
        const DWORD dwExit = RunHostUnattended(std::string(InstalledProgDir()),
                                               (bWindow ? "\"" : "/calc \"") + std::string(strPath) + "\"", &output);
        if (bWindow)
            continue;
        EXPECT_EQ(4u, dwExit) << output;
        EXPECT_NE(std::string::npos, output.find(kSaid)) << output;
        EXPECT_NE(std::string::npos, SummaryText(folder.Path("Eigene.rtf")).find(InRtf(kSaid)));
        const int hDoc = NORVIK_OpenDoc(strPath);
        const std::vector<std::string> causes = ResultCauses(Child(NORVIK_GetRootElement(hDoc), "result"));
        NORVIK_CloseDoc(hDoc);
        EXPECT_NE(causes.end(), std::find(causes.begin(), causes.end(), "ohne_einwirkung"))
            << "the warning's cause recorded by its kind";
    }
}
