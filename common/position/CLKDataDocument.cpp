// CLKData: the "lastUeberlagerung" element.
#include "CLKData.h"

#include <norvik.h>
#include <tolvex.h>

#include "DocumentElements.h"

namespace
{
// Developer text, not translated.
const char* const kMsgAlternativeConversion =
    "Beim Konvertieren der Einwirkungen ist ein Fehler mit einer alternativen Einwirkung aufgetreten";
// Kind words of the load groups, stored in the document.
const char* const kWordPermanent = "ständig";
// KindWord chooses among these three words for the fallback text of an action's desc.
const char* const kWordVariable = "veränderlich";
const char* const kWordAccidental = "außergewöhnlich";

// Document names.
const char* const kElement             = "lastUeberlagerung";
// Each value is read and written under the same constant, which is what lets a written document
// read back.
const char* const kModus               = "modus";
const char* const kLkNorm              = "lknorm";
const char* const kVersion             = "version";
const char* const kNachweisMitGammaInf = "nachweisMitGammaInf";
const char* const kMitAlternativLasten = "mitAlternativLasten";
const char* const kMitAlternativGruppen = "mitAlternativGruppen";
const char* const kSchneeHoehe         = "schneeHoehe";
const char* const kPsi2Kran            = "psi2_kran";
const char* const kGInfFactor          = "GInfFactor";
const char* const kSicherheitsbeiwerte = "sicherheitsbeiwerte";
const char* const kKombinationsbeiwerte = "kombinationsbeiwerte";
const char* const kName                = "name";
const char* const kPsi0                = "psi0";
const char* const kPsi1                = "psi1";
const char* const kPsi2                = "psi2";
const char* const kLastfaelle          = "lastfaelle";
const char* const kLastfall            = "lastfall";
const char* const kLf                  = "lf";
const char* const kEinw                = "einw";
const char* const kEinwirkungen        = "einwirkungen";
const char* const kEinwirkung          = "einwirkung";
const char* const kTitle               = "title";
const char* const kIndexGruppe         = "indexGruppe";
const char* const kIndexGruppeHHHH     = "indexGruppeHHHH";
const char* const kIndexKategorie      = "indexKategorie";
const char* const kIndexKLED           = "indexKLED";
const char* const kEinwNichtAufteilen  = "einwNichtAufteilen";
const char* const kLastfallMax         = "lastfallMax";
const char* const kLastfallMin         = "lastfallMin";
const char* const kAlternativgruppe    = "alternativgruppe";
const char* const kDesc                = "desc";
const char* const kReadonly            = "readonly";
const char* const kMaxMin              = "maxmin";
const char* const kIndexLuda           = "indexLuda";
// On a row or an action the program gave, until the user sets it; written only then.
const char* const kByProgram           = "programmseitig";
const char* const kResults             = "results";
const char* const kResult              = "result";
const char* const kArt                 = "art";
const char* const kRegel               = "regel";
const char* const kRegelUser           = "regelUser";

// Variables handed to the session.
const char* const kVarHoehe = "h";

// WriteXml always stores this value. ReadXml converts groups and categories only when the stored
// version is below 1.
const int kCurrentVersion = 2;

// The 25 partial factors by attribute name.
typedef CLKData::LK_SicherheitsbeiwerteType Factors;
// Each entry pairs an attribute name with a member pointer, so ReadXml and WriteXml loop over the
// same 25 factors. A factor with no entry here is neither read nor written.
const struct
{
    const char* pszName;
    double Factors::*pValue;
} kGammas[] = {
    { "gamma_g_guenstig", &Factors::gamma_g_guenstig }, { "gamma_g_unguenstig", &Factors::gamma_g_unguenstig },
    { "gamma_q_guenstig", &Factors::gamma_q_guenstig }, { "gamma_q_unguenstig", &Factors::gamma_q_unguenstig },
    { "gamma_g_sup", &Factors::gamma_g_sup },           { "gamma_g_inf", &Factors::gamma_g_inf },
    { "gamma_a", &Factors::gamma_a },                   { "gamma_g_stb1", &Factors::gamma_g_stb1 },
    { "gamma_g_stb2", &Factors::gamma_g_stb2 },         { "gamma_g_stb3", &Factors::gamma_g_stb3 },
    { "gamma_g_dst1", &Factors::gamma_g_dst1 },         { "gamma_g_dst2", &Factors::gamma_g_dst2 },
    { "gamma_g_dst3", &Factors::gamma_g_dst3 },         { "gamma_q_dst1", &Factors::gamma_q_dst1 },
    { "gamma_q_dst2", &Factors::gamma_q_dst2 },         { "gamma_q_dst3", &Factors::gamma_q_dst3 },
    { "gamma_g_1", &Factors::gamma_g_1 },               { "gamma_g_2", &Factors::gamma_g_2 },
    { "gamma_g_3", &Factors::gamma_g_3 },               { "gamma_q_1", &Factors::gamma_q_1 },
    { "gamma_q_2", &Factors::gamma_q_2 },               { "gamma_q_3", &Factors::gamma_q_3 },
    { "gamma_e0g_1", &Factors::gamma_e0g_1 },           { "gamma_e0g_2", &Factors::gamma_e0g_2 },
    { "gamma_e0g_3", &Factors::gamma_e0g_3 },
};

// Reads one action element; the value-initialization zeroes every field that is not read below.
CLKData::LK_EinwType ReadAction(int h)
{
    CLKData::LK_EinwType action = CLKData::LK_EinwType();
    action.einw = NORVIK_GetInt(h, kEinw);
    action.title = NORVIK_GetString(h, kTitle);
    action.lastfaelle = NORVIK_GetString(h, kLastfaelle);
    action.indexGruppe = NORVIK_GetInt(h, kIndexGruppe);
    action.indexGruppeHHHH = NORVIK_GetInt(h, kIndexGruppeHHHH);
    action.indexKategorie = NORVIK_GetInt(h, kIndexKategorie);
    action.indexKLED = NORVIK_GetInt(h, kIndexKLED);
    action.einwNichtAufteilen = NORVIK_GetInt(h, kEinwNichtAufteilen) != 0;
    action.lastfallMax = NORVIK_GetInt(h, kLastfallMax);
    action.lastfallMin = NORVIK_GetInt(h, kLastfallMin);
    action.alternativgruppe = NORVIK_GetInt(h, kAlternativgruppe);
    action.desc = NORVIK_GetString(h, kDesc);
    action.readonly = NORVIK_GetInt(h, kReadonly) != 0;
    action.maxmin = NORVIK_GetInt(h, kMaxMin);
    action.indexLuda = NORVIK_GetInt(h, kIndexLuda);
    // Uses the read with a default because WriteXml leaves the attribute out when the flag is off.
    action.bByProgram = NORVIK_GetIntWithDefault(h, kByProgram, 0, 0) != 0;
    return action;
}

// Load groups of documents before version 1 to today's group numbers.
int ConvertOldGroup(int g)
{
    // Examples: old 13 gives 3, 14 gives 4, 8 gives 2, 3 gives 1, 0 or less gives 0, and 15 or
    // more stays as it is.
    if (g == 13)
        return 3;
    if (g == 14)
        return 4;
    if (g >= 6 && g <= 12)
        return 2;
    if (g >= 1 && g <= 5)
        return 1;
    return g < 1 ? 0 : g;
}

// Categories of documents before version 1 (codes other than DIN 18800).
int ConvertOldCategory(int c)
{
    // Index 0 is only a placeholder, since only 1 to 9 are mapped; for example, 4 becomes 6 and 1
    // becomes 0.
    static const int kMap[] = { 0, 0, 1, 2, 6, 7, 8, 9, 10, 11 };
    return c >= 1 && c <= 9 ? kMap[c] : c;
}

const char* KindWord(int nGroup)
{
    // Any other group gives NULL, and WriteXml then writes only the number as desc.
    switch (nGroup) {
    case 0: case 4: return kWordPermanent;
    case 1: case 2: return kWordVariable;
    case 3:         return kWordAccidental;
    default:        return NULL;
    }
}
}

// Without the element only lknorm changes (to 1); every other member keeps its value. bLKActive is
// not set here.
void CLKData::ReadXml(int hInput)
{
    lknorm = 1;
    const int hElement = NORVIK_FindFirstChild(hInput, kElement);
    if (hElement == 0)
        return;
    modus = NORVIK_GetInt(hElement, kModus);
    lknorm = NORVIK_GetInt(hElement, kLkNorm);
    version = NORVIK_GetInt(hElement, kVersion);
    // nachweisMitGammaInf defaults to 1 when the attribute is missing; the two alternative flags
    // default to their current values.
    nachweisMitGammaInf = NORVIK_GetIntWithDefault(hElement, kNachweisMitGammaInf, 1, 0) != 0;
    mitAlternativLasten = NORVIK_GetIntWithDefault(hElement, kMitAlternativLasten, mitAlternativLasten, 0) != 0;
    mitAlternativGruppen = NORVIK_GetIntWithDefault(hElement, kMitAlternativGruppen, mitAlternativGruppen, 0) != 0;
    schneeHoehe = NORVIK_GetDouble(hElement, kSchneeHoehe);
    psi2_kran = 0.77;
    GInfFactor = NORVIK_GetDoubleWithDefault(hElement, kGInfFactor, 1.0, 0);

    // Factors are replaced only when the element exists; otherwise the current ones stay.
    const int hFactors = NORVIK_FindFirstChild(hElement, kSicherheitsbeiwerte);
    if (hFactors != 0) {
        // Cleared first so the list holds only the document's entries.
        sicherheitsbeiwerte.kombinationsbeiwerte.clear();
        for (int h = NORVIK_FindFirstChild(hFactors, kKombinationsbeiwerte); h != 0;
             h = NORVIK_FindNextChild(h, kKombinationsbeiwerte)) {
            LK_SicherheitsbeiwerteType::LK_KombinatationsbeiwerteType factor;
            factor.name = NORVIK_GetString(h, kName);
            factor.psi0 = NORVIK_GetDouble(h, kPsi0);
            factor.psi1 = NORVIK_GetDouble(h, kPsi1);
            factor.psi2 = NORVIK_GetDouble(h, kPsi2);
            sicherheitsbeiwerte.kombinationsbeiwerte.push_back(factor);
        }
        // Writes each factor by name through the member pointers of kGammas.
        for (const auto& gamma : kGammas)
            sicherheitsbeiwerte.*gamma.pValue = NORVIK_GetDouble(hFactors, gamma.pszName);
    }

    // Rows are kept in document order, including several rows for one load case, which
    // FindContradictions reports later.
    lastfaelle.RemoveAll();
    const int hLastfaelle = NORVIK_FindFirstChild(hElement, kLastfaelle);
    for (int h = NORVIK_FindFirstChild(hLastfaelle, kLastfall); h != 0; h = NORVIK_FindNextChild(h, kLastfall)) {
        // The aggregate order (lf, einw, bByProgram) must follow the field order of
        // LK_LastfallType.
        LK_LastfallType lastfall = { NORVIK_GetInt(h, kLf), NORVIK_GetInt(h, kEinw),
                                     NORVIK_GetIntWithDefault(h, kByProgram, 0, 0) != 0 };
        lastfaelle.Add(lastfall);
    }

    einwirkungen.RemoveAll();
    const int hActions = NORVIK_FindFirstChild(hElement, kEinwirkungen);
    for (int h = NORVIK_FindFirstChild(hActions, kEinwirkung); h != 0; h = NORVIK_FindNextChild(h, kEinwirkung)) {
        LK_EinwType action = ReadAction(h);
        // The session group is indexGruppeHHHH or, when that is 0, a list position of 1 or more.
        // For example, HHHH 0 with indexGruppe 2 gives g = 2.
        int g = action.indexGruppeHHHH;
        if (g == 0 && action.indexGruppe >= 1)
            g = action.indexGruppe;
        if (version < 1) {
            // The old numbering is converted first, and the list position is then derived from the
            // converted group.
            g = ConvertOldGroup(g);
            // With alternative loads every group is listed, so the position equals the group.
            // Without them group 2 is missing and later groups move up by one: 3 becomes 2 and 4
            // becomes 3.
            if (mitAlternativLasten) {
                action.indexGruppe = g;
            } else {
                switch (g) {
                case 0: action.indexGruppe = 0; break;
                case 1: action.indexGruppe = 1; break;
                // Group 2 has no list position without alternative loads; after the message
                // indexGruppe keeps the value that was read.
                case 2: AfxMessageBox(kMsgAlternativeConversion, MB_OK); break;
                case 3: action.indexGruppe = 2; break;
                case 4: action.indexGruppe = 3; break;
                default: break;
                }
            }
            // DIN 18800 (1) keeps no category; other codes convert the old category number.
            action.indexKategorie = lknorm == 1 ? 0 : ConvertOldCategory(action.indexKategorie);
            // Together with the line above, this leaves group 4 with category 0 under any code.
            if (lknorm != 1 && g == 4)
                action.indexKategorie = 0;
        }
        // Permanent actions lose their category, duration, split flag and alternative group,
        // whatever the document held.
        if (g == 0) {
            action.indexKategorie = 0;
            action.indexKLED = 0;
            action.einwNichtAufteilen = FALSE;
            action.alternativgruppe = 0;
        }
        // Stores the resolved group, so later code reads indexGruppeHHHH without needing this
        // fallback.
        action.indexGruppeHHHH = g;
        einwirkungen.Add(action);
    }
    // When no actions were read, the three simplified actions are created;
    // CreateSimplifiedEinwirkungen refuses if a load case names an action above 3.
    if (einwirkungen.GetSize() == 0)
        CreateSimplifiedEinwirkungen();

    // WriteXml stores no result factors, so results read here carry none.
    results.RemoveAll();
    const int hResults = NORVIK_FindFirstChild(hElement, kResults);
    for (int h = NORVIK_FindFirstChild(hResults, kResult); h != 0; h = NORVIK_FindNextChild(h, kResult)) {
        LK_ResultType result;
        result.art = NORVIK_GetString(h, kArt);
        result.regel = NORVIK_GetString(h, kRegel);
        result.regelUser = NORVIK_GetString(h, kRegelUser);
        result.desc = NORVIK_GetString(h, kDesc);
        results.Add(result);
    }
}

// Reads the actions exactly as stored, without ReadXml's version conversion, group fallback and
// permanent cleanup. hElement is the lastUeberlagerung element itself, not its parent.
void CLKData::ReadEinwirkungen(int hElement)
{
    einwirkungen.RemoveAll();
    const int hActions = NORVIK_FindFirstChild(hElement, kEinwirkungen);
    for (int h = NORVIK_FindFirstChild(hActions, kEinwirkung); h != 0; h = NORVIK_FindNextChild(h, kEinwirkung))
        einwirkungen.Add(ReadAction(h));
}

void CLKData::WriteXml(int hInput)
{
    // Writes nothing for a zero handle, or before SetNorm has marked the data active.
    if (hInput == 0 || !bLKActive)
        return;
    const int hElement = ResetChildElement(hInput, kElement);
    NORVIK_SetInt(hElement, kModus, modus);
    NORVIK_SetInt(hElement, kLkNorm, lknorm);
    // Writes the current version whatever was read, so the next ReadXml skips the old conversion.
    NORVIK_SetInt(hElement, kVersion, kCurrentVersion);
    NORVIK_SetInt(hElement, kNachweisMitGammaInf, nachweisMitGammaInf ? 1 : 0);
    NORVIK_SetInt(hElement, kMitAlternativLasten, mitAlternativLasten ? 1 : 0);
    NORVIK_SetInt(hElement, kMitAlternativGruppen, mitAlternativGruppen ? 1 : 0);
    NORVIK_SetDouble(hElement, kSchneeHoehe, schneeHoehe);
    NORVIK_SetDouble(hElement, kPsi2Kran, psi2_kran);
    NORVIK_SetDouble(hElement, kGInfFactor, GInfFactor);

    // For SIA the height reaches the session at no less than 1.0: 0.5 becomes 1.0, and 2.3 stays
    // 2.3.
    if (lknorm == 2)
        TOLVEX_SetVariable(m_hContext, kVarHoehe, schneeHoehe > 1.0 ? schneeHoehe : 1.0);
    // The EC codes 3, 4 and 5 pass psi2_kran under the attribute name, which is also the session
    // variable name.
    if (lknorm == 3 || lknorm == 4 || lknorm == 5)
        TOLVEX_SetVariable(m_hContext, kPsi2Kran, psi2_kran);

    // Refreshes titles from the current groups and categories. GetEinwirkungTexts returns one text
    // per action in order, so index i matches.
    CStringArray titles;
    GetEinwirkungTexts(titles);
    for (INT_PTR i = 0; i < einwirkungen.GetSize() && i < titles.GetSize(); ++i)
        einwirkungen[i].title = titles[i];

    // GetFactors reloads every factor from the session for the current code, so the factors
    // written here come from the session, not from what ReadXml read.
    GetFactors();
    const int hFactors = NORVIK_AddChildElement(hElement, kSicherheitsbeiwerte);
    for (const auto& factor : sicherheitsbeiwerte.kombinationsbeiwerte) {
        const int h = NORVIK_AddChildElement(hFactors, kKombinationsbeiwerte);
        NORVIK_SetString(h, kName, factor.name);
        NORVIK_SetDouble(h, kPsi0, factor.psi0);
        NORVIK_SetDouble(h, kPsi1, factor.psi1);
        NORVIK_SetDouble(h, kPsi2, factor.psi2);
    }
    for (const auto& gamma : kGammas)
        NORVIK_SetDouble(hFactors, gamma.pszName, sicherheitsbeiwerte.*gamma.pValue);

    // Descriptions: the category's name, or the kind of the group.
    CStringArray groups;
    // Rebuilt so that list positions match the groups shown while desc is built.
    GetLastGruppen(groups);
    for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
        LK_EinwType& action = einwirkungen[i];
        CString strName;
        // desc uses the untranslated category name. Otherwise it uses the group's kind word, and
        // failing that only the number. For example, action 2 in group 1 with no category name
        // gives "2: " followed by the variable kind word.
        if (action.indexKategorie >= 0 && modus != 1 && action.indexGruppe >= 0 &&
            action.indexGruppe < groups.GetSize()) {
            CStringArray categories;
            GetLastKategorien(groups[action.indexGruppe], categories);
            if (action.indexKategorie < categories.GetSize())
                strName = categories[action.indexKategorie];
        }
        if (strName.IsEmpty() && KindWord(action.indexGruppeHHHH) != NULL)
            strName = KindWord(action.indexGruppeHHHH);
        if (strName.IsEmpty())
            action.desc.Format("%d", action.einw);
        else
            action.desc.Format("%d: %s", action.einw, (LPCSTR)strName);
    }

    // Every row of a load case and an action, in its order: two rows of one load case with
    // different actions stay for the input check to name.
    const auto written = [this](INT_PTR i) { return lastfaelle[i].lf > 0 && lastfaelle[i].einw > 0; };
    // The element is created only when at least one row qualifies; rows with lf or einw of 0 or
    // less are dropped.
    bool bAnyLastfall = false;
    for (INT_PTR i = 0; i < lastfaelle.GetSize(); ++i)
        bAnyLastfall = bAnyLastfall || written(i);
    if (bAnyLastfall) {
        const int hLastfaelle = NORVIK_AddChildElement(hElement, kLastfaelle);
        for (INT_PTR i = 0; i < lastfaelle.GetSize(); ++i) {
            if (!written(i))
                continue;
            const int h = NORVIK_AddChildElement(hLastfaelle, kLastfall);
            NORVIK_SetInt(h, kLf, lastfaelle[i].lf);
            NORVIK_SetInt(h, kEinw, lastfaelle[i].einw);
            // Written only when set, because ReadXml reads a missing attribute as 0.
            if (lastfaelle[i].bByProgram)
                NORVIK_SetInt(h, kByProgram, 1);
        }
    }

    // Actions with einw 0 or less are empty rows and are not written.
    bool bAnyAction = false;
    for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i)
        bAnyAction = bAnyAction || einwirkungen[i].einw > 0;
    if (bAnyAction) {
        const int hActions = NORVIK_AddChildElement(hElement, kEinwirkungen);
        for (INT_PTR i = 0; i < einwirkungen.GetSize(); ++i) {
            LK_EinwType& action = einwirkungen[i];
            if (action.einw <= 0)
                continue;
            // A negative alternative group becomes 0 in the object as well as in the document.
            if (action.alternativgruppe < 0)
                action.alternativgruppe = 0;
            const int h = NORVIK_AddChildElement(hActions, kEinwirkung);
            NORVIK_SetInt(h, kEinw, action.einw);
            NORVIK_SetString(h, kTitle, action.title);
            NORVIK_SetString(h, kLastfaelle, action.lastfaelle);
            NORVIK_SetInt(h, kIndexGruppe, action.indexGruppe);
            NORVIK_SetInt(h, kIndexGruppeHHHH, action.indexGruppeHHHH);
            NORVIK_SetInt(h, kIndexKategorie, action.indexKategorie);
            NORVIK_SetInt(h, kIndexKLED, action.indexKLED);
            NORVIK_SetInt(h, kEinwNichtAufteilen, action.einwNichtAufteilen ? 1 : 0);
            NORVIK_SetInt(h, kLastfallMax, action.lastfallMax);
            NORVIK_SetInt(h, kLastfallMin, action.lastfallMin);
            NORVIK_SetInt(h, kAlternativgruppe, action.alternativgruppe);
            NORVIK_SetString(h, kDesc, action.desc);
            NORVIK_SetInt(h, kReadonly, action.readonly ? 1 : 0);
            NORVIK_SetInt(h, kMaxMin, action.maxmin);
            NORVIK_SetInt(h, kIndexLuda, action.indexLuda);
            if (action.bByProgram)
                NORVIK_SetInt(h, kByProgram, 1);
        }
    }

    // The results element is written only when combinations exist, and an empty desc is left out.
    if (results.GetSize() > 0) {
        const int hResults = NORVIK_AddChildElement(hElement, kResults);
        for (INT_PTR i = 0; i < results.GetSize(); ++i) {
            const int h = NORVIK_AddChildElement(hResults, kResult);
            NORVIK_SetString(h, kArt, results[i].art);
            NORVIK_SetString(h, kRegel, results[i].regel);
            NORVIK_SetString(h, kRegelUser, results[i].regelUser);
            if (!results[i].desc.IsEmpty())
                NORVIK_SetString(h, kDesc, results[i].desc);
        }
    }
}
