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
#include "CFileState.h"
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

// "GZT BS-P", "GZT LF1" and "GZT ständig" at "(LF2) Zeitlich befristet", "GZT BS-T" at "(LF1)":
// refused naming the combination, the word of its proof naming a setting, that setting and the
// position's, never designed with the factors of the other setting; the refused run writes
// nothing, so the file keeps the rules and the setting. A proof naming the position's setting,
// or both, is calculated.
TEST_P(CPlugInModuleTest, AProofNamingTheOtherSettingIsRefusedNamingBoth)
{
    const PlugInModuleCase& module = GetParam();
    struct Case
    {
        const char* pszArt;
        int nLastfall;
        const char* pszWord;    // naming the other setting; nullptr: calculated
    };
    const Case cases[] = {
        { "GZT BS-P", 1, "BS-P" },
        { "GZT LF1", 1, "LF1" },
        { "GZT ständig", 1, "ständig" },
        { "GZT BS-T", 0, "BS-T" },
        { "GZT LF 2", 1, nullptr },
        { "GZT ständig/vorübergehend", 1, nullptr },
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
        if (c.pszWord != nullptr) {
            EXPECT_EQ(1u, dwExit) << output;
            EXPECT_NE(std::string::npos,
                      output.find(std::string(" ist nicht berechnet: Lastkombination \"") + c.pszArt + "\" mit der Regel \"" +
                                  kRule + "\": der Nachweis nennt mit \"" + c.pszWord + "\" die Bemessungssituation " +
                                  kNamed[1 - c.nLastfall] + ", die Position ist aber auf " + kNamed[c.nLastfall] +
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
// every design code and the load combinations it forms them by (DIN 1045-1 / DIN 1054 by
// DIN 1055-100, SIA by SIA 260, the Eurocode with and without its annex by the Eurocode's): they
// name the setting's proofs, none of the other setting, and none is refused. A stored setting
// other than the two (a third one of old, or any) is the persistent one, for the generator as for
// the calculation. (The codes no design code forms them by, DIN 18800, EC_NAD and EC_NAF, are
// generated and read alike by the data tests of each module; the lateral pile's sample holds the
// materials of the Eurocode's design codes only.)
TEST_P(CPlugInModuleTest, TheGeneratedCombinationsAreCalculatedAtEitherSettingUnderEveryCode)
{
    const PlugInModuleCase& module = GetParam();
    const bool bAxial = std::string(module.pszName) == "Pelk";
    const std::vector<std::pair<int, int>> kCodes = bAxial ? std::vector<std::pair<int, int>>{ { 0, 3 }, { 1, 0 }, { 12, 2 }, { 30, 3 } }
                                                           : std::vector<std::pair<int, int>>{ { 0, 3 }, { 30, 3 } };
    int nCase = 0;
    for (const auto& code : kCodes) {
        for (int nStored : { 0, 1, 2, 7 }) {
            // The other settings once, under the Eurocode.
            if (nStored > 1 && code.first != 0)
                continue;
            const int nLastfall = nStored == 1 ? 1 : 0;
            SCOPED_TRACE("norm " + std::to_string(code.first) + ", setting " + std::to_string(nStored));
            CTestFolder folder;
            const CString strPath = CopySample(module, folder, ("Norm" + std::to_string(++nCase) + ".kvx").c_str(), [&](int hDoc) {
                const int hRoot = NORVIK_GetRootElement(hDoc);
                NORVIK_SetInt(Child(hRoot, "info"), "norm", code.first);
                NORVIK_SetInt(Child(hRoot, "info"), "lknorm", code.second);
                NORVIK_SetInt(Child(Child(hRoot, "input"), "lastUeberlagerung"), "lknorm", code.second);
                NORVIK_SetInt(Child(Child(hRoot, "input"), "steu"), "lastfall", nStored);
            });
            std::string output;
            RunHostUnattended(std::string(InstalledProgDir()), CalcCommand(strPath), &output);
            const int hDoc = NORVIK_OpenDoc(strPath);
            const int hRoot = NORVIK_GetRootElement(hDoc);
            const int hResult = Child(hRoot, "result");
            EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message") << "\n" << output;
            EXPECT_EQ(std::string::npos, output.find("Die Datei nennt")) << output;
            EXPECT_EQ(code.second, NORVIK_GetInt(Child(hRoot, "info"), "lknorm"));
            bool bOwn = false;
            for (const std::string& strProof : ProofsOf(hRoot)) {
                bOwn = bOwn || strProof.find(nLastfall == 1 ? "BS-T" : "BS-P") != std::string::npos;
                for (const char* pszOther : nLastfall == 1 ? std::vector<const char*>{ "BS-P", "LF1" }
                                                           : std::vector<const char*>{ "BS-T", "LF2" })
                    EXPECT_EQ(std::string::npos, strProof.find(pszOther)) << strProof;
            }
            EXPECT_TRUE(bOwn);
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
          "Lastkombination \"GZT BS-P\" mit der Regel \"1.35*(1) + 1.50*(2)\": der Nachweis nennt mit \"BS-P\" die "
          "Bemessungssituation" },
        { "GZT LF2", "1.35*(1) + 1.50*(2)", 0,
          "Lastkombination \"GZT LF2\" mit der Regel \"1.35*(1) + 1.50*(2)\": der Nachweis nennt mit \"LF2\" die "
          "Bemessungssituation" },
        { "GZT Erdrutsch", "", 0, "Lastkombination \"GZT Erdrutsch\" ohne Regel: die Bemessungssituation ist unbekannt" },
        // The version before read "ständig" and "vorübergehend" alone as following the setting,
        // and a name beside another situation's abbreviation as one situation.
        { "GZT ständig", "1.35*(1) + 1.50*(2)", 1,
          "Lastkombination \"GZT ständig\" mit der Regel \"1.35*(1) + 1.50*(2)\": der Nachweis nennt mit \"ständig\" die "
          "Bemessungssituation" },
        { "GZT ständig (BS-T)", "1.35*(1) + 1.50*(2)", 1,
          "Lastkombination \"GZT ständig (BS-T)\" mit der Regel \"1.35*(1) + 1.50*(2)\": der Nachweis nennt zwei "
          "Bemessungssituationen: \"ständig\" und \"BS-T\"." },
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

// The versions before refused proofs engineers write ("GZT ständig", "GZT LF 1", "GZT BS-P (STR)",
// "GZT ständige Situation (BS-P)")
// and stored the refusal as the result of that input. This version reads them: /calc calculates
// the position again instead of repeating a refusal it would not make.
TEST_P(CPlugInModuleTest, ARefusalOfAProofThisVersionReadsIsCalculatedAgain)
{
    const PlugInModuleCase& module = GetParam();
    for (const char* pszArt : { "GZT ständig", "GZT LF 1", "GZT BS-P (STR)", "GZT ständige Situation (BS-P)" }) {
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

namespace
{
// The partial factor of the resistance a module's ultimate proof was designed with: of the
// axial pile (DIN 1054:2005, "norm" 1) the compression's gamma_t, R_c,k over R_c,d, with R_c,k
// from the persistent design R_c,d at 1.40; of the lateral pile the earth resistance's gamma_R,e
// of the first section, E_ph,k over E_ph,d.
double DesignFactor(bool bAxial, int hResult, double dPersistentResistance)
{
    if (bAxial)
        return 1.40 * dPersistentResistance / NORVIK_GetDouble(Child(hResult, "druck"), "widerstand");
    const int hSection = Child(Child(hResult, "nachweis_se"), "abschnitt1");
    return NORVIK_GetDouble(hSection, "summe_ephk") / NORVIK_GetDouble(hSection, "summe_ephd");
}
}

// One table of proof text and setting, for each module (the axial pile under DIN 1045-1 /
// DIN 1054, whose compression factor is 1.40 persistent and 1.30 transient; the lateral one
// under the Eurocode, whose gamma_R,e is alike): each own proof is designed with the factor of
// the setting it names, the pair of both settings ("ständig/vorübergehend", as the generator
// writes it) and a proof of no setting with the position's, or refused naming what contradicts
// (the word naming the other setting and both settings, or the two situations named). The
// seismic situation's abbreviation is read as seismic. The rules the program generates at each
// setting are never refused and are designed with the setting's factor.
TEST_P(CPlugInModuleTest, AProofIsDesignedWithTheFactorOfTheSettingItNamesOrRefused)
{
    const PlugInModuleCase& module = GetParam();
    const bool bAxial = std::string(module.pszName) == "Pelk";
    const char* const kRule = "1.35*(1) + 1.50*(2)";
    const std::string kNamed[] = { "\"Ständig/vorübergehend\" (BS-P, LF1)", "\"Zeitlich befristet\" (BS-T, LF2)" };
    // The setting each proof names: 0 persistent, 1 transient, -1 none (the position's), -2 two
    // situations (what is named in pszWord), -3 the seismic one.
    struct Case
    {
        const char* pszArt;
        int nNamed;
        const char* pszWord;
    };
    const Case cases[] = {
        { "GZT ständig", 0, "ständig" },
        { "GZT ständige Bemessungssituation", 0, "ständige" },
        { "GZT vorübergehend", 1, "vorübergehend" },
        { "GZT ständig/vorübergehend", -1, nullptr },
        { "GZT Ständige und vorübergehende Situation", -1, nullptr },
        { "GZT ständige Situation (BS-P)", 0, "ständige" },
        { "GZT vorübergehende Situation (BS-T)", 1, "vorübergehende" },
        { "GZT ständig (BS-T)", -2, "\"ständig\" und \"BS-T\"" },
        { "GZT BS-E", -3, nullptr },
        // The pair each word with its abbreviation, or in abbreviations.
        { "GZT ständig (BS-P) / vorübergehend (BS-T)", -1, nullptr },
        { "GZT BS-P/BS-T", -1, nullptr },
        // The generator's proofs of the fundamental combination.
        { "GZT GEO BS-P", 0, "BS-P" },
        { "GZT STR BS-T", 1, "BS-T" },
        // No own combination: the generated ones.
        { nullptr, -1, nullptr },
    };
    // The design at each setting of the pair that follows it, first: the reference.
    double dPersistentResistance = 0.0;
    int nCase = 0;
    for (int nPass = 0; nPass < 2; ++nPass) {
        for (const Case& c : cases) {
            for (int nLastfall : { 0, 1 }) {
                const bool bReference = nPass == 0;
                if (bReference != (c.pszArt != nullptr && std::string(c.pszArt) == "GZT ständig/vorübergehend" && nLastfall == 0))
                    continue;
                SCOPED_TRACE(std::string(c.pszArt != nullptr ? c.pszArt : "generated") + " at setting " + std::to_string(nLastfall));
                CTestFolder folder;
                const CString strPath = CopySample(module, folder, ("Faktor" + std::to_string(++nCase) + ".kvx").c_str(), [&](int hDoc) {
                    const int hRoot = NORVIK_GetRootElement(hDoc);
                    const int hInput = Child(hRoot, "input");
                    NORVIK_SetInt(Child(hRoot, "info"), "norm", bAxial ? 1 : 0);
                    NORVIK_SetInt(Child(hRoot, "info"), "lknorm", bAxial ? 0 : 3);
                    NORVIK_SetInt(Child(hInput, "lastUeberlagerung"), "lknorm", bAxial ? 0 : 3);
                    NORVIK_SetInt(Child(hInput, "steu"), "lastfall", nLastfall);
                    if (c.pszArt != nullptr)
                        SetOwnRules(hInput, { { c.pszArt, kRule }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } });
                });
                std::string output;
                const DWORD dwExit = RunHostUnattended(std::string(InstalledProgDir()), CalcCommand(strPath), &output);
                const int hDoc = NORVIK_OpenDoc(strPath);
                const int hResult = Child(NORVIK_GetRootElement(hDoc), "result");
                const std::string strMessage = NORVIK_GetString(hResult, "message");
                const std::string strCombination = std::string("Lastkombination \"") + (c.pszArt ? c.pszArt : "") +
                                                   "\" mit der Regel \"" + kRule + "\": der Nachweis nennt ";
                // A refused run writes nothing: the host's output says why.
                if (c.nNamed == -2 || (c.nNamed >= 0 && c.nNamed != nLastfall)) {
                    EXPECT_EQ(1u, dwExit) << output;
                    EXPECT_NE(std::string::npos,
                              output.find(c.nNamed == -2 ? strCombination + "zwei Bemessungssituationen: " + c.pszWord + "."
                                                         : strCombination + "mit \"" + c.pszWord + "\" die Bemessungssituation " +
                                                               kNamed[c.nNamed] + ", die Position ist aber auf " + kNamed[nLastfall] +
                                                               " eingestellt (zu ändern ist der Nachweis oder die "
                                                               "Bemessungssituation der Steuerwerte)."))
                        << output;
                    EXPECT_EQ(0, hResult) << strMessage;
                } else if (c.nNamed == -3) {
                    // Read as seismic: the permanent load case that only it holds is refused as such.
                    EXPECT_EQ(1u, dwExit) << output;
                    EXPECT_NE(std::string::npos, output.find("Erdbeben-Bemessungssituation")) << output;
                    EXPECT_EQ(std::string::npos, output.find("unbekannt")) << output;
                    EXPECT_EQ(0, hResult) << strMessage;
                } else {
                    ASSERT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << strMessage << "\n" << output;
                    EXPECT_NE(1u, dwExit) << output;
                    if (bReference)
                        dPersistentResistance = NORVIK_GetDouble(Child(hResult, "druck"), "widerstand");
                    EXPECT_NEAR(nLastfall == 1 ? 1.30 : 1.40, DesignFactor(bAxial, hResult, dPersistentResistance), 1e-6);
                }
                NORVIK_CloseDoc(hDoc);
            }
        }
    }
}

// A file whose code of the load combinations ("lknorm") is not the one its design code ("norm")
// forms them by, or whose design code is none the control page offers (only a hand-edited or
// foreign file holds such; the control page sets the combinations from the design code, and shows
// the Eurocode for a code it does not offer) is read with the design code's, or the one the page
// shows, on every route: /calc calculates it as the file naming those, says so as a warning of
// the result (its cause recorded) and writes them; the next /calc of the file is a calculation of
// that input. A position importing a value of a complete result stored beside such codes
// (calculated by an earlier version's /calc with the file's) keeps its own.
TEST_P(CPlugInModuleTest, AFileNamingOtherLoadCombinationsThanItsDesignCodeIsReadWithTheDesignCodes)
{
    const PlugInModuleCase& module = GetParam();
    const bool bAxial = std::string(module.pszName) == "Pelk";
    const auto setCodes = [](int hDoc, int nNorm, int nLkNorm) {
        const int hRoot = NORVIK_GetRootElement(hDoc);
        NORVIK_SetInt(Child(hRoot, "info"), "norm", nNorm);
        NORVIK_SetInt(Child(hRoot, "info"), "lknorm", nLkNorm);
        NORVIK_SetInt(Child(Child(hRoot, "input"), "lastUeberlagerung"), "lknorm", nLkNorm);
    };
    // The numbers of the result the design code's combinations give.
    const auto values = [](int hRoot) {
        std::vector<std::string> found;
        std::function<void(int, const std::string&)> walk = [&](int h, const std::string& strPath) {
            for (int hAttr = NORVIK_GetFirstAttrHandle(h); hAttr != 0; hAttr = NORVIK_GetNextAttrHandle(hAttr)) {
                const std::string strName = NORVIK_GetAttrNameByHandle(hAttr);
                if (strName != "message" && strName.compare(0, 7, "warnung") != 0)
                    found.push_back(strPath + "@" + strName + "=" + NORVIK_GetStringByHandle(hAttr));
            }
            for (int hChild = NORVIK_GetFirstChild(h); hChild != 0; hChild = NORVIK_GetNextChild(hChild)) {
                const std::string strName = NORVIK_GetElementName(hChild);
                if (strName != "hinweis" && strName != "ursache")
                    walk(hChild, strPath + "/" + strName);
            }
        };
        walk(Child(hRoot, "result"), "result");
        return found;
    };
    // The codes the file names, those taken, what is said and its cause: the axial pile under
    // DIN 1045-1 / DIN 1054 naming the Eurocode's; the lateral one under the Eurocode (whose
    // materials its sample holds) naming DIN 1055-100; either under a design code the page does
    // not offer, naming SIA 260's.
    struct Case
    {
        int nNorm;
        int nLkNorm;
        int nTakenNorm;
        int nTakenLkNorm;
        const char* pszNote;
        const char* pszCause;
    };
    const char* const kUnknownNote = "Die Datei nennt die Bemessungsnorm norm 5, die die Seite \"Steuerwerte\" nicht anbietet: die "
                                     "Position wird, wie die Seite es zeigt, nach \"DIN EN 1992 / 1997\" (norm 0) mit den "
                                     "Lastkombinationen nach \"EC\" (lknorm 3) berechnet.";
    const Case kAxial = { 1, 3, 1, 0,
                          "Die Datei nennt für die Lastkombinationen \"EC\" (lknorm 3), die Bemessungsnorm "
                          "\"DIN 1045-1 / DIN 1054\" (norm 1) bildet sie aber nach \"DIN 1055-100\" (lknorm 0): "
                          "sie werden danach gebildet, wie die Seite \"Steuerwerte\" es zur Bemessungsnorm "
                          "einstellt.",
                          "lastkombinationsnorm" };
    const Case kLateral = { 0, 0, 0, 3,
                            "Die Datei nennt für die Lastkombinationen \"DIN 1055-100\" (lknorm 0), die "
                            "Bemessungsnorm \"DIN EN 1992 / 1997\" (norm 0) bildet sie aber nach \"EC\" (lknorm 3): "
                            "sie werden danach gebildet, wie die Seite \"Steuerwerte\" es zur Bemessungsnorm "
                            "einstellt.",
                            "lastkombinationsnorm" };
    const Case cases[] = { bAxial ? kAxial : kLateral, { 5, 2, 0, 3, kUnknownNote, "bemessungsnorm" } };
    for (const Case& c : cases) {
        SCOPED_TRACE("norm " + std::to_string(c.nNorm) + ", lknorm " + std::to_string(c.nLkNorm));
        CTestFolder folder;
        const CString strReference =
            CopySample(module, folder, "Referenz.kvx", [&](int hDoc) { setCodes(hDoc, c.nTakenNorm, c.nTakenLkNorm); });
        std::string output;
        const DWORD dwReference = RunHostUnattended(std::string(InstalledProgDir()), CalcCommand(strReference), &output);
        ASSERT_NE(1u, dwReference) << output;
        const CString strPath = CopySample(module, folder, "Quelle.kvx", [&](int hDoc) { setCodes(hDoc, c.nNorm, c.nLkNorm); });
        const DWORD dwExit = RunHostUnattended(std::string(InstalledProgDir()), CalcCommand(strPath), &output);
        EXPECT_EQ(dwReference == 0 ? 4u : dwReference, dwExit) << output;
        EXPECT_NE(std::string::npos, output.find(c.pszNote)) << output;
        {
            const int hReference = NORVIK_OpenDoc(strReference);
            const int hDoc = NORVIK_OpenDoc(strPath);
            const int hRoot = NORVIK_GetRootElement(hDoc);
            EXPECT_EQ(values(NORVIK_GetRootElement(hReference)), values(hRoot)) << "calculated with the codes taken";
            EXPECT_EQ(c.nTakenNorm, NORVIK_GetInt(Child(hRoot, "info"), "norm"));
            EXPECT_EQ(c.nTakenLkNorm, NORVIK_GetInt(Child(hRoot, "info"), "lknorm"));
            EXPECT_EQ(c.nTakenLkNorm, NORVIK_GetInt(Child(Child(hRoot, "input"), "lastUeberlagerung"), "lknorm"));
            const int hResult = Child(hRoot, "result");
            EXPECT_NE(std::string::npos, std::string(NORVIK_GetString(hResult, "message")).find(c.pszNote));
            EXPECT_NE(0, NORVIK_FindFirstChildWithAttr(hResult, "art", c.pszCause));
            NORVIK_CloseDoc(hDoc);
            NORVIK_CloseDoc(hReference);
        }
        // The file names the codes taken now: its own input, nothing taken again, and the run
        // answers with the proofs, writing nothing.
        {
            const CFileState before(strPath);
            output.clear();
            EXPECT_EQ(dwReference, RunHostUnattended(std::string(InstalledProgDir()), CalcCommand(strPath), &output)) << output;
            EXPECT_EQ(std::string::npos, output.find("früheren Programmversion")) << output;
            EXPECT_EQ(std::string::npos, output.find(c.pszNote)) << output;
            EXPECT_TRUE(CFileState(strPath) == before);
        }

        // A result an earlier version's /calc stored, calculated with the file's codes.
        ChangeFile(strPath, [&](int hRoot) {
            NORVIK_SetInt(Child(hRoot, "info"), "norm", c.nNorm);
            NORVIK_SetInt(Child(hRoot, "info"), "lknorm", c.nLkNorm);
            NORVIK_SetInt(Child(Child(hRoot, "input"), "lastUeberlagerung"), "lknorm", c.nLkNorm);
            CFingerPrint input;
            input.FromElement(Child(hRoot, "input"));
            NORVIK_SetBinData(Child(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, input.GetBytes(), 1);
            StoreResultFingerprint(hRoot, input);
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
    }
}
