/*
 * Shared pile-module checks: two helpers build and find a position document through the NORVIK
 * calls, and the Expect functions drive a CPileData through ConfigureLoadCombinations, Generate or
 * CheckPlausibilityV2 and compare what it leaves against the caller's values. Each
 * load-combination check writes the code, the setting and the serviceability field before
 * configuring, and the plausibility check seeds its list with an old error so that the count it
 * compares shows the list was emptied.
 */
#include "PileDataChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <norvik.h>

#include "CCombinationRule.h"
#include "CPlauCtrlV2.h"

int NewPilePosition(const char* pszProgName)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", pszProgName);
    NORVIK_SetString(hRoot, "modulename", "G1");
    NORVIK_AddChildElement(hRoot, "info");
    NORVIK_AddChildElement(hRoot, "input");
    // Returns the document handle, not the root; InputOf takes this handle.
    return hDoc;
}

int InputOf(int hDoc)
{
    return NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
}

void ExpectTabAnnotations(const CPileData& data)
{
    const char* const names[] = { "var", "steu", "geom", "bome", "last", "resu" };
    // Asserted first, so the loop's indexes 0 to 5 never read past the end.
    ASSERT_EQ(6u, data.m_annotations.size());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(i, data.m_annotations[i].m_nId);
        EXPECT_EQ(names[i], std::string(data.m_annotations[i].m_strName));
    }
}

void ExpectLoadCombinationSetUp(CPileData& data, const ProofSwitchCase& c)
{
    data.m_nLkNorm = c.lknorm;
    data.m_view.lastfall = c.lastfall;
    data.m_last.gebrauch_nachweis_v = c.serviceability;
    // Every switch and both options start at 1, so the string built below shows which switches
    // ConfigureLoadCombinations turns off, and the later checks show it clears the two options.
    for (BYTE& b : data.m_lkData.bNachweis)
        b = 1;
    data.m_lkData.bWithLastfaelle = 1;
    data.m_lkData.nachweisMitGammaInf = 1;
    // The accidental action uses group index 3, the same index the generator check gives action 3.
    if (c.bAccidental) {
        CLKData::LK_EinwType einw = {};
        einw.einw = 1;
        einw.indexGruppeHHHH = 3;
        data.m_lkData.einwirkungen.Add(einw);
    }
    data.ConfigureLoadCombinations();
    std::string switches;
    // One character per switch, switch 0 first, compared character for character with the case's
    // string.
    for (BYTE b : data.m_lkData.bNachweis)
        switches += b ? '1' : '0';
    EXPECT_EQ(c.pszSwitches, switches) << c.lknorm << "/" << c.lastfall;
    EXPECT_EQ(c.lknorm, data.m_lkData.lknorm);
    EXPECT_EQ(3, data.m_lkData.modus);
    EXPECT_EQ(0, data.m_lkData.bWithLastfaelle);
    EXPECT_EQ(0, data.m_lkData.nachweisMitGammaInf);
    EXPECT_EQ(1, data.m_lkData.mitAlternativLasten);
}

size_t ExpectEveryGeneratedProofTakenAtItsSetting(CPileData& data)
{
    size_t nRules = 0;
    for (int nLkNorm = 0; nLkNorm <= 5; ++nLkNorm) {
        for (int nLastfall : { 0, 1 }) {
            for (int nServiceability : { 0, 1 }) {
                SCOPED_TRACE("lknorm " + std::to_string(nLkNorm) + ", setting " + std::to_string(nLastfall) +
                             ", serviceability " + std::to_string(nServiceability));
                CLKData& lk = data.m_lkData;
                // Cleared on every pass so actions, load cases and results of the previous
                // combination do not reach this one.
                lk.einwirkungen.RemoveAll();
                lk.lastfaelle.RemoveAll();
                lk.results.RemoveAll();
                // Permanent, variable, accidental.
                for (int nEinw : { 1, 2, 3 }) {
                    CLKData::LK_EinwType action = CLKData::LK_EinwType();
                    action.einw = nEinw;
                    // Action 1 gets group 0, action 2 group 1, action 3 group 3, in both group
                    // fields; each load case below pairs number n with action n.
                    action.indexGruppe = action.indexGruppeHHHH = nEinw == 1 ? 0 : nEinw == 2 ? 1 : 3;
                    lk.einwirkungen.Add(action);
                    lk.lastfaelle.Add(CLKData::LK_LastfallType{ nEinw, nEinw });
                }
                data.m_nLkNorm = nLkNorm;
                data.m_view.lastfall = nLastfall;
                data.m_last.gebrauch_nachweis_v = nServiceability;
                // Configured before Generate, so the rules are generated under the switches just
                // set.
                data.ConfigureLoadCombinations();
                lk.SyncEinwirkungen(FALSE);
                lk.Generate();
                // Of DIN 18800 the axial module switches no proof on.
                if (nLkNorm != 1)
                    EXPECT_GT(lk.results.GetSize(), 0);
                for (INT_PTR i = 0; i < lk.results.GetSize(); ++i) {
                    const std::string strArt = static_cast<LPCSTR>(lk.results[i].art);
                    const std::string strRule = static_cast<LPCSTR>(lk.results[i].regel);
                    // An empty refusal means the calculation takes the rule at this setting; its
                    // setting must then be either, or transient for setting 1 and persistent for
                    // setting 0.
                    EXPECT_EQ("", CCombinationRule::ProofRefusal(strArt, strRule, nLastfall));
                    const CCombinationRule::ESetting eSetting = CCombinationRule::Setting(strArt);
                    EXPECT_TRUE(eSetting == CCombinationRule::settingEither ||
                                eSetting == (nLastfall == 1 ? CCombinationRule::settingTransient
                                                            : CCombinationRule::settingPersistent))
                        << strArt;
                    ++nRules;
                }
            }
        }
    }
    // Summed over all 24 combinations (6 codes, 2 settings, 2 serviceability values).
    return nRules;
}

void ExpectPlauCheck(CPileData& data, const std::vector<PlauMessage>& expected, const char* pszWhat)
{
    CPlauCtrlV2 ctrl;
    // An error the check must remove: the count compared below would be one too high if it stayed.
    ctrl.AddMessage(CPlauCtrlV2::KIND_ERROR, "alt", 0, static_cast<CTRXGridCtrl*>(NULL), 1, 1);
    // The check should allow the calculation unless some expected message is an error; warnings
    // alone still allow it.
    const bool bExpectedOk = std::none_of(expected.begin(), expected.end(),
                                          [](const PlauMessage& m) { return m.nKind == CPlauCtrlV2::KIND_ERROR; });
    EXPECT_EQ(bExpectedOk, data.CheckPlausibilityV2(&ctrl, 0)) << pszWhat;
    EXPECT_EQ(NULL, ctrl.m_pMainDlg) << pszWhat;
    ASSERT_EQ(static_cast<int>(expected.size()), ctrl.GetMessageCount()) << pszWhat;
    for (size_t i = 0; i < expected.size(); ++i) {
        const CPlauCtrlV2::CPlauEntry entry = ctrl.GetMessage(static_cast<int>(i));
        EXPECT_EQ(expected[i].nKind, entry.kind) << pszWhat;
        EXPECT_EQ(expected[i].pszText, std::string(entry.text)) << pszWhat;
        EXPECT_EQ(expected[i].nTab, entry.tab) << pszWhat;
        EXPECT_EQ(expected[i].nRow, entry.row) << pszWhat;
        EXPECT_EQ(expected[i].nColumn, entry.column) << pszWhat;
        EXPECT_EQ(NULL, entry.grid) << pszWhat;
    }
}

void ExpectLoadCaseGivenOnce(const std::vector<std::string>& boxes, bool bGiven, const char* pszWhat)
{
    // Asserted before boxes[0] is read; on failure it prints the first box, if any.
    ASSERT_EQ(bGiven ? 1u : 0u, boxes.size()) << pszWhat << ": " << (boxes.empty() ? std::string() : boxes[0]);
    if (bGiven)
        EXPECT_EQ(0u, boxes[0].find("Lastfall 3 hatte keine Einwirkung: ihm ist die Einwirkung 3 (Veränderliche Einwirkungen"))
            << boxes[0];
}
