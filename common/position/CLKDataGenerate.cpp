// CLKData: actions from load cases, the factors and the generation of the combinations.
#include "CLKData.h"

#include <algorithm>
#include <map>

#include <norvik.h>
#include <tervan.h>
#include <tolvex.h>

#include "CBaseData.h"
#include "FileHelpers.h"
#include "SystemFolders.h"

namespace
{
// Texts, translation section "LKDlg".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "LKDlg";
const char* const kMsgSimplified =
    "vereinfachte Kombinationsregeln können nicht generiert werden, da EinwirkungsNr. > 3 vorhanden";
const char* const kMsgNoAction = "Es ist keine Einwirkung definiert worden";
// Format text: %d receives MAX_GENERATED_LASTFAELLE.
const char* const kMsgTooManyLastfaelle =
    "Es können höchstens %d Lastfälle erzeugt werden; die Kombinationen werden nicht erzeugt.";
// A load case of two actions: "Lastfall 2 ist zwei Einwirkungen zugeordnet (2 und 1)".
const char* const kLoadCase = "Lastfall";
// ContradictionText joins these texts, translated, with the load case and action numbers. The
// two-action text is used for exactly two actions.
const char* const kTwoActions = "ist zwei Einwirkungen zugeordnet";
const char* const kSeveralActions = "ist mehreren Einwirkungen zugeordnet";
const char* const kAnd = "und";

// Document names.
const char* const kRtfFiles       = "rtfFiles";
// The rtfFiles attributes under which StoreProtocols stores the two protocol files.
const char* const kAttrGammaPsi   = "lastueberlagerung_gammaPsi";
const char* const kAttrKombRegeln = "lastueberlagerung_kombRegeln";

// Variables handed to the session.
const char* const kVarGInfFactor = "GInfFactor";
const char* const kVarHoehe      = "h";
const char* const kVarPsi2Kran   = "psi2_kran";

// Action numbers beyond this come from no sound input; their load cases are not listed.
const int kMaxActionNumber = 9999;

// The proof switch each proof of a code follows; kAccidental: the accidental switch (1 with an
// accidental action, or 2).
const int kAccidental = -1;
// Position i is the session proof number passed to TOLVEX_EnableNachweis, and the value is the
// bNachweis switch that proof follows. Here session proofs 13 and 14 both follow switch 14, and
// switch 2 acts only through kAccidental.
const int kProofsDin[] = { 0, kAccidental, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 15 };
// DIN 18800 has six session proofs.
const int kProofsDin18800[] = { 0, kAccidental, 3, 14, 14, 15 };
// SIA has no proof that follows switch 5.
const int kProofsSia[] = { 0, kAccidental, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 15 };
// EC has no proof that follows switch 13.
const int kProofsEc[] = { 0, kAccidental, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 14, 15 };

// The proof pairs (action kind, proof) whose factors fill the record.
struct GammaSlot
{
    // The kind and proof passed to TOLVEX_GetGamma.
    int nArt;
    int nNachweis;
    // Receives gamma[0]; NULL discards that value.
    double CLKData::LK_SicherheitsbeiwerteType::*pFirst;
    // Receives gamma[1]; NULL discards that value.
    double CLKData::LK_SicherheitsbeiwerteType::*pSecond;
};
typedef CLKData::LK_SicherheitsbeiwerteType Factors;
// Pairs repeat: (0, 6) fills gamma_g_inf and gamma_g_sup, and again gamma_g_stb1 and gamma_g_dst1,
// from the same query.
const GammaSlot kGammaSlots[] = {
    { 0, 0, &Factors::gamma_g_guenstig, &Factors::gamma_g_unguenstig },
    { 1, 0, &Factors::gamma_q_guenstig, &Factors::gamma_q_unguenstig },
    { 0, 6, &Factors::gamma_g_inf, &Factors::gamma_g_sup },
    { 3, 1, &Factors::gamma_a, NULL },
    { 0, 6, &Factors::gamma_g_stb1, &Factors::gamma_g_dst1 },
    { 0, 7, &Factors::gamma_g_stb2, &Factors::gamma_g_dst2 },
    { 0, 8, &Factors::gamma_g_stb3, &Factors::gamma_g_dst3 },
    { 1, 6, NULL, &Factors::gamma_q_dst1 },
    { 1, 7, NULL, &Factors::gamma_q_dst2 },
    { 1, 8, NULL, &Factors::gamma_q_dst3 },
    { 0, 9, NULL, &Factors::gamma_g_1 },
    { 0, 10, NULL, &Factors::gamma_g_2 },
    { 0, 11, NULL, &Factors::gamma_g_3 },
    { 1, 9, NULL, &Factors::gamma_q_1 },
    { 1, 10, NULL, &Factors::gamma_q_2 },
    { 1, 11, NULL, &Factors::gamma_q_3 },
};

CString Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}

// A protocol file of the session: a relative name is placed in the temporary folder, so that
// nothing of the project folder is overwritten.
CString ProtocolPath(const CString& strName)
{
    // A backslash or colon marks a path, which is kept as given. A bare name is placed in the
    // temporary folder: "TOLVEX_GammaPsi.rtf" becomes the temporary folder, a backslash and that
    // name.
    if (strName.Find('\\') >= 0 || strName.Find(':') >= 0)
        return strName;
    return GetTempDir() + "\\" + strName;
}
}

// Rebuilds lastfallTexts, indexed by action number, from the load case rows and copies each text
// into its action. With bAddMissing it adds actions that are missing, and with bWithLastfaelle it
// drops actions that no row uses.
void CLKData::SyncEinwirkungen(BOOL bAddMissing)
{
    lastfallTexts.RemoveAll();
    for (INT_PTR i = 0; i < lastfaelle.GetSize(); ++i) {
        const LK_LastfallType& lastfall = lastfaelle[i];
        // Bounding the number keeps SetSize below at no more than 10000 entries.
        if (lastfall.einw < 0 || lastfall.einw > kMaxActionNumber)
            continue;
        if (lastfall.einw >= lastfallTexts.GetSize())
            lastfallTexts.SetSize(lastfall.einw + 1);
        CString& strText = lastfallTexts[lastfall.einw];
        if (!strText.IsEmpty())
            strText += ", ";
        // For example, rows (lf 1, einw 2) and (lf 3, einw 2) give lastfallTexts[2] = "1 , 3 ".
        strText.AppendFormat("%d ", lastfall.lf);
    }

    // Every number from 1 to the highest one used is visited. So with bAddMissing a gap (2 when
    // only 1 and 3 occur) also gets an action, with an empty text.
    for (int n = 1; n < lastfallTexts.GetSize(); ++n) {
        INT_PTR i = 0;
        while (i < einwirkungen.GetSize() && einwirkungen[i].einw != n)
            ++i;
        if (i < einwirkungen.GetSize()) {
            einwirkungen[i].lastfaelle = lastfallTexts[n];
        } else if (bAddMissing) {
            LK_EinwType action = LK_EinwType();
            action.einw = n;
            action.lastfaelle = lastfallTexts[n];
            einwirkungen.Add(action);
        }
    }
    // Sets every action's text again, so an action whose number no row uses ends up with an empty
    // text.
    for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i)
        einwirkungen[i].lastfaelle = GetLastfallText(einwirkungen[i].einw);

    if (bWithLastfaelle) {
        // Walks backwards so RemoveAt does not shift actions that have not been checked yet.
        for (INT_PTR i = einwirkungen.GetSize() - 1; i >= 0; --i) {
            const int nEinw = einwirkungen[i].einw;
            bool bUsed = false;
            for (INT_PTR k = 0; k < lastfaelle.GetSize() && !bUsed; ++k)
                bUsed = lastfaelle[k].einw == nEinw;
            if (!bUsed)
                einwirkungen.RemoveAt(i);
        }
    }
}

BOOL CLKData::CreateSimplifiedEinwirkungen()
{
    // Works only in modus 1 or when no actions exist; otherwise the list is kept and FALSE is
    // returned.
    if (modus != 1 && einwirkungen.GetSize() > 0)
        return FALSE;
    for (INT_PTR i = 0; i < lastfaelle.GetSize(); ++i) {
        // The standard set has only actions 1 to 3, so a load case naming a higher action stops
        // here with a message.
        if (lastfaelle[i].einw > 3) {
            AfxMessageBox(Translate(kMsgSimplified), MB_OK);
            return FALSE;
        }
    }
    einwirkungen.RemoveAll();
    LK_EinwType action;
    // GetSimplifiedEinwirkung returns TRUE for 1 to 3, so the loop adds three actions and ends at
    // 4.
    for (int nEinw = 1; GetSimplifiedEinwirkung(nEinw, action); ++nEinw)
        einwirkungen.Add(action);
    SyncEinwirkungen();
    return TRUE;
}

BOOL CLKData::GetSimplifiedEinwirkung(int nEinw, LK_EinwType& action)
{
    // Number, list position, group, category, duration class, not split.
    static const int kStandard[3][6] = { { 1, 0, 0, 0, 0, 0 }, { 2, 1, 1, 0, 2, 0 }, { 3, 1, 1, 6, 3, 1 } };
    // For example, number 3 gives list position 1, group 1, category 6, duration 3, and not split.
    for (const auto& row : kStandard) {
        if (row[0] != nEinw)
            continue;
        action = LK_EinwType();
        action.einw = row[0];
        action.indexGruppe = row[1];
        action.indexGruppeHHHH = row[2];
        action.indexKategorie = row[3];
        action.indexKLED = row[4];
        action.einwNichtAufteilen = row[5];
        return TRUE;
    }
    return FALSE;
}

BOOL CLKData::HasEinwirkung(int nEinw) const
{
    for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
        if (einwirkungen[i].einw == nEinw)
            return TRUE;
    }
    return FALSE;
}

std::vector<std::pair<int, std::vector<int>>> CLKData::FindContradictions() const
{
    return FindContradictions(lastfaelle);
}

std::vector<std::pair<int, std::vector<int>>>
CLKData::FindContradictions(const CArray<LK_LastfallType, const LK_LastfallType&>& rows)
{
    // std::map keeps load cases sorted, so results come in ascending load case order.
    std::map<int, std::vector<int>> byLoadCase;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        if (rows[i].einw <= 0)
            continue;
        std::vector<int>& actions = byLoadCase[rows[i].lf];
        // Each action counts once per load case, so repeated identical rows are no contradiction.
        if (std::find(actions.begin(), actions.end(), rows[i].einw) == actions.end())
            actions.push_back(rows[i].einw);
    }
    // For example, rows (2, 1), (2, 2), (2, 1) and (5, 3) give one entry: load case 2 with actions
    // 1 and 2.
    std::vector<std::pair<int, std::vector<int>>> found;
    for (const auto& entry : byLoadCase) {
        if (entry.second.size() > 1)
            found.push_back(entry);
    }
    return found;
}

CString CLKData::ContradictionText(int nLf, const std::vector<int>& actions)
{
    CString strActions;
    for (size_t i = 0; i < actions.size(); ++i) {
        // For example, actions 1, 2, 4 give "1, 2", then the translated conjunction, then "4".
        // With two actions only the conjunction separates them.
        if (i > 0)
            strActions += i + 1 < actions.size() ? ", " : " " + Translate(kAnd) + " ";
        strActions.AppendFormat("%d", actions[i]);
    }
    CString strText;
    strText.Format("%s %d %s (%s)", (LPCSTR)Translate(kLoadCase), nLf,
                   (LPCSTR)Translate(actions.size() == 2 ? kTwoActions : kSeveralActions), (LPCSTR)strActions);
    return strText;
}

// Clears both flags, so WriteXml no longer marks these rows as given by the program.
void CLKData::TakeAsUsers()
{
    for (INT_PTR i = 0; i < lastfaelle.GetSize(); ++i)
        lastfaelle[i].bByProgram = FALSE;
    for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i)
        einwirkungen[i].bByProgram = FALSE;
}

void CLKData::GetFactors()
{
    // Cleared first because the loop below appends one entry per category.
    sicherheitsbeiwerte.kombinationsbeiwerte.clear();
    // Reapplies the current code, which also sets bLKActive. Since the old and new codes are
    // equal, no category is remapped.
    SetNorm(lknorm);
    TOLVEX_SetVariable(m_hContext, kVarGInfFactor, GInfFactor);

    const int nGroups = TOLVEX_GetNumOfLastGruppen(m_hContext);
    // The psi values come from the first group of type 1 or, if there is none, from the last
    // group.
    int nGroup = nGroups - 1;
    for (int i = 0; i < nGroups; ++i) {
        if (TOLVEX_GetLastGruppeType(m_hContext, i) == 1) {
            nGroup = i;
            break;
        }
    }
    // Selects that group by name, so the count and names below are its own.
    TOLVEX_SetLastGruppe(m_hContext, GetTolvexGruppe(nGroup));
    const int nCategories = TOLVEX_GetNumOfLastKat(m_hContext);
    for (int k = 0; k < nCategories; ++k) {
        double psi[3] = { 0.0, 0.0, 0.0 };
        TOLVEX_GetPsi(m_hContext, nGroup, k, psi);
        LK_SicherheitsbeiwerteType::LK_KombinatationsbeiwerteType factor;
        factor.name = TOLVEX_GetLastKat(m_hContext, k);
        factor.psi0 = psi[0];
        factor.psi1 = psi[1];
        factor.psi2 = psi[2];
        sicherheitsbeiwerte.kombinationsbeiwerte.push_back(factor);
    }

    // Each slot asks the session for one kind and proof and keeps the parts its pointers name.
    for (const GammaSlot& slot : kGammaSlots) {
        double gamma[2] = { 0.0, 0.0 };
        TOLVEX_GetGamma(m_hContext, slot.nArt, slot.nNachweis, gamma);
        if (slot.pFirst != NULL)
            sicherheitsbeiwerte.*slot.pFirst = gamma[0];
        if (slot.pSecond != NULL)
            sicherheitsbeiwerte.*slot.pSecond = gamma[1];
    }
    // These three are fixed values here rather than values from the session.
    sicherheitsbeiwerte.gamma_e0g_1 = 1.2;
    sicherheitsbeiwerte.gamma_e0g_2 = 1.1;
    sicherheitsbeiwerte.gamma_e0g_3 = 1.0;
    double unused[2] = { 0.0, 0.0 };
    TOLVEX_GetGamma(m_hContext, 1, 12, unused);
}

BOOL CLKData::Generate()
{
    if (bNoGenerate)
        return FALSE;
    // A load case of two actions is none of either: the input check names it.
    if (!FindContradictions().empty())
        return FALSE;

    CStringArray titles;            // generated load case k has title k - 1 (modes 1 and 2)
    CStringArray groups;
    // Rebuilds gruppenMap, which RefreshGroup needs.
    GetLastGruppen(groups);
    // Clears the session's load cases and actions, so only those passed below take part.
    TOLVEX_ClearLFEW(m_hContext);
    TOLVEX_SetNoGammaPsi(m_hContext, bNoGammaPsi);
    const int nGroups = TOLVEX_GetNumOfLastGruppen(m_hContext);
    int nPassed = 0;
    bool bAccidental = false;

    // Stores the session group for the action's list position, so later code and WriteXml see
    // current numbers.
    const auto RefreshGroup = [this](LK_EinwType& action) {
        // A list position outside the shown groups (the offered groups changed) keeps the group.
        if (action.indexGruppe >= 0 && action.indexGruppe < gruppenMap.GetSize())
            action.indexGruppeHHHH = gruppenMap[action.indexGruppe];
    };

    // In modus 3 the load cases go to the session as entered, and each action is defined with its
    // own group and category.
    if (modus == 3) {
        for (INT_PTR i = 0; i < lastfaelle.GetSize(); ++i) {
            if (lastfaelle[i].einw == 0)
                continue;
            TOLVEX_SetLastfall(m_hContext, lastfaelle[i].lf, lastfaelle[i].einw);
            ++nPassed;
        }
        for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
            LK_EinwType& action = einwirkungen[i];
            if (action.einw <= 0 || action.indexGruppeHHHH < 0)
                continue;
            int nGroup = action.indexGruppeHHHH;
            // Permanent actions (group 0) follow nachweisMitGammaInf; all others pass 1.
            const int bFlag = nGroup == 0 ? nachweisMitGammaInf : 1;
            // A group past the session's count falls back to 0 (for example, group 7 with five
            // groups). A category outside the selected group's list also falls back to 0.
            if (nGroups > 0 && nGroup >= nGroups)
                nGroup = 0;
            TOLVEX_SetLastGruppe(m_hContext, GetTolvexGruppe(nGroup));
            const int nCategories = TOLVEX_GetNumOfLastKat(m_hContext);
            int nCategory = action.indexKategorie;
            if (nCategories > 0 && (nCategory < 0 || nCategory >= nCategories))
                nCategory = 0;
            TOLVEX_DefEinw(m_hContext, action.einw, nGroup, nCategory, bFlag);
            // Actions of one alternative group (wind from the left or the right) never act together.
            if (action.alternativgruppe > 0 && (nGroup == 1 || nGroup == 2))
                TOLVEX_SetAlternativGruppe(m_hContext, action.einw, action.alternativgruppe);
            // Modus 3 generates no load cases, so these numbers are zero.
            action.lastfallMax = 0;
            action.lastfallMin = 0;
            RefreshGroup(action);
            if (nGroup == 3)
                bAccidental = true;
        }
    } else {
        // One generated load case for a permanent action, a maximum and a minimum one for any
        // other; the tables hold MAX_GENERATED_LASTFAELLE.
        int nNeeded = 0;
        // Counts by list position: position 0 needs one load case and any other needs two. For
        // example, one permanent and two variable actions need 5.
        for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
            if (einwirkungen[i].einw > 0 && einwirkungen[i].indexGruppeHHHH >= 0)
                nNeeded += einwirkungen[i].indexGruppe == 0 ? 1 : 2;
        }
        if (nNeeded > MAX_GENERATED_LASTFAELLE) {
            CString strText;
            strText.Format(Translate(kMsgTooManyLastfaelle), static_cast<int>(MAX_GENERATED_LASTFAELLE));
            AfxMessageBox(strText, MB_OK);
            return FALSE;
        }
        CArray<int, int> actionOfLastfall;
        for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
            LK_EinwType& action = einwirkungen[i];
            if (action.einw <= 0 || action.indexGruppeHHHH < 0)
                continue;
            // Generated load cases are numbered in order. If a permanent action comes first it
            // gets 1, and a following variable action gets 2 (max) and 3 (min).
            action.lastfallMax = static_cast<int>(titles.GetSize()) + 1;
            if (action.indexGruppe == 0) {
                titles.Add("(" + action.lastfaelle + ")");
                actionOfLastfall.Add(action.einw);
                action.lastfallMin = 0;
            } else {
                titles.Add("(max " + action.lastfaelle + ")");
                titles.Add("(min " + action.lastfaelle + ")");
                actionOfLastfall.Add(action.einw);
                actionOfLastfall.Add(action.einw);
                action.lastfallMin = action.lastfallMax + 1;
            }
            RefreshGroup(action);
        }
        // actionOfLastfall[k] is the action of generated load case k + 1.
        for (INT_PTR k = 0; k < actionOfLastfall.GetSize(); ++k) {
            TOLVEX_SetLastfall(m_hContext, static_cast<int>(k) + 1, actionOfLastfall[k]);
            ++nPassed;
        }
        for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
            const LK_EinwType& action = einwirkungen[i];
            if (action.einw <= 0)
                continue;
            // Groups 1 and 2 are both defined as session group 2, and group 3 marks an accidental
            // action. Other groups are not defined.
            switch (action.indexGruppeHHHH) {
            case 0:
                TOLVEX_DefEinw(m_hContext, static_cast<int>(i) + 1, 0, 0, nachweisMitGammaInf);
                break;
            case 1:
            case 2:
                TOLVEX_DefEinw(m_hContext, action.einw, 2, action.indexKategorie, 0);
                break;
            case 3:
                TOLVEX_DefEinw(m_hContext, action.einw, 3, action.indexKategorie, 0);
                bAccidental = true;
                break;
            default:
                break;
            }
        }
    }

    // If nothing reached the session, the method returns FALSE without a message.
    if (nPassed == 0)
        return FALSE;
    if (einwirkungen.GetSize() == 0) {
        AfxMessageBox(Translate(kMsgNoAction), MB_OK);
        return FALSE;
    }
    // Duplicate numbers are checked only after the session has been filled.
    if (!CheckEinwirkungNumbers())
        return FALSE;

    // User variables are paired by index, and surplus names or values are ignored.
    for (INT_PTR i = 0; i < varNames.GetSize() && i < varValues.GetSize(); ++i)
        TOLVEX_SetVariable(m_hContext, varNames[i], varValues[i]);
    // Applies the same lower bound to the height as WriteXml does.
    if (lknorm == 2)
        TOLVEX_SetVariable(m_hContext, kVarHoehe, std::max(schneeHoehe, 1.0));
    if (lknorm == 3 || lknorm == 4 || lknorm == 5)
        TOLVEX_SetVariable(m_hContext, kVarPsi2Kran, psi2_kran);
    TOLVEX_SetVariable(m_hContext, kVarGInfFactor, GInfFactor);

    // A code outside 0 to 5 enables no proof.
    const int* pProofs = NULL;
    int nProofs = 0;
    switch (lknorm) {
    case 0: case 4: case 5:
        pProofs = kProofsDin;
        nProofs = static_cast<int>(sizeof(kProofsDin) / sizeof(int));
        break;
    case 1:
        pProofs = kProofsDin18800;
        nProofs = static_cast<int>(sizeof(kProofsDin18800) / sizeof(int));
        break;
    case 2:
        pProofs = kProofsSia;
        nProofs = static_cast<int>(sizeof(kProofsSia) / sizeof(int));
        break;
    case 3:
        pProofs = kProofsEc;
        nProofs = static_cast<int>(sizeof(kProofsEc) / sizeof(int));
        break;
    default:
        break;
    }
    // On when switch 1 is set and an accidental action exists, or when switch 2 is set. For
    // example, switch 1 set, no accidental action and switch 2 off gives 0.
    const int bAccidentalSwitch = (bNachweis[1] && bAccidental) || bNachweis[2] ? 1 : 0;
    for (int i = 0; i < nProofs; ++i)
        TOLVEX_EnableNachweis(m_hContext, i, pProofs[i] == kAccidental ? bAccidentalSwitch : bNachweis[pProofs[i]]);

    TOLVEX_Calc(m_hContext);
    // A negative count from the session is treated as 0.
    const int nKombi = std::max(0, TOLVEX_GetNumOfKombi(m_hContext));
    results.RemoveAll();
    results.SetSize(nKombi);
    for (int j = 0; j < nKombi; ++j) {
        LK_ResultType& result = results[j];
        result.art = TOLVEX_GetKombiTypStr(m_hContext, j);
        result.regel = TOLVEX_GetKombiStr(m_hContext, j);
        // regelUser starts as the session's rule, and modes 1 and 2 rewrite it below.
        result.regelUser = result.regel;
        if (bWithFactors) {
            // Factors are read only with bWithFactors, sized to the session's factor count.
            result.factors.assign(static_cast<size_t>(std::max(0, TOLVEX_GetNumOfFaktoren(m_hContext))), 0.0);
            if (!result.factors.empty())
                TOLVEX_GetKombi(m_hContext, j, result.factors.data());
        }
        // Replaces each "(k)" term with the title of generated load case k. For example, "(2)"
        // becomes "(max ", the action's load case text, and ")".
        if (modus == 1 || modus == 2) {
            for (INT_PTR k = 0; k < titles.GetSize(); ++k) {
                CString strTerm;
                strTerm.Format("(%d)", static_cast<int>(k) + 1);
                result.regelUser.Replace(strTerm, titles[k]);
            }
        }
    }
    return TRUE;
}

void CLKData::StoreProtocols()
{
    // Needs SetNorm to have run and an owner whose document receives the files.
    if (!bLKActive || m_pOwner == NULL)
        return;
    const int hRoot = NORVIK_GetRootElement(m_pOwner->m_hDoc);
    if (hRoot == 0)
        return;
    const int hRtfFiles = CBaseData::FindOrAddChild(hRoot, kRtfFiles);

    if (bProtocolGammaPsi) {
        const CString strFile = ProtocolPath(strProtocolGammaPsi);
        // The file is stored only when the session reports success.
        if (TOLVEX_Protokoll(m_hContext, 1, 0, strFile))
            NORVIK_StoreFileInAttr(hRtfFiles, kAttrGammaPsi, strFile, 0);
        RemoveFileEntry(strFile);
    }
    if (bProtocolKombRegeln) {
        // With bEditResults the session's combinations are first replaced by the regel and art of
        // results, so the protocol shows the stored rules.
        if (bEditResults) {
            TOLVEX_SetNumOfKombi(m_hContext, static_cast<int>(results.GetSize()));
            for (INT_PTR j = 0; j < results.GetSize(); ++j) {
                TOLVEX_SetKombiStr(m_hContext, static_cast<int>(j), results[j].regel);
                TOLVEX_SetKombiTypStr(m_hContext, static_cast<int>(j), results[j].art);
            }
        }
        const CString strFile = ProtocolPath(strProtocolKombRegeln);
        if (TOLVEX_Protokoll(m_hContext, 0, 1, strFile))
            NORVIK_StoreFileInAttr(hRtfFiles, kAttrKombRegeln, strFile, 0);
        RemoveFileEntry(strFile);
    }
}
