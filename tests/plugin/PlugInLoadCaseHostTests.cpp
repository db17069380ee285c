// The load-case table of a position with generated combinations, through the host's calculation
// (/calc) and through a window session that saves the position: every row keeps the action the
// user gave it, a load case of the loads without one gets an action of the simplified rules and
// is said, or is refused by name, and the rules are generated from the table as it stands. Every
// module's test program runs it with its own case.
#include <gtest/gtest.h>

#include <afx.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <norvik.h>

#include "CTestFolder.h"
#include "HostRun.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"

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
            std::string output;
            const DWORD dwExit = RunHostUnattended(std::string(InstalledProgDir()),
                                                   (bWindow ? "\"" : "/calc \"") + std::string(strPath) + "\"", &output);
            const int hDoc = NORVIK_OpenDoc(strPath);
            const int hRoot = NORVIK_GetRootElement(hDoc);
            EXPECT_EQ(c.table, TableOf(hRoot));
            EXPECT_EQ(c.actions, ActionsOf(hRoot));
            EXPECT_EQ("1 ", ActionText(hRoot, 1)) << "one row per load case";
            const std::vector<std::string> rules = RulesOf(hRoot);
            EXPECT_TRUE(AnyRuleNames(rules, c.nNamedLf)) << "the rules follow the table";
            EXPECT_EQ(c.pszSaid != nullptr, output.find(c.pszSaid ? c.pszSaid : "hatte keine Einwirkung") != std::string::npos)
                << output;
            const int hResult = Child(hRoot, "result");
            if (bWindow) {
                EXPECT_EQ(0u, dwExit) << output;
            } else if (c.pszRefused) {
                EXPECT_EQ(1u, dwExit) << output;
                EXPECT_NE(std::string::npos, std::string(NORVIK_GetString(hResult, "message")).find(c.pszRefused))
                    << NORVIK_GetString(hResult, "message");
            } else {
                // A rule naming a load case without loads adds nothing: nothing is refused for it.
                // The laterally loaded pile without any load is none to calculate.
                const std::string strMessage = NORVIK_GetString(hResult, "message");
                const bool bNoLoads = !bAxial && std::string(c.why) == "no loads";
                EXPECT_EQ(bNoLoads ? 1 : 0, NORVIK_GetInt(hResult, "abbruch")) << strMessage;
                EXPECT_EQ(std::string::npos, strMessage.find("den die Position nicht hat")) << strMessage;
                if (c.pszSaid) {
                    EXPECT_EQ(1, NORVIK_GetInt(hResult, "warnung"));
                    EXPECT_NE(std::string::npos, strMessage.find(c.pszSaid)) << strMessage;
                }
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
            // and nothing is given again.
            if (bWindow) {
                output.clear();
                RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output);
                const int hAgain = NORVIK_OpenDoc(strPath);
                EXPECT_EQ(c.table, TableOf(NORVIK_GetRootElement(hAgain)));
                EXPECT_EQ(c.actions, ActionsOf(NORVIK_GetRootElement(hAgain)));
                EXPECT_EQ(std::string::npos, output.find("hatte keine Einwirkung")) << output;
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
        const char* pszSituation = nullptr;   // how an exceptional one is named
    };
    const Kind kinds[] = {
        { "GZT Lagesicherheit", notOfThePile },   { "GZT Auftrieb", notOfThePile },
        { "GZT aussergewoehnlich", exceptional, kAccidental }, { "GZT Außergewöhnliche Situation", exceptional, kAccidental },
        { "GZT AUSSERGEWÖHNLICH", exceptional, kAccidental },  { "GZT erdbeben", exceptional, kSeismic },
        { "gzt aussergewöhnlicher Lastfall", exceptional, kAccidental }, { "GZT Erdbeben Bemessungssituation", exceptional, kSeismic },
        { "GZT Brand", exceptional, "Brand-Bemessungssituation" },
        { "GZT Unfall", unknown },                { "GZT Ständige und vorübergehende Situation", held },
        { "GZT außergewöhnlichkeit", unknown },   { "GZT Situation", unknown },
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
                              "\": die Bemessungssituation ist unbekannt (erwartet ist nach \"GZT\" eines von: "
                              "ständig, vorübergehend, BS-P, LF1, BS-T, LF2, zeitlich befristet, außergewöhnlich, BS-A, "
                              "LF3, Erdbeben, Brand, Lagesicherheit, EQU, Auftrieb, UPL; daneben auch STR, GEO, GEO-2 "
                              "oder GEO-3; danach auch Situation, Bemessungssituation, Kombination oder Lastfall).";
                break;
            }
            const bool bRefused = kind.eOutcome == unknown || (bPermanent && kind.eOutcome != held);
            if (bRefused) {
                EXPECT_EQ(1u, dwExit) << output;
                EXPECT_EQ(1, NORVIK_GetInt(hResult, "abbruch"));
                EXPECT_EQ(strExpected, strMessage);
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
            EXPECT_EQ(1u, dwExit) << output;
            EXPECT_EQ(1, NORVIK_GetInt(hResult, "abbruch")) << strMessage;
            EXPECT_NE(std::string::npos, strMessage.find(std::string("Lastkombination \"") + kind.first + "\""))
                << strMessage;
        }
        NORVIK_CloseDoc(hDoc);
    }
}

// A row of the load-case table that names no load case the calculation takes (0, or beyond 300)
// and an action: the grid has no place for it, so the input check and the file must agree.
// Calculated twice through /calc, the position is refused both times, naming the row, which the
// refused run keeps in the file.
TEST_P(CPlugInModuleTest, ARowNamingNoLoadCaseIsJudgedAsTheFileKeepsIt)
{
    const PlugInModuleCase& module = GetParam();
    for (const std::pair<int, int> row : { std::make_pair(0, 5), std::make_pair(301, 2) }) {
        SCOPED_TRACE(row.first);
        CTestFolder folder;
        const CString strPath = CopySample(module, folder, "Lastfall.kvx", [&](int hDoc) {
            AddRow(Child(NORVIK_GetRootElement(hDoc), "input"), row.first, row.second);
        });
        std::string first;
        const DWORD dwFirst = RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &first);
        int hDoc = NORVIK_OpenDoc(strPath);
        const Rows afterFirst = TableOf(NORVIK_GetRootElement(hDoc));
        NORVIK_CloseDoc(hDoc);
        std::string second;
        const DWORD dwSecond = RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &second);
        EXPECT_EQ(1u, dwFirst) << first;
        EXPECT_EQ(dwFirst, dwSecond) << "first run:\n" << first << "\nsecond run:\n" << second;
        EXPECT_NE(std::string::npos, second.find("LAST Lastfall " + std::to_string(row.first) +
                                                 " der Lastfalltabelle ist keiner (erlaubt sind 1 bis 300)"))
            << second;
        // The row the refusal names is still in the file.
        EXPECT_NE(afterFirst.end(), std::find(afterFirst.begin(), afterFirst.end(), row))
            << "the refused run dropped the row it was refused for:\n" << first;
    }
}
