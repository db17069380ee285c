#include "PileLoadCombinations.h"

#include <algorithm>
#include <set>
#include <utility>

#include "PileLoads.h"

namespace
{
// Texts of the load-combination data.
const char* const kLoadCase = "Lastfall";
const char* const kNoActionGiven = "hatte keine Einwirkung: ihm ist die Einwirkung";
const char* const kOfTheSimplifiedRules = "der vereinfachten Kombinationsregeln";
const char* const kGivenTail = "zugeordnet worden.";
const char* const kAction = "Einwirkung";
const char* const kActionMissing = "war nicht definiert: sie ist als Einwirkung";
const char* const kMadeTail = "angelegt worden.";

CString Translate(const char* pszText)
{
    return CLKData::TranslateText(pszText);
}

// "3 (Veränderliche Einwirkungen, Windlasten)": the action's number and what it is, as the
// action grid names it.
CString ActionText(CLKData& lkData, int nEinw)
{
    CStringArray texts;
    lkData.GetEinwirkungTexts(texts);
    CString strText;
    strText.Format("%d", nEinw);
    for (INT_PTR i = 0; i < texts.GetSize() && i < lkData.einwirkungen.GetSize(); ++i) {
        if (lkData.einwirkungen[i].einw != nEinw)
            continue;
        const int nColon = texts[i].Find(": ");
        if (nColon >= 0)
            strText += " (" + texts[i].Mid(nColon + 2) + ")";
        break;
    }
    return strText;
}

// Adds action nEinw of the simplified rules where no action has the number.
bool AddSimplifiedAction(CLKData& lkData, int nEinw)
{
    CLKData::LK_EinwType action;
    if (lkData.HasEinwirkung(nEinw) || !CLKData::GetSimplifiedEinwirkung(nEinw, action))
        return false;
    lkData.einwirkungen.Add(action);
    return true;
}
}

void ConfigurePileLoadCombinations(CLKData& lkData, int nLkNorm, int nLastfall, bool bServiceability,
                                   const PileProofTable& table)
{
    lkData.SetNorm(nLkNorm);
    lkData.bWithLastfaelle = 0;
    lkData.bShowKLED = 0;
    lkData.bShowNichtAufteilen = 0;
    lkData.mitAlternativLasten = 1;
    lkData.bShowGammaInfOption = 0;
    lkData.nachweisMitGammaInf = 0;
    const bool bAccidental = lkData.HasAussergewoehnlicheEinwirkung() != FALSE;
    for (int i = 0; i < CLKData::NUM_NACHWEISE; ++i) {
        bool bOn = false;
        switch (table[i]) {
        case proofKeep:
            continue;
        case proofOff:
            break;
        case proofOn:
            bOn = true;
            break;
        case proofSituation0:
            bOn = nLastfall == 0;
            break;
        case proofSituation1:
            bOn = nLastfall == 1;
            break;
        case proofAccidental:
            bOn = bAccidental;
            break;
        case proofServiceability:
            bOn = bServiceability && nLkNorm != 0;
            break;
        case proofServiceabilityCode0:
            bOn = bServiceability && nLkNorm == 0;
            break;
        }
        lkData.bNachweis[i] = bOn ? 1 : 0;
    }
    lkData.SetModus(3);
}

void BuildLoadCasesFromLoads(CLKData& lkData, const std::vector<PileLoad>& loads)
{
    lkData.lastfaelle.RemoveAll();
    for (const PileLoad& load : loads)
        lkData.lastfaelle.Add(CLKData::LK_LastfallType{ load.lf, load.lf });
}

bool CompleteLoadCases(CLKData& lkData, const std::vector<PileLoad>& loads, CStringArray& notes,
                       std::vector<WarningCause>* pCauses)
{
    CArray<CLKData::LK_LastfallType, const CLKData::LK_LastfallType&>& rows = lkData.lastfaelle;
    bool bChanged = false;
    // A row twice gives its load case twice in its action's text ("1 , 1 ").
    std::set<std::pair<int, int>> seen;
    CArray<CLKData::LK_LastfallType, const CLKData::LK_LastfallType&> distinct;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        if (seen.insert(std::make_pair(rows[i].lf, rows[i].einw)).second)
            distinct.Add(rows[i]);
    }
    if (distinct.GetSize() != rows.GetSize()) {
        rows.Copy(distinct);
        bChanged = true;
    }

    std::vector<int> cases;
    for (const PileLoad& load : loads) {
        if (load.lf >= 1 && load.lf <= PileLoad::MaxLoadCase)
            cases.push_back(load.lf);
    }
    std::sort(cases.begin(), cases.end());
    cases.erase(std::unique(cases.begin(), cases.end()), cases.end());
    for (int nLf : cases) {
        INT_PTR nRow = -1;
        bool bAssigned = false;
        for (INT_PTR i = 0; i < rows.GetSize() && !bAssigned; ++i) {
            if (rows[i].lf != nLf)
                continue;
            bAssigned = rows[i].einw > 0;
            if (nRow < 0)
                nRow = i;
        }
        if (bAssigned)
            continue;
        // The action the simplified rules give the load case: that of its number.
        const bool bMade = AddSimplifiedAction(lkData, nLf);
        if (!bMade && !lkData.HasEinwirkung(nLf))
            continue;
        if (nRow >= 0) {
            rows[nRow].einw = nLf;
        } else {
            INT_PTR nAt = 0;
            while (nAt < rows.GetSize() && rows[nAt].lf < nLf)
                ++nAt;
            rows.InsertAt(nAt, CLKData::LK_LastfallType{ nLf, nLf });
        }
        bChanged = true;
        CString strNote;
        strNote.Format("%s %d %s %s ", (LPCSTR)Translate(kLoadCase), nLf, (LPCSTR)Translate(kNoActionGiven),
                       (LPCSTR)ActionText(lkData, nLf));
        if (bMade)
            strNote += Translate(kOfTheSimplifiedRules) + " ";
        notes.Add(strNote + Translate(kGivenTail));
        if (pCauses != nullptr)
            pCauses->push_back(bMade ? WarningCause::ActionOfSimplifiedRules : WarningCause::ActionOfPosition);
    }

    // An action of the simplified rules that a row names and nobody defined is made as they
    // make it, not with every field 0 (permanent).
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        const int nEinw = rows[i].einw;
        if (!AddSimplifiedAction(lkData, nEinw))
            continue;
        bChanged = true;
        CString strNote;
        strNote.Format("%s %d %s %s %s %s", (LPCSTR)Translate(kAction), nEinw, (LPCSTR)Translate(kActionMissing),
                       (LPCSTR)ActionText(lkData, nEinw), (LPCSTR)Translate(kOfTheSimplifiedRules),
                       (LPCSTR)Translate(kMadeTail));
        notes.Add(strNote);
        if (pCauses != nullptr)
            pCauses->push_back(WarningCause::ActionOfSimplifiedRules);
    }
    return bChanged;
}
