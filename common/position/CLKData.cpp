/*
 * Keeps the load-combination settings of one position and connects them to a TOLVEX session that
 * the constructor opens and the destructor closes. The settings are the code, the modus, the
 * actions in einwirkungen, the load case rows, the proof switches, the factors and the results.
 * Actions point to load groups and categories by list position. GetLastGruppen fills gruppenMap,
 * which turns those positions back into session group numbers, so it has to run before
 * GruppeToListIndex or ListIndexToGruppe can return anything. SetNorm and ChangeNorm hand the code
 * to the session and remap action categories when switching between the DIN family and EC.
 */
#include "CLKData.h"

#include <tervan.h>
#include <tolvex.h>

namespace
{
// Texts, translation section "LKDlg".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "LKDlg";
// SetModus shows this text, translated, for any value outside 1 to 3, but it still stores the
// value.
const char* const kMsgBadModus = "CLKData::SetModus unzulässiger Modus vorgegeben";
// Format text: %d receives the first repeated action number that CheckEinwirkungNumbers finds.
const char* const kMsgDuplicate = "Einwirkung %d ist mehrfach definiert worden";
// GetKLEDTexts copies these five texts in this order. GetDefaultKLED returns values from 0 to 4,
// which match these positions.
const char* const kKLEDTexts[] = { "ständig", "lang", "mittel", "kurz", "sehr kurz" };

// The codes as the session knows them, by lknorm.
const char* const kNormNames[] = { "DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD", "EC_NAF" };
// Must equal the number of entries in kNormNames, because NormName and SetNorm check against it
// before indexing.
const int kNumNorms = 6;
// Each value is the index of its name in kNormNames; for example, NORM_EC (3) selects "EC". lknorm
// holds these values.
enum { NORM_DIN1055 = 0, NORM_DIN18800 = 1, NORM_SIA = 2, NORM_EC = 3, NORM_EC_NAD = 4, NORM_EC_NAF = 5 };

// Categories of the variable actions: the DIN list (12) to the EC list (17) and back.
const int kKategorieToEC[] = { 1, 3, 4, 5, 6, 7, 8, 11, 10, 12, 15, 16 };
// Indexed by EC category, with 17 entries. Several EC categories share one DIN category (9 and 10
// both give 8), so going from EC to DIN and back need not return the start value. DIN 7, however,
// goes to 11 and back to 7.
const int kKategorieFromEC[] = { 0, 0, 1, 1, 2, 3, 4, 5, 6, 8, 8, 7, 9, 11, 11, 10, 11 };

// These are relative names, so ProtocolPath places them in the temporary folder.
const char* const kDefaultProtocolGammaPsi = "TOLVEX_GammaPsi.rtf";
const char* const kDefaultProtocolKombRegeln = "TOLVEX_KombRegeln.rtf";

// Proof switches on by default: 0 to 6 except 2.
const BYTE kDefaultNachweis[CLKData::NUM_NACHWEISE] = { 1, 1, 0, 1, 1, 1, 1 };

// Codes 0, 4 and 5 count as the DIN family for SetNorm's remapping. DIN 18800 (1) and SIA (2) do
// not, so switching from either of them to EC leaves categories unchanged.
bool IsDinFamily(int nCode)
{
    return nCode == NORM_DIN1055 || nCode == NORM_EC_NAD || nCode == NORM_EC_NAF;
}

// Looks the text up under this program's translation file and the section "LKDlg", and returns the
// result as a CString.
CString Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}
}

// Gives callers outside this file access to the file-local Translate.
CString CLKData::TranslateText(const char* pszText)
{
    return Translate(pszText);
}

// Starts on DIN 18800 in modus 3 with bLKActive at 0, so WriteXml writes nothing until SetNorm has
// run.
CLKData::CLKData()
    : m_pOwner(NULL), lknorm(NORM_DIN18800), modus(3), version(0), bLKActive(0), bWithLastfaelle(1),
      bShowKLED(1), bShowNichtAufteilen(0), bShowKategorie(1), mitAlternativLasten(0), mitAlternativGruppen(0),
      nAlternativgruppen(9), bAllowGroupKind5(0), bAllowGroupKind6(0), bNoGenerate(0), bShowViewRules(1),
      bEditResults(0), bProtocolGammaPsi(1), bProtocolKombRegeln(1), bShowGammaInfOption(0),
      nachweisMitGammaInf(1), bNoGammaPsi(0), bWithFactors(0), strProtocolGammaPsi(kDefaultProtocolGammaPsi),
      strProtocolKombRegeln(kDefaultProtocolKombRegeln), schneeHoehe(0.0), psi2_kran(0.77), GInfFactor(1.0),
      sicherheitsbeiwerte(), m_hContext(0)
{
    // kDefaultNachweis gives seven values and the language fills the rest of the array with zeros,
    // so all later switches start off.
    for (int i = 0; i < NUM_NACHWEISE; ++i)
        bNachweis[i] = kDefaultNachweis[i];
    // This object owns the session and the destructor closes it. Every TOLVEX call in the class
    // goes through m_hContext.
    m_hContext = TOLVEX_StartSession();
}

CLKData::~CLKData()
{
    TOLVEX_CloseSession(m_hContext);
}

// Copies settings, lists and results. It does not copy m_hContext, bLKActive, GInfFactor,
// bNoGammaPsi, bWithFactors, gruppenMap, lastfallTexts, varNames or varValues, so the target keeps
// its own session and its own values of these.
CLKData& CLKData::operator=(const CLKData& other)
{
    if (this == &other)
        return *this;
    m_pOwner = other.m_pOwner;
    lknorm = other.lknorm;
    modus = other.modus;
    version = other.version;
    bWithLastfaelle = other.bWithLastfaelle;
    bShowKLED = other.bShowKLED;
    bShowNichtAufteilen = other.bShowNichtAufteilen;
    bShowKategorie = other.bShowKategorie;
    mitAlternativLasten = other.mitAlternativLasten;
    mitAlternativGruppen = other.mitAlternativGruppen;
    nAlternativgruppen = other.nAlternativgruppen;
    bAllowGroupKind5 = other.bAllowGroupKind5;
    bAllowGroupKind6 = other.bAllowGroupKind6;
    bNoGenerate = other.bNoGenerate;
    bShowViewRules = other.bShowViewRules;
    bEditResults = other.bEditResults;
    bProtocolGammaPsi = other.bProtocolGammaPsi;
    bProtocolKombRegeln = other.bProtocolKombRegeln;
    bShowGammaInfOption = other.bShowGammaInfOption;
    nachweisMitGammaInf = other.nachweisMitGammaInf;
    for (int i = 0; i < NUM_NACHWEISE; ++i) {
        // Copies only switches 0 to 6 and 14 onward; switches 7 to 13 keep the target's values.
        if (i <= 6 || i >= 14)
            bNachweis[i] = other.bNachweis[i];
    }
    sicherheitsbeiwerte = other.sicherheitsbeiwerte;
    strProtocolGammaPsi = other.strProtocolGammaPsi;
    strProtocolKombRegeln = other.strProtocolKombRegeln;
    schneeHoehe = other.schneeHoehe;
    psi2_kran = other.psi2_kran;
    // CArray::Copy replaces the target's elements with copies of the source's elements.
    lastfaelle.Copy(other.lastfaelle);
    einwirkungen.Copy(other.einwirkungen);
    results.Copy(other.results);
    return *this;
}

// Returns NULL for a code outside 0 to 5.
const char* CLKData::NormName(int nCode)
{
    return nCode >= 0 && nCode < kNumNorms ? kNormNames[nCode] : NULL;
}

int CLKData::MapKategorieToEC(int nKategorie)
{
    // Values outside the 12-entry table are returned unchanged; for example, 12 stays 12, while 0
    // becomes 1.
    return nKategorie >= 0 && nKategorie < static_cast<int>(sizeof(kKategorieToEC) / sizeof(int))
               ? kKategorieToEC[nKategorie]
               : nKategorie;
}

int CLKData::MapKategorieFromEC(int nKategorie)
{
    // Values outside the 17-entry table are returned unchanged; within it, 16 gives 11.
    return nKategorie >= 0 && nKategorie < static_cast<int>(sizeof(kKategorieFromEC) / sizeof(int))
               ? kKategorieFromEC[nKategorie]
               : nKategorie;
}

// Stores the code first. It then remaps indexKategorie of actions at list positions 1 and 2, but
// only on a switch from the DIN family to EC or back. For example, switching from 0 to 3 turns
// category 7 into 11.
void CLKData::SetNorm(int nCode)
{
    const int nOld = lknorm;
    lknorm = nCode;
    const bool bToEC = IsDinFamily(nOld) && nCode == NORM_EC;
    const bool bFromEC = nOld == NORM_EC && IsDinFamily(nCode);
    if (bToEC || bFromEC) {
        for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
            LK_EinwType& action = einwirkungen[i];
            if (action.indexGruppe != 1 && action.indexGruppe != 2)
                continue;
            // The range checks match the table sizes (12 DIN and 17 EC categories); other values
            // stay as they are.
            if (bToEC && action.indexKategorie >= 0 && action.indexKategorie <= 11)
                action.indexKategorie = MapKategorieToEC(action.indexKategorie);
            else if (bFromEC && action.indexKategorie >= 0 && action.indexKategorie <= 16)
                action.indexKategorie = MapKategorieFromEC(action.indexKategorie);
        }
    }
    // Marks the data active, which both WriteXml and StoreProtocols require.
    bLKActive = 1;
    // An out-of-range code is still stored in lknorm but is never passed to the session.
    if (nCode >= 0 && nCode < kNumNorms)
        TOLVEX_SetNorm(m_hContext, kNormNames[nCode]);
}

void CLKData::ChangeNorm(int nCode)
{
    // With the same code nothing happens, and results are kept.
    if (nCode == lknorm)
        return;
    SetNorm(nCode);
    // Runs after SetNorm, so GetDefaultKLED sees the new code and the already remapped categories.
    if (nCode == NORM_EC || nCode == NORM_EC_NAD) {
        for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i)
            einwirkungen[i].indexKLED = GetDefaultKLED(einwirkungen[i].indexGruppeHHHH, einwirkungen[i].indexKategorie);
    }
    // Drops the combinations of the previous code; Generate fills results again.
    results.RemoveAll();
}

void CLKData::SetModus(int nModus)
{
    // A value outside 1 to 3 only triggers a message; the assignment below happens anyway.
    if (nModus < 1 || nModus > 3)
        AfxMessageBox(Translate(kMsgBadModus), MB_OK);
    modus = nModus;
}

void CLKData::GetLastGruppen(CStringArray& names)
{
    // names and gruppenMap are rebuilt together, so names[k] is session group gruppenMap[k].
    // GruppeToListIndex, ListIndexToGruppe and Generate's group refresh all depend on this.
    names.RemoveAll();
    gruppenMap.RemoveAll();
    const int nGroups = TOLVEX_GetNumOfLastGruppen(m_hContext);
    for (int i = 0; i < nGroups; ++i) {
        const int nKind = TOLVEX_GetLastGruppeType(m_hContext, i);
        // Hidden groups are kind 2 without mitAlternativLasten, kinds 5 and 6 unless allowed, and
        // kinds 2 to 4 in modus 1. For example, kinds 0, 1, 2, 3 in modus 3 with alternatives off
        // give gruppenMap {0, 1, 3}.
        if ((nKind == 2 && !mitAlternativLasten) || (nKind == 5 && !bAllowGroupKind5) ||
            (nKind == 6 && !bAllowGroupKind6) || (modus == 1 && (nKind == 2 || nKind == 3 || nKind == 4)))
            continue;
        const CString strName(TOLVEX_GetLastGruppe(m_hContext, i));
        // Groups without a name are skipped too, so no list position points at an empty name.
        if (strName.IsEmpty())
            continue;
        names.Add(strName);
        gruppenMap.Add(i);
    }
}

int CLKData::GruppeToListIndex(int nGruppe) const
{
    // Searches gruppenMap linearly and returns -1 for a negative group or a group not currently
    // shown.
    if (nGruppe < 0)
        return -1;
    for (INT_PTR i = 0; i < gruppenMap.GetSize(); ++i) {
        if (gruppenMap[i] == nGruppe)
            return static_cast<int>(i);
    }
    return -1;
}

int CLKData::ListIndexToGruppe(int nIndex) const
{
    // Returns -1 for a position outside the current list.
    return nIndex >= 0 && nIndex < gruppenMap.GetSize() ? gruppenMap[nIndex] : -1;
}

void CLKData::GetLastKategorien(const CString& strGruppe, CStringArray& names)
{
    names.RemoveAll();
    // Selects the group in the session by name, and it stays selected after the call. The count
    // and the names below refer to this group.
    TOLVEX_SetLastGruppe(m_hContext, strGruppe);
    const int nCount = TOLVEX_GetNumOfLastKat(m_hContext);
    for (int i = 0; i < nCount; ++i)
        names.Add(TOLVEX_GetLastKat(m_hContext, i));
}

void CLKData::GetKLEDTexts(CStringArray& texts)
{
    texts.RemoveAll();
    for (const char* pszText : kKLEDTexts)
        texts.Add(pszText);
}

void CLKData::GetEinwirkungTexts(CStringArray& texts)
{
    texts.RemoveAll();
    CStringArray groups;
    // Also refreshes gruppenMap as a side effect.
    GetLastGruppen(groups);
    for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
        const LK_EinwType& action = einwirkungen[i];
        CString strGroup;
        CStringArray categories;
        // If indexGruppe is outside the list, both the group text and the category list stay
        // empty.
        if (action.indexGruppe >= 0 && action.indexGruppe < groups.GetSize()) {
            strGroup = groups[action.indexGruppe];
            GetLastKategorien(strGroup, categories);
        }
        CString strText;
        // The category is left out for category 0, for one past the list, and in modus 1. For
        // example, action 4 with category 2 in modus 3 gives "4: <group>, <category>", both
        // translated.
        if (action.indexKategorie <= 0 || action.indexKategorie >= categories.GetSize() || modus == 1)
            strText.Format("%d: %s", action.einw, (LPCSTR)Translate(strGroup));
        else
            strText.Format("%d: %s, %s", action.einw, (LPCSTR)Translate(strGroup),
                           (LPCSTR)Translate(categories[action.indexKategorie]));
        texts.Add(strText);
    }
}

CString CLKData::GetLastfallText(int nEinw) const
{
    // lastfallTexts is indexed by action number and filled by SyncEinwirkungen. Number 0 and
    // numbers past its end give an empty text.
    return nEinw >= 1 && nEinw < lastfallTexts.GetSize() ? lastfallTexts[nEinw] : CString();
}

CLKData::LK_EinwType CLKData::FindEinwirkung(int nEinw) const
{
    // Returns a copy of the first action with this number, or a value-initialized action if none
    // has it.
    for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
        if (einwirkungen[i].einw == nEinw)
            return einwirkungen[i];
    }
    return LK_EinwType();
}

int CLKData::GetDefaultKLED(int nGruppe, int nKategorie)
{
    // The category count comes from the group the session currently has selected, not from
    // nGruppe. DIN 18800 always gives 0.
    if (lknorm == NORM_DIN18800 || TOLVEX_GetNumOfLastKat(m_hContext) < nKategorie)
        return 0;
    if (nGruppe == 0 || nGruppe == 4)
        return 0;
    // Group 3 always gets the last of the five duration texts (4).
    if (nGruppe == 3)
        return 4;
    if (lknorm == NORM_DIN1055 || lknorm == NORM_SIA || lknorm == NORM_EC_NAD || lknorm == NORM_EC_NAF) {
        // For example, with code 0 and group 1, category 3 gives 3, category 2 gives 1 and
        // category 4 gives 2.
        switch (nKategorie) {
        case 2:
            return 1;
        case 3: case 5: case 6: case 7:
            return 3;
        default:
            return 2;
        }
    }
    // Under EC, categories 8 and 11 give 3 and any other category gives 2.
    if (lknorm == NORM_EC)
        return nKategorie == 8 || nKategorie == 11 ? 3 : 2;
    return 2;
}

BOOL CLKData::GetDefaultNichtAufteilen(int nKategorie)
{
    if (lknorm == NORM_DIN18800 || TOLVEX_GetNumOfLastKat(m_hContext) < nKategorie)
        return FALSE;
    // Category 6 is the unsplit one for DIN 1055, SIA and EC_NAD. EC_NAF falls through to FALSE.
    if (lknorm == NORM_DIN1055 || lknorm == NORM_SIA || lknorm == NORM_EC_NAD)
        return nKategorie == 6;
    if (lknorm == NORM_EC)
        return nKategorie == 8;
    return FALSE;
}

BOOL CLKData::HasAussergewoehnlicheEinwirkung() const
{
    for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
        // Checks session group 3, which the document code writes with the accidental kind word.
        // Rows with einw 0 or less are ignored.
        if (einwirkungen[i].einw > 0 && einwirkungen[i].indexGruppeHHHH == 3)
            return TRUE;
    }
    return FALSE;
}

BOOL CLKData::HasAlternativeEinwirkung() const
{
    for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
        // Checks session group 2, with the same row filter.
        if (einwirkungen[i].einw > 0 && einwirkungen[i].indexGruppeHHHH == 2)
            return TRUE;
    }
    return FALSE;
}

BOOL CLKData::HasListGroup4Einwirkung() const
{
    for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
        // Tests the list position indexGruppe, not the session group.
        if (einwirkungen[i].einw > 0 && einwirkungen[i].indexGruppe == 4)
            return TRUE;
    }
    return FALSE;
}

BOOL CLKData::CheckEinwirkungNumbers()
{
    // Compares each pair once. Numbers 0 or below are skipped, so several empty rows pass; only
    // the first repeat found is reported.
    for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
        const int nEinw = einwirkungen[i].einw;
        if (nEinw <= 0)
            continue;
        for (INT_PTR j = i + 1; j < einwirkungen.GetSize(); ++j) {
            if (einwirkungen[j].einw == nEinw) {
                CString strText;
                strText.Format(Translate(kMsgDuplicate), nEinw);
                AfxMessageBox(strText, MB_OK);
                return FALSE;
            }
        }
    }
    return TRUE;
}

CString CLKData::GetTolvexGruppe(int nGruppe)
{
    // nGruppe is a session group number, not a list position.
    return CString(TOLVEX_GetLastGruppe(m_hContext, nGruppe));
}
