// The design situation of a position's own combinations against the position's setting, through
// the host's calculation (/calc): a proof naming the setting the position is not set to is
// refused naming both, the file keeping what was refused; one naming no setting, or the
// position's, is calculated; and the rules the program generates for a setting are calculated at
// that setting under every code. Every module's test program runs it with its own case.
#include <gtest/gtest.h>

#include <afx.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <norvik.h>

#include "CFingerPrint.h"
#include "CTestFolder.h"
#include "HostRun.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"
#include "ResultFingerprint.h"
#include "ResultForm.h"

namespace
{
int Child(int hElement, const char* pszName)
{
    return NORVIK_FindFirstChild(hElement, pszName);
}

// The proofs of the position's combinations, as written.
std::vector<std::string> ProofsOf(int hRoot)
{
    std::vector<std::string> proofs;
    const int hResults = Child(Child(Child(hRoot, "input"), "lastUeberlagerung"), "results");
    for (int h = Child(hResults, "result"); h != 0; h = NORVIK_FindNextChild(h, "result"))
        proofs.push_back(NORVIK_GetString(h, "art"));
    return proofs;
}

std::string CalcCommand(const CString& strPath)
{
    return "/calc \"" + std::string(strPath) + "\"";
}

void ChangeFile(const CString& strPath, const std::function<void(int hRoot)>& change)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    change(NORVIK_GetRootElement(hDoc));
    ASSERT_NE(0, NORVIK_SaveDoc(hDoc));
    NORVIK_CloseDoc(hDoc);
}
}

// "GZT BS-P" and "GZT LF1" at "(LF2) Zeitlich befristet", "GZT BS-T" at "(LF1)": refused naming
// the combination, the setting its proof names and the position's, never designed with the
// factors of the other setting; the refused run writes nothing, so the file keeps the rules and
// the setting. A proof naming the position's setting, or none, is calculated.
TEST_P(CPlugInModuleTest, AProofNamingTheOtherSettingIsRefusedNamingBoth)
{
    const PlugInModuleCase& module = GetParam();
    struct Case
    {
        const char* pszArt;
        int nLastfall;
        bool bRefused;
    };
    const Case cases[] = {
        { "GZT BS-P", 1, true },
        { "GZT LF1", 1, true },
        { "GZT BS-T", 0, true },
        { "GZT LF 2", 1, false },
        { "GZT ständig/vorübergehend", 1, false },
    };
    const char* const kRule = "1.35*(1) + 1.50*(2)";
    const std::string kNamed[] = { "\"Ständig/vorübergehend\" (BS-P, LF1)", "\"Zeitlich befristet\" (BS-T, LF2)" };
    int nCase = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszArt) + " at setting " + std::to_string(c.nLastfall));
        CTestFolder folder;
        const CString strPath = CopySample(module, folder, ("Situation" + std::to_string(++nCase) + ".kvx").c_str(), [&](int hDoc) {
            const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
            NORVIK_SetInt(Child(hInput, "steu"), "lastfall", c.nLastfall);
            SetOwnRules(hInput, { { c.pszArt, kRule }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } });
        });
        std::string output;
        const DWORD dwExit = RunHostUnattended(std::string(InstalledProgDir()), CalcCommand(strPath), &output);
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        const int hResult = Child(hRoot, "result");
        const std::string strMessage = NORVIK_GetString(hResult, "message");
        if (c.bRefused) {
            EXPECT_EQ(1u, dwExit) << output;
            EXPECT_NE(std::string::npos,
                      output.find(std::string(" ist nicht berechnet: Lastkombination \"") + c.pszArt + "\" mit der Regel \"" +
                                  kRule + "\": der Nachweis nennt die Bemessungssituation " + kNamed[1 - c.nLastfall] +
                                  ", die Position ist aber auf " + kNamed[c.nLastfall] +
                                  " eingestellt (zu ändern ist der Nachweis oder die Bemessungssituation der "
                                  "Steuerwerte)."))
                << output;
            EXPECT_EQ(0, hResult) << strMessage;
        } else {
            EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << strMessage;
            EXPECT_NE(1u, dwExit) << output;
        }
        // What was refused stays as written.
        EXPECT_EQ(c.nLastfall, NORVIK_GetInt(Child(Child(hRoot, "input"), "steu"), "lastfall"));
        EXPECT_EQ((std::vector<std::string>{ c.pszArt, "GZG charakteristisch" }), ProofsOf(hRoot));
        NORVIK_CloseDoc(hDoc);
    }
}

// The combinations the program generates for a setting are calculated at that setting, under
// every code of the load-combination data: they name the setting's proofs (where the code has
// such), none of the other setting, and none is refused. A stored setting other than the two
// (a third one of old, or any) is the persistent one, for the generator as for the calculation.
TEST_P(CPlugInModuleTest, TheGeneratedCombinationsAreCalculatedAtEitherSettingUnderEveryCode)
{
    const PlugInModuleCase& module = GetParam();
    // DIN 1055-100, DIN 18800 (no proofs of a setting), SIA 260, EC, EC_NAD, EC_NAF.
    const int kCodes = 6;
    const int kDin18800 = 1;
    int nCase = 0;
    for (int nLkNorm = 0; nLkNorm < kCodes; ++nLkNorm) {
        for (int nStored : { 0, 1, 2, 7 }) {
            // The other settings once, under the Eurocode.
            if (nStored > 1 && nLkNorm != 3)
                continue;
            const int nLastfall = nStored == 1 ? 1 : 0;
            SCOPED_TRACE("lknorm " + std::to_string(nLkNorm) + ", setting " + std::to_string(nStored));
            CTestFolder folder;
            const CString strPath = CopySample(module, folder, ("Norm" + std::to_string(++nCase) + ".kvx").c_str(), [&](int hDoc) {
                const int hRoot = NORVIK_GetRootElement(hDoc);
                NORVIK_SetInt(Child(hRoot, "info"), "lknorm", nLkNorm);
                NORVIK_SetInt(Child(Child(hRoot, "input"), "steu"), "lastfall", nStored);
            });
            std::string output;
            RunHostUnattended(std::string(InstalledProgDir()), CalcCommand(strPath), &output);
            const int hDoc = NORVIK_OpenDoc(strPath);
            const int hRoot = NORVIK_GetRootElement(hDoc);
            const int hResult = Child(hRoot, "result");
            EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message") << "\n" << output;
            bool bOwn = false;
            for (const std::string& strProof : ProofsOf(hRoot)) {
                bOwn = bOwn || strProof.find(nLastfall == 1 ? "BS-T" : "BS-P") != std::string::npos;
                for (const char* pszOther : nLastfall == 1 ? std::vector<const char*>{ "BS-P", "LF1" }
                                                           : std::vector<const char*>{ "BS-T", "LF2" })
                    EXPECT_EQ(std::string::npos, strProof.find(pszOther)) << strProof;
            }
            EXPECT_EQ(nLkNorm != kDin18800, bOwn);
            NORVIK_CloseDoc(hDoc);
        }
    }
}

// The version before calculated a proof naming the setting the position is not set to with the
// factors of the position's setting, and a proof of no situation it knew without a rule as none,
// and stored the result as the one of that input (of the form this version writes). Such a result
// is none of this version's: /calc calculates again and refuses it by name, writing nothing, and a
// position importing a value of it keeps its own, saying why.
TEST_P(CPlugInModuleTest, AResultOfAProofThisVersionRefusesIsAnEarlierVersions)
{
    const PlugInModuleCase& module = GetParam();
    const bool bAxial = std::string(module.pszName) == "Pelk";
    struct Case
    {
        const char* pszArt;
        const char* pszRule;
        int nLastfall;
        const char* pszRefusal;   // the beginning of what /calc says then
    };
    const Case cases[] = {
        { "GZT BS-P", "1.35*(1) + 1.50*(2)", 1,
          "Lastkombination \"GZT BS-P\" mit der Regel \"1.35*(1) + 1.50*(2)\": der Nachweis nennt die Bemessungssituation" },
        { "GZT LF2", "1.35*(1) + 1.50*(2)", 0,
          "Lastkombination \"GZT LF2\" mit der Regel \"1.35*(1) + 1.50*(2)\": der Nachweis nennt die Bemessungssituation" },
        { "GZT Erdrutsch", "", 0, "Lastkombination \"GZT Erdrutsch\" ohne Regel: die Bemessungssituation ist unbekannt" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszArt);
        CTestFolder folder;
        const CString strSource = CopySample(module, folder, "Quelle.kvx", [&](int hDoc) {
            const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
            NORVIK_SetInt(Child(hInput, "steu"), "lastfall", c.nLastfall);
            SetOwnRules(hInput, { { "GZT ständig/vorübergehend", "1.35*(1) + 1.50*(2)" },
                                  { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } });
        });
        std::string output;
        ASSERT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), CalcCommand(strSource), &output)) << output;
        // The rule as the version before left it beside its result.
        ChangeFile(strSource, [&](int hRoot) {
            const int hResults = Child(Child(Child(hRoot, "input"), "lastUeberlagerung"), "results");
            const int h = NORVIK_AddChildElement(hResults, "result");
            NORVIK_SetString(h, "art", c.pszArt);
            NORVIK_SetString(h, "regel", c.pszRule);
            NORVIK_SetString(h, "regelUser", c.pszRule);
            CFingerPrint input;
            input.FromElement(Child(hRoot, "input"));
            NORVIK_SetBinData(Child(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, input.GetBytes(), 1);
            StoreResultFingerprint(hRoot, input);
            ASSERT_EQ(0, NORVIK_GetInt(Child(hRoot, "result"), "abbruch"));
        });
        const CString strTarget = CopySample(module, folder, "Ziel.kvx", [&](int hDoc) {
            const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
            if (bAxial)
                WriteImportedValueSheet(hInput, "Quelle\\Pfahl\\Ausnutzung Druck", "Quelle_eta_D", 0.5, "-", "Ausnutzung Druck");
            else
                WriteImportedValueSheet(hInput, "Quelle\\Pfahl\\Kopfverschiebung", "Quelle_w_k", 0.5, "cm", "Kopfverschiebung");
        });
        EXPECT_EQ(4u, RunHostUnattended(std::string(InstalledProgDir()), CalcCommand(strTarget), &output)) << output;
        EXPECT_NE(std::string::npos, output.find("Datei 'Quelle.kvx' ist mit einer früheren Programmversion berechnet"))
            << output;
        // The position itself: calculated again, and refused.
        EXPECT_EQ(1u, RunHostUnattended(std::string(InstalledProgDir()), CalcCommand(strSource), &output)) << output;
        EXPECT_NE(std::string::npos, output.find(c.pszRefusal)) << output;
        const int hDoc = NORVIK_OpenDoc(strSource);
        EXPECT_EQ(0, NORVIK_GetInt(Child(NORVIK_GetRootElement(hDoc), "result"), "abbruch"));
        NORVIK_CloseDoc(hDoc);
    }
}

// The version before refused proofs engineers write ("GZT ständig", "GZT LF 1", "GZT BS-P (STR)")
// and stored the refusal as the result of that input. This version reads them: /calc calculates
// the position again instead of repeating a refusal it would not make.
TEST_P(CPlugInModuleTest, ARefusalOfAProofThisVersionReadsIsCalculatedAgain)
{
    const PlugInModuleCase& module = GetParam();
    for (const char* pszArt : { "GZT ständig", "GZT LF 1", "GZT BS-P (STR)" }) {
        SCOPED_TRACE(pszArt);
        CTestFolder folder;
        const CString strPath = CopySample(module, folder, "Position.kvx", [&](int hDoc) {
            SetOwnRules(Child(NORVIK_GetRootElement(hDoc), "input"),
                        { { "GZT Unfall", "1.35*(1) + 1.50*(2)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } });
        });
        std::string output;
        ASSERT_EQ(1u, RunHostUnattended(std::string(InstalledProgDir()), CalcCommand(strPath), &output)) << output;
        // The proof and the refusal as the version before left them (this one writes none).
        ChangeFile(strPath, [&](int hRoot) {
            const int hResults = Child(Child(Child(hRoot, "input"), "lastUeberlagerung"), "results");
            NORVIK_SetString(Child(hResults, "result"), "art", pszArt);
            ASSERT_EQ(0, Child(hRoot, "result"));
            const int hResult = NORVIK_AddChildElement(hRoot, "result");
            NORVIK_SetInt(hResult, "abbruch", 1);
            NORVIK_SetString(hResult, "message",
                             (std::string("Lastkombination \"") + pszArt + "\" mit der Regel \"1.35*(1) + 1.50*(2)\": "
                                                                         "die Bemessungssituation ist unbekannt.")
                                 .c_str());
            NORVIK_SetString(hResult, "abbruch_quelle", "lastkombinationen");
            MarkResultForm(hResult);
            CFingerPrint input;
            input.FromElement(Child(hRoot, "input"));
            NORVIK_SetBinData(Child(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, input.GetBytes(), 1);
            StoreResultFingerprint(hRoot, input);
        });
        EXPECT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), CalcCommand(strPath), &output)) << output;
        const int hDoc = NORVIK_OpenDoc(strPath);
        EXPECT_EQ(0, NORVIK_GetInt(Child(NORVIK_GetRootElement(hDoc), "result"), "abbruch"));
        NORVIK_CloseDoc(hDoc);
    }
}
