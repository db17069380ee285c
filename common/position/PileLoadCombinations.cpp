/*
 * Prepares a pile position's load-combination data (CLKData) for calculation and writes notes on
 * what it changed. A fixed table maps each design code to the code its combinations are formed by,
 * and replaces a code the control page does not offer with the table's first entry.
 * ConfigurePileLoadCombinations switches each proof on or off from a table, judged against the
 * situation, accidental actions and serviceability. The load-case table is cleaned: rows of no
 * valid load case are dropped and duplicate rows merged. Loaded cases without an action get the
 * simplified rules' action of their own number, and undefined actions that rows name are made. The
 * note functions repeat these choices on later calculations and record one WarningCause per note
 * when asked.
 */
#include "PileLoadCombinations.h"

#include <algorithm>
#include <set>
#include <utility>

#include "PileLoads.h"

namespace
{
// Texts of the load-combination data.
const char* const kLoadCase = "Lastfall";
// Each fixed text is one piece of a note; numbers and action names are formatted in between the
// pieces.
const char* const kNoActionGiven = "hatte keine Einwirkung: ihm ist die Einwirkung";
const char* const kOfTheSimplifiedRules = "der vereinfachten Kombinationsregeln";
const char* const kGivenTail = "zugeordnet worden; sie gilt als vom Programm gewählt, bis sie in der Lastfalltabelle "
                               "gesetzt oder unter \"Einwirkungen definieren\" mit OK bestätigt wird.";
const char* const kAction = "Einwirkung";
const char* const kActionMissing = "war nicht definiert: sie ist als Einwirkung";
const char* const kMadeTail = "angelegt worden; sie gilt als vom Programm gewählt, bis sie unter \"Einwirkungen "
                              "definieren\" mit OK bestätigt wird.";
const char* const kRowDropped1 = "Die Zeile der Lastfalltabelle mit dem Lastfall";
const char* const kRowDropped2 = "und der Einwirkung";
const char* const kRowDropped3 = "ist entfernt worden: Lastfälle haben die Nummern 1 bis";
const char* const kRowDropped4 = ", sie setzte keine Last an.";
const char* const kLkNorm1 = "Die Datei nennt für die Lastkombinationen";
const char* const kLkNorm2 = ", die Bemessungsnorm";
const char* const kLkNorm3 = "bildet sie aber nach";
const char* const kLkNorm4 = ": sie werden danach gebildet, wie die Seite \"Steuerwerte\" es zur Bemessungsnorm einstellt.";
const char* const kNorm1 = "Die Datei nennt die Bemessungsnorm";
const char* const kNorm2 = ", die die Seite \"Steuerwerte\" nicht anbietet: die Position wird, wie die Seite es zeigt, nach";
const char* const kNorm3 = "mit den Lastkombinationen nach";
const char* const kNorm4 = "berechnet.";
// The design codes as the control page names them, the one it shows for a code it does not
// offer first.
struct DesignCode
{
    int nNorm;
    // The combination code this design code forms its combinations by.
    int nLkNorm;
    const char* pszName;
};
// For example, norm 12 forms its combinations by lknorm 2, while norm 0 and norm 30 both use
// lknorm 3.
const DesignCode kDesignCodes[] = {
    { 0, 3, "DIN EN 1992 / 1997" },
    { 1, 0, "DIN 1045-1 / DIN 1054" },
    { 12, 2, "SIA 262 / SIA 267" },
    { 30, 3, "DIN EN 1992 / 1997 / NA" },
};
const char* const kNoOwnAction = "hat keine Einwirkung: die eigenen Lastkombinationen setzen ihn mit ihren Faktoren an, "
                                 "ohne dass geprüft werden kann, ob er ständig, veränderlich oder außergewöhnlich "
                                 "ist; ihm in der Lastfalltabelle eine zuordnen.";

// The type of lkData.lastfaelle, so that the helpers can work on that table directly.
typedef CArray<CLKData::LK_LastfallType, const CLKData::LK_LastfallType&> Rows;

// Every fixed text goes through CLKData::TranslateText at the point where it is formatted into a
// note.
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
    // The texts and the actions are matched by index; the bound on both sizes keeps a shorter list
    // from being overrun.
    for (INT_PTR i = 0; i < texts.GetSize() && i < lkData.einwirkungen.GetSize(); ++i) {
        if (lkData.einwirkungen[i].einw != nEinw)
            continue;
        // Only what follows the first ": " is kept. A text with no colon, or an action number not
        // in the list, leaves the bare number.
        const int nColon = texts[i].Find(": ");
        if (nColon >= 0)
            strText += " (" + texts[i].Mid(nColon + 2) + ")";
        break;
    }
    return strText;
}

bool IsMade(const CLKData& lkData, int nEinw)
{
    // The first action with the number decides; a number that no action has counts as not the
    // program's.
    for (INT_PTR i = 0; i < lkData.einwirkungen.GetSize(); ++i) {
        if (lkData.einwirkungen[i].einw == nEinw)
            return lkData.einwirkungen[i].bByProgram != FALSE;
    }
    return false;
}

// What the program gave a load case, as it says it when it gives it and on every calculation
// after: the action, and whether the program made it as the simplified rules make it; its cause
// into *pCauses where given.
CString GivenNote(CLKData& lkData, int nLf, int nEinw, std::vector<WarningCause>* pCauses)
{
    CString strNote;
    strNote.Format("%s %d %s %s ", (LPCSTR)Translate(kLoadCase), nLf, (LPCSTR)Translate(kNoActionGiven),
                   (LPCSTR)ActionText(lkData, nEinw));
    // bMade chooses both the extra phrase and the recorded cause, so the note and its cause always
    // agree.
    const bool bMade = IsMade(lkData, nEinw);
    if (bMade)
        strNote += Translate(kOfTheSimplifiedRules) + " ";
    if (pCauses != nullptr)
        pCauses->push_back(bMade ? WarningCause::ActionOfSimplifiedRules : WarningCause::ActionOfPosition);
    return strNote + Translate(kGivenTail);
}

CString MadeNote(CLKData& lkData, int nEinw, std::vector<WarningCause>* pCauses)
{
    if (pCauses != nullptr)
        pCauses->push_back(WarningCause::ActionOfSimplifiedRules);
    CString strNote;
    strNote.Format("%s %d %s %s %s %s", (LPCSTR)Translate(kAction), nEinw, (LPCSTR)Translate(kActionMissing),
                   (LPCSTR)ActionText(lkData, nEinw), (LPCSTR)Translate(kOfTheSimplifiedRules),
                   (LPCSTR)Translate(kMadeTail));
    return strNote;
}

// Adds action nEinw of the simplified rules, marked as the program's, where no action has the
// number.
bool AddSimplifiedAction(CLKData& lkData, int nEinw)
{
    CLKData::LK_EinwType action;
    // Nothing is added when an action of that number already exists or the simplified rules have
    // none for it.
    if (lkData.HasEinwirkung(nEinw) || !CLKData::GetSimplifiedEinwirkung(nEinw, action))
        return false;
    action.bByProgram = TRUE;
    lkData.einwirkungen.Add(action);
    return true;
}

bool IsLoadCase(int nLf)
{
    return nLf >= 1 && nLf <= PileLoad::MaxLoadCase;
}

// The distinct load cases of the loads the calculation takes, ascending.
std::vector<int> LoadCasesOf(const std::vector<PileLoad>& loads)
{
    // Loads outside the range of load cases are left out. For example, loads with lf 3, 1, 3 and 0
    // give {1, 3}.
    std::vector<int> cases;
    for (const PileLoad& load : loads) {
        if (IsLoadCase(load.lf))
            cases.push_back(load.lf);
    }
    // Sorting first lets unique drop every repeat, and the result can be searched with
    // binary_search.
    std::sort(cases.begin(), cases.end());
    cases.erase(std::unique(cases.begin(), cases.end()), cases.end());
    return cases;
}

bool HasActionRow(const Rows& rows, int nLf)
{
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        // A row whose action is 0 or less counts as naming no action.
        if (rows[i].lf == nLf && rows[i].einw > 0)
            return true;
    }
    return false;
}
}

namespace
{
const DesignCode* FindDesignCode(int nNorm)
{
    for (const DesignCode& code : kDesignCodes) {
        if (code.nNorm == nNorm)
            return &code;
    }
    return NULL;
}

// The code's name in quotes and its number, "EC" (lknorm 3); the number alone for a code the
// session does not know.
CString LkNormText(int nLkNorm)
{
    CString strText;
    // A null name takes the else branch, which writes the bare number.
    if (const char* pszName = CLKData::NormName(nLkNorm))
        strText.Format("\"%s\" (lknorm %d)", pszName, nLkNorm);
    else
        strText.Format("lknorm %d", nLkNorm);
    return strText;
}
}

int PileLkNormOfNorm(int nNorm)
{
    const DesignCode* pCode = FindDesignCode(nNorm);
    // -1 marks a design code the table lacks, which callers can test as a refused code.
    return pCode != NULL ? pCode->nLkNorm : -1;
}

CString TakeOfferedNorm(int& nNorm, int& nLkNorm)
{
    // An offered code leaves both values as they are and returns an empty note; an empty result
    // means nothing was changed.
    if (FindDesignCode(nNorm) != NULL)
        return CString();
    const DesignCode& shown = kDesignCodes[0];
    CString strNote;
    strNote.Format("%s norm %d%s \"%s\" (norm %d) %s %s %s", (LPCSTR)Translate(kNorm1), nNorm, (LPCSTR)Translate(kNorm2),
                   shown.pszName, shown.nNorm, (LPCSTR)Translate(kNorm3), (LPCSTR)LkNormText(shown.nLkNorm),
                   (LPCSTR)Translate(kNorm4));
    // Both outputs are overwritten; for example, norm 7 becomes norm 0 with lknorm 3.
    nNorm = shown.nNorm;
    nLkNorm = shown.nLkNorm;
    return strNote;
}

CString TakeLkNormOfNorm(int nNorm, int& nLkNorm)
{
    const DesignCode* pCode = FindDesignCode(nNorm);
    // An unknown design code, or a matching lknorm, is left alone. For example, norm 1 read with
    // lknorm 3 is set to lknorm 0, and a note is returned.
    if (pCode == NULL || pCode->nLkNorm == nLkNorm)
        return CString();
    CString strNote;
    strNote.Format("%s %s%s \"%s\" (norm %d) %s %s%s", (LPCSTR)Translate(kLkNorm1), (LPCSTR)LkNormText(nLkNorm),
                   (LPCSTR)Translate(kLkNorm2), pCode->pszName, nNorm, (LPCSTR)Translate(kLkNorm3),
                   (LPCSTR)LkNormText(pCode->nLkNorm), (LPCSTR)Translate(kLkNorm4));
    nLkNorm = pCode->nLkNorm;
    return strNote;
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
    // Whether an accidental action exists is found once, before the proofs are set.
    const bool bAccidental = lkData.HasAussergewoehnlicheEinwirkung() != FALSE;
    for (int i = 0; i < CLKData::NUM_NACHWEISE; ++i) {
        bool bOn = false;
        switch (table[i]) {
        // continue skips the assignment below, so such a proof keeps whatever flag it already had.
        case proofKeep:
            continue;
        case proofOff:
            break;
        case proofOn:
            bOn = true;
            break;
        case proofSituation0:
            // nLastfall selects the design situation: 0 or 1 switches on the matching one of these
            // two proofs.
            bOn = nLastfall == 0;
            break;
        case proofSituation1:
            bOn = nLastfall == 1;
            break;
        case proofAccidental:
            bOn = bAccidental;
            break;
        case proofServiceability:
            // The two serviceability entries split on lknorm 0: with serviceability asked for and
            // lknorm 0, only proofServiceabilityCode0 is on; with any other code, only
            // proofServiceability is.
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
    // The table is replaced, with one row per load whose action is its own load case number; a
    // load case with several loads gets several equal rows.
    lkData.lastfaelle.RemoveAll();
    for (const PileLoad& load : loads)
        lkData.lastfaelle.Add(CLKData::LK_LastfallType{ load.lf, load.lf });
}

void DropRowsWithoutLoadCase(CLKData& lkData, CStringArray& notes)
{
    Rows& rows = lkData.lastfaelle;
    // i advances only past a kept row, because RemoveAt shifts the next row into position i.
    for (INT_PTR i = 0; i < rows.GetSize();) {
        if (IsLoadCase(rows[i].lf)) {
            ++i;
            continue;
        }
        // Only rows that named an action get a note; rows without one are removed silently.
        if (rows[i].einw > 0) {
            CString strNote;
            strNote.Format("%s %d %s %d %s %d%s", (LPCSTR)Translate(kRowDropped1), rows[i].lf,
                           (LPCSTR)Translate(kRowDropped2), rows[i].einw, (LPCSTR)Translate(kRowDropped3),
                           static_cast<int>(PileLoad::MaxLoadCase), (LPCSTR)Translate(kRowDropped4));
            notes.Add(strNote);
        }
        rows.RemoveAt(i);
    }
}

bool CompleteLoadCases(CLKData& lkData, const std::vector<PileLoad>& loads, CStringArray& notes,
                       std::vector<WarningCause>* pCauses)
{
    // A load case of two actions is refused by the input check: nothing of the table is
    // touched, so that the refused run leaves it as it was.
    if (!lkData.FindContradictions().empty())
        return false;
    Rows& rows = lkData.lastfaelle;
    bool bChanged = false;
    // A row twice gives its load case twice in its action's text ("1 , 1 "). The one kept is
    // the program's only where each of them is.
    Rows distinct;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        INT_PTR nSame = 0;
        while (nSame < distinct.GetSize() && (distinct[nSame].lf != rows[i].lf || distinct[nSame].einw != rows[i].einw))
            ++nSame;
        if (nSame == distinct.GetSize())
            distinct.Add(rows[i]);
        else
            distinct[nSame].bByProgram = distinct[nSame].bByProgram && rows[i].bByProgram;
    }
    // The table is rewritten only when rows were merged, so bChanged reports a real change.
    if (distinct.GetSize() != rows.GetSize()) {
        rows.Copy(distinct);
        bChanged = true;
    }

    // Each loaded case that no row gives an action is given the action of its own number.
    for (int nLf : LoadCasesOf(loads)) {
        if (HasActionRow(rows, nLf))
            continue;
        // The action the simplified rules give the load case: that of its number.
        const bool bMade = AddSimplifiedAction(lkData, nLf);
        // An action of that number that the user already defined is still used. For example, for
        // lf 4 with a user's action 4, bMade is false, but the row gets action 4.
        if (!bMade && !lkData.HasEinwirkung(nLf))
            continue;
        // The first row of the load case, which has no action, is reused before a new row is
        // added.
        INT_PTR nRow = 0;
        while (nRow < rows.GetSize() && rows[nRow].lf != nLf)
            ++nRow;
        if (nRow < rows.GetSize()) {
            rows[nRow].einw = nLf;
            rows[nRow].bByProgram = TRUE;
        } else {
            // The new row goes before the first row with a higher load case. For example, with
            // rows of lf 1, 3 and 5, lf 4 is inserted at index 2.
            INT_PTR nAt = 0;
            while (nAt < rows.GetSize() && rows[nAt].lf < nLf)
                ++nAt;
            rows.InsertAt(nAt, CLKData::LK_LastfallType{ nLf, nLf, TRUE });
        }
        bChanged = true;
        // The load case and its action share the number here, so nLf is passed as both.
        notes.Add(GivenNote(lkData, nLf, nLf, pCauses));
    }

    // An action of the simplified rules that a row names and nobody defined is made as they
    // make it, not with every field 0 (permanent).
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        // This pass also covers rows that were already in the table. Because AddSimplifiedAction
        // refuses a defined number, each action is made and noted at most once, even when several
        // rows name it.
        const int nEinw = rows[i].einw;
        if (!AddSimplifiedAction(lkData, nEinw))
            continue;
        bChanged = true;
        notes.Add(MadeNote(lkData, nEinw, pCauses));
    }
    return bChanged;
}

void GivenLoadCaseNotes(CLKData& lkData, const std::vector<PileLoad>& loads, CStringArray& notes,
                        std::vector<WarningCause>* pCauses)
{
    // Only what a load acts in: a row of a load case without loads designs nothing.
    const std::vector<int> cases = LoadCasesOf(loads);
    // binary_search is valid because LoadCasesOf returns the cases sorted.
    const auto loaded = [&cases](int nLf) { return std::binary_search(cases.begin(), cases.end(), nLf); };
    const Rows& rows = lkData.lastfaelle;
    std::set<int> named;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        // Only rows whose action the program assigned get a note on the action that was given.
        if (!rows[i].bByProgram || rows[i].einw <= 0)
            continue;
        // The action is recorded before the load check, so an action that a program row names
        // never gets the note for a made action, even when that row's load case carries no load.
        named.insert(rows[i].einw);
        if (loaded(rows[i].lf))
            notes.Add(GivenNote(lkData, rows[i].lf, rows[i].einw, pCauses));
    }
    for (INT_PTR i = 0; i < lkData.einwirkungen.GetSize(); ++i) {
        const CLKData::LK_EinwType& action = lkData.einwirkungen[i];
        if (!action.bByProgram || action.einw <= 0 || named.count(action.einw) != 0)
            continue;
        bool bActs = false;
        // An action the program made is noted only when some row that names it belongs to a loaded
        // load case.
        for (INT_PTR k = 0; k < rows.GetSize() && !bActs; ++k)
            bActs = rows[k].einw == action.einw && loaded(rows[k].lf);
        if (bActs)
            notes.Add(MadeNote(lkData, action.einw, pCauses));
    }
}

void LoadCasesWithoutActionNotes(const CLKData& lkData, const std::vector<PileLoad>& loads, CStringArray& notes,
                                 std::vector<WarningCause>* pCauses)
{
    // Each loaded case that no row gives an action yields one note and one NoAction cause, in
    // ascending order of load case.
    for (int nLf : LoadCasesOf(loads)) {
        if (HasActionRow(lkData.lastfaelle, nLf))
            continue;
        CString strNote;
        strNote.Format("%s %d %s", (LPCSTR)Translate(kLoadCase), nLf, (LPCSTR)Translate(kNoOwnAction));
        notes.Add(strNote);
        if (pCauses != nullptr)
            pCauses->push_back(WarningCause::NoAction);
    }
}
