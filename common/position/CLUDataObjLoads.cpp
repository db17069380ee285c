// CLUDataObj: the load kind and direction of a support reaction, the target's actions mapped
// from the source's, and the target's loads.
#include "CLUDataObj.h"

#include <math.h>

#include <algorithm>

#include "CBaseData.h"

namespace
{
// Texts, translation section "LUDlg".
const char* const kActionTitle = "%d: %s%s";
// Put in front of the category only in the titles of created target actions of kind 3 (see
// CreateTargetAction).
const char* const kAccidentalPrefix = "außergew. ";
// Descriptions of the loads.
const char* const kExtremal = "extremal";
// Joined with the source action's description to form a load's text. kExtremal is used instead
// when the action number is below 1.
const char* const kByAction = "infolge Einw. ";

// Values of magnitude up to this count as zero; moments are split off above the second.
const double kZero = 0.001;
const double kZeroMoment = 0.01;

// Direction codes of the table below.
enum Code { NO, X, Y, Z, NX, NY };
// One row for each pairing of source and target program codes. ApplyDirectionCase uses the first
// row whose source and target both match.
struct DirectionCase
{
    // A NULL slot is unused, and MatchesCode skips it.
    const char* sources[2];         // first four characters of the source's code
    const char* targets[2];         // and of the target's
    // The first index is the reaction's iRichtg (0..2) and the second is richtung (0..3). The last
    // index picks the force code or the moment code. NO leaves a direction as it is, and NX and NY
    // also negate the matching value set.
    Code codes[3][4][2];            // by reaction direction and direction case: force, moment
    // Translated into m_directionTexts in this order. NULL entries shorten the list to two texts.
    const char* texts[4];           // the direction cases offered
};

// Expands to four texts that name reaction A along the column's x, y, negative x and negative y
// direction, in the order of the second code index.
#define COLUMN_TEXTS(A)                                                                                   \
    {                                                                                                     \
        A " wirkt in x-Richtg der Stütze", A " wirkt in y-Richtg der Stütze",                             \
            A " wirkt in negativer x-Richtg der Stütze", A " wirkt in negativer y-Richtg der Stütze"      \
    }
// The same four directions as COLUMN_TEXTS, for the beam and always for reaction Ax.
#define BEAM_TEXTS                                                                                        \
    {                                                                                                     \
        "Ax wirkt in x-Richtg des Trägers", "Ax wirkt in y-Richtg des Trägers",                           \
            "Ax wirkt in negativer x-Richtg des Trägers", "Ax wirkt in negativer y-Richtg des Trägers"    \
    }

// Example: source "mufy" onto target "mufy" with richtung 1 and a force in direction 0 reads codes
// {NY, NY}. The force becomes direction 1 and is negated, and the moment also moves to axis 1 and
// is negated, because force and moment now share that axis.
const DirectionCase kDirectionCases[] = {
    { { "kepz", NULL }, { "gaxo", "loju" },
      { { { X, NO }, { Y, NO }, { NX, NO }, { NY, NO } },
        { { NO, NO }, { NO, NO }, { NO, NO }, { NO, NO } },
        { { Z, NO }, { Z, NO }, { Z, NO }, { Z, NO } } },
      COLUMN_TEXTS("Ah") },
    { { "kepz", NULL }, { "mufy", NULL },
      { { { Y, NO }, { NY, NO }, { NO, NO }, { NO, NO } },
        { { NO, NO }, { NO, NO }, { NO, NO }, { NO, NO } },
        { { Z, NO }, { Z, NO }, { Z, NO }, { Z, NO } } },
      { "Ah wirkt in y-Richtg des Trägers", "Ah wirkt in negativer y-Richtg des Trägers", NULL, NULL } },
    { { "mufy", NULL }, { "gaxo", "loju" },
      { { { X, X }, { Y, Y }, { NX, NX }, { NY, NY } },
        { { Y, Y }, { X, X }, { NY, NY }, { NX, NX } },
        { { Z, Z }, { Z, Z }, { Z, Z }, { Z, Z } } },
      COLUMN_TEXTS("Ax") },
    { { "mufy", NULL }, { "mufy", NULL },
      { { { X, X }, { NY, NY }, { NX, NX }, { Y, Y } },
        { { Y, Y }, { X, X }, { NY, NY }, { NX, NX } },
        { { Z, Z }, { Z, Z }, { Z, Z }, { Z, Z } } },
      BEAM_TEXTS },
    { { "mufy", NULL }, { "kepz", NULL },
      { { { NO, NO }, { NO, NO }, { NO, NO }, { NO, NO } },
        { { Y, NO }, { NY, NO }, { NO, NO }, { NO, NO } },
        { { Z, NO }, { Z, NO }, { Z, NO }, { Z, NO } } },
      { "Ay wirkt in hor. Richtg des Dachs", "Ay wirkt in negativer hor. Richtg des Dachs", NULL, NULL } },
    { { "gaxo", "loju" }, { "mufy", NULL },
      { { { X, Y }, { NY, X }, { NX, NY }, { Y, NX } },
        { { Y, X }, { X, NY }, { NY, NX }, { NX, Y } },
        { { Z, Z }, { Z, Z }, { Z, Z }, { Z, Z } } },
      BEAM_TEXTS },
    { { "gaxo", "loju" }, { "kepz", NULL },
      { { { Y, NO }, { Y, NO }, { NY, NO }, { NY, NO } },
        { { Y, NO }, { Y, NO }, { NY, NO }, { NY, NO } },
        { { X, NO }, { X, NO }, { X, NO }, { X, NO } } },
      { "Ax wirkt in hor. Richtg des Dachs", "Ay wirkt in hor. Richtg des Dachs",
        "Ax wirkt in negativer hor. Richtg des Dachs", "Ay wirkt in negativer hor. Richtg des Dachs" } },
    { { "gaxo", "loju" }, { "gaxo", "loju" },
      { { { X, Y }, { Y, X }, { NX, NY }, { NY, NX } },
        { { Y, X }, { NX, Y }, { NY, NX }, { NX, NY } },
        { { Z, Z }, { Z, Z }, { Z, Z }, { Z, Z } } },
      COLUMN_TEXTS("Ax") },
};

#undef COLUMN_TEXTS
#undef BEAM_TEXTS

// True when the four-character prefix equals one of the two non-null entries as a whole string.
bool MatchesCode(const CString& strCode, const char* const (&codes)[2])
{
    for (const char* pszCode : codes) {
        if (pszCode != NULL && strCode == pszCode)
            return true;
    }
    return false;
}

// Negates a maximum, minimum, permanent, max-variable and min-variable set and keeps maximum
// above minimum.
void NegateSet(CDouble& max, CDouble& min, CDouble& g, CDouble& maxG, CDouble& minG)
{
    // Every value of the set changes sign, the permanent value g included.
    for (CDouble* p : { &max, &min, &g, &maxG, &minG })
        *p = -p->GetValue();
    // Negating turns the largest value into the smallest, so each pair is swapped back. For
    // example, max 5 and min -2 become -5 and 2, then max 2 and min -5.
    if (max.GetValue() < min.GetValue())
        std::swap(max, min);
    if (maxG.GetValue() < minG.GetValue())
        std::swap(maxG, minG);
}

// Short helper so that comparisons and std::max/std::min work on plain doubles.
double Value(const CDouble& value)
{
    return value.GetValue();
}
}

// Splits each reaction with a moment above kZeroMoment into a moment-only reaction, which stays in
// place, and a force-only copy. Copies are collected first and appended after the loop, so the
// range-for over m_lastDef is not invalidated and the copies are not visited again.
void CLUDataObj::SeparateMoments()
{
    std::vector<LastDef> forces;
    for (LastDef& reaction : m_lastDef) {
        bool bMoment = false;
        for (const CDouble* p : { &reaction.Mmax, &reaction.Mmin, &reaction.Mg, &reaction.MmaxG, &reaction.MminG })
            bMoment = bMoment || fabs(Value(*p)) > kZeroMoment;
        if (!bMoment)
            continue;
        // The force test uses the same limit as the moment test.
        bool bForce = false;
        for (const CDouble* p : { &reaction.Amax, &reaction.Amin, &reaction.Ag, &reaction.AmaxG, &reaction.AminG })
            bForce = bForce || fabs(Value(*p)) > kZeroMoment;
        // The copy is taken before the forces are zeroed, so the force part keeps them.
        LastDef forcePart = reaction;
        for (CDouble* p : { &reaction.Amax, &reaction.Amin, &reaction.Ag, &reaction.AmaxG, &reaction.AminG })
            *p = 0.0;
        // For the progModul codes that HasPrefix matches here, the moment part is put into
        // direction 2.
        if (HasPrefix(progModul, { "mufyb1", "mufyb2", "mufyb3", "mufys1" }))
            reaction.iRichtg = 2;
        // A reaction with a moment but no force is kept only as the moment part, with its forces
        // now zero.
        if (!bForce)
            continue;
        for (CDouble* p : { &forcePart.Mmax, &forcePart.Mmin, &forcePart.Mg, &forcePart.MmaxG, &forcePart.MminG })
            *p = 0.0;
        forces.push_back(forcePart);
    }
    // Force parts whose values HasValues rejects are dropped, not appended.
    for (const LastDef& forcePart : forces) {
        if (forcePart.HasValues())
            m_lastDef.push_back(forcePart);
    }
}

// Fills m_directionTexts from the matching row and turns the reaction by the table. It returns
// true in every case, including when no row matches or a direction is out of range; in those cases
// the reaction is left unchanged.
bool CLUDataObj::ApplyDirectionCase(LastDef& reaction)
{
    // Cleared first, so a pairing without a row leaves no texts from an earlier call.
    m_directionTexts.RemoveAll();
    const CString strSource = progModul.Left(4);
    const CString strTarget = ProgModulDest.Left(4);
    for (const DirectionCase& entry : kDirectionCases) {
        if (!MatchesCode(strSource, entry.sources) || !MatchesCode(strTarget, entry.targets))
            continue;
        for (const char* pszText : entry.texts) {
            if (pszText != NULL)
                m_directionTexts.Add(Translate(pszText));
        }
        const int d = reaction.iRichtg;
        // The texts are still offered, but the table is indexed only for iRichtg 0..2 and richtung
        // 0..3.
        if (d < 0 || d > 2 || richtung < 0 || richtung > 3)
            break;
        const Code force = entry.codes[d][richtung][0];
        const Code moment = entry.codes[d][richtung][1];
        // The force code sets the new iRichtg. NO keeps the old one.
        switch (force) {
        case X: reaction.iRichtg = 0; break;
        case Y: reaction.iRichtg = 1; break;
        case Z: reaction.iRichtg = 2; break;
        case NX:
        case NY:
            // NX and NY point along axis 0 or 1 but against it, so the force set is negated.
            reaction.iRichtg = force == NX ? 0 : 1;
            NegateSet(reaction.Amax, reaction.Amin, reaction.Ag, reaction.AmaxG, reaction.AminG);
            break;
        default: break;
        }
        switch (moment) {
        case X: reaction.iRichtgM = 0; break;
        case Y: reaction.iRichtgM = 1; break;
        case Z: reaction.iRichtgM = 2; break;
        case NX:
        case NY:
            reaction.iRichtgM = moment == NX ? 0 : 1;
            // Moments are negated only when they end on the same axis as the force. For example,
            // gaxo onto mufy with iRichtg 0 and richtung 2 gives NX and NY: the forces are negated
            // on axis 0, while the moments on axis 1 keep their sign.
            if (reaction.iRichtg == reaction.iRichtgM)
                NegateSet(reaction.Mmax, reaction.Mmin, reaction.Mg, reaction.MmaxG, reaction.MminG);
            break;
        default: break;
        }
        // Only the first matching row is used.
        break;
    }
    return true;
}

// Picks a concentrated or line load type (both with moment) from the four-character source and
// target codes. The tests run in order and later ones override earlier ones. Some pairings also
// pass e, or 1/e, to ScaleForces.
void CLUDataObj::SetLoadKind(LastDef& reaction)
{
    const CString S = progModul.Left(4);
    const CString T = ProgModulDest.Left(4);
    const CString S6 = progModul.Left(6);
    const bool bOntoBeamOrWall = T == "mufy" || T == "loju";
    // Default: a line load for kepz onto mufy or loju when einzelLast is not set, and a
    // concentrated load for everything else.
    int nType = S == "kepz" && bOntoBeamOrWall && !einzelLast ? CLoad::LINIENLAST_MOMENT : CLoad::EINZELLAST_MOMENT;
    // kepz onto mufy or loju as a concentrated load scales its forces by e.
    if (S == "kepz" && bOntoBeamOrWall && einzelLast) {
        reaction.ScaleForces(e);
        nType = CLoad::EINZELLAST_MOMENT;
    }
    if (S == "kepz" && T == "gaxo") {
        reaction.ScaleForces(e);
        nType = CLoad::EINZELLAST_MOMENT;
    }
    if ((S == "mufy" && (T == "gaxo" || T == "loju" || T == "kepz")) || (S == "gaxo" && T == "mufy"))
        nType = CLoad::EINZELLAST_MOMENT;
    // loju onto mufy becomes a line load for richtung 0 or 2 and a concentrated load for 1 or 3.
    if (S == "loju" && T == "mufy")
        nType = richtung == 0 || richtung == 2 ? CLoad::LINIENLAST_MOMENT : CLoad::EINZELLAST_MOMENT;
    if (S == "gaxo" && T == "kepz")
        nType = CLoad::EINZELLAST_MOMENT;
    if (S == "loju" && T == "kepz")
        nType = CLoad::LINIENLAST_MOMENT;
    if ((S == "gaxo" || S == "loju") && (T == "gaxo" || T == "loju"))
        nType = CLoad::EINZELLAST_MOMENT;
    // The six-character codes mufyh4..mufyh7 are tested before the general mufy onto mufy case,
    // which would otherwise decide them.
    if (IsAnyOf(S6, { "mufyh4", "mufyh5", "mufyh6", "mufyh7" }) && T == "mufy") {
        if (einzelLast) {
            reaction.ScaleForces(e);
            nType = CLoad::EINZELLAST_MOMENT;
        } else {
            nType = CLoad::LINIENLAST_MOMENT;
        }
    } else if (S == "mufy" && T == "mufy") {
        if (streckenLast) {
            // The division is skipped when e is 0.0001 or less. The type still becomes a line
            // load.
            if (e > 0.0001)
                reaction.ScaleForces(1.0 / e);
            nType = CLoad::LINIENLAST_MOMENT;
        } else {
            nType = CLoad::EINZELLAST_MOMENT;
        }
    }
    reaction.iLastTyp = nType;
}

// Searches by action number, not position, and returns NULL when no source action has number n.
// The pointer refers into m_lkSource's array.
const CLKData::LK_EinwType* CLUDataObj::FindSourceAction(int n) const
{
    for (INT_PTR i = 0; i < m_lkSource.einwirkungen.GetSize(); ++i) {
        if (m_lkSource.einwirkungen[i].einw == n)
            return &m_lkSource.einwirkungen[i];
    }
    return NULL;
}

// For each alternative group and direction, collects the largest force and moment maximum and the
// smallest minimum over all reactions in the group. It then marks a group as merged when at most
// one of its six components is non-zero. IsMergedGroupAction and BuildGroupLoads read these
// arrays, so this must run first.
void CLUDataObj::BuildGroupEnvelopes()
{
    for (int d = 0; d < 3; ++d) {
        m_groupFmax[d].clear();
        m_groupFmin[d].clear();
        m_groupMmax[d].clear();
        m_groupMmin[d].clear();
    }
    m_groupMerged.clear();
    int nLast = 0;
    // With m_iEinwModusHHHH set, nLast stays 0 and all arrays stay empty, so no group counts as
    // merged.
    if (!m_iEinwModusHHHH) {
        for (INT_PTR i = 0; i < m_lkSource.einwirkungen.GetSize(); ++i) {
            const int nGroup = m_lkSource.einwirkungen[i].alternativgruppe;
            // Groups above MAX_GROUP do not widen the arrays.
            if (nGroup <= MAX_GROUP)
                nLast = std::max(nLast, nGroup);
        }
    }
    if (nLast <= 0)
        return;
    // Index 0 is left unused, and groups occupy 1..nLast. For example, a highest group of 3 gives
    // a size of 4.
    const size_t nSize = static_cast<size_t>(nLast) + 1;
    for (int d = 0; d < 3; ++d) {
        // Starting at zero means a maximum never falls below 0 and a minimum never rises above 0.
        m_groupFmax[d].assign(nSize, CDouble(0.0));
        m_groupFmin[d].assign(nSize, CDouble(0.0));
        m_groupMmax[d].assign(nSize, CDouble(0.0));
        m_groupMmin[d].assign(nSize, CDouble(0.0));
    }
    m_groupMerged.assign(nSize, false);

    for (const LastDef& reaction : m_lastDef) {
        const CLKData::LK_EinwType* pAction = reaction.iEinw >= 1 ? FindSourceAction(reaction.iEinw) : NULL;
        const int d = reaction.iRichtg;
        // Reactions without a grouped source action, or with a direction outside 0..2, add
        // nothing.
        if (pAction == NULL || pAction->alternativgruppe < 1 || pAction->alternativgruppe > nLast || d < 0 || d > 2)
            continue;
        const size_t v = static_cast<size_t>(pAction->alternativgruppe);
        m_groupFmax[d][v] = std::max(Value(m_groupFmax[d][v]), Value(reaction.Amax));
        m_groupFmin[d][v] = std::min(Value(m_groupFmin[d][v]), Value(reaction.Amin));
        m_groupMmax[d][v] = std::max(Value(m_groupMmax[d][v]), Value(reaction.Mmax));
        m_groupMmin[d][v] = std::min(Value(m_groupMmin[d][v]), Value(reaction.Mmin));
    }
    for (size_t g = 0; g < nSize; ++g) {
        int nComponents = 0;
        for (int d = 0; d < 3; ++d) {
            // Each direction counts once for the force and once for the moment when either extreme
            // lies beyond ±kZero.
            nComponents += Value(m_groupFmax[d][g]) > kZero || Value(m_groupFmin[d][g]) < -kZero ? 1 : 0;
            nComponents += Value(m_groupMmax[d][g]) > kZero || Value(m_groupMmin[d][g]) < -kZero ? 1 : 0;
        }
        // Example: a group with only a z-force counts 1 and is merged, while one with an x-force
        // and a z-moment counts 2 and is not. A group with no values counts 0 and is also marked
        // merged.
        m_groupMerged[g] = nComponents <= 1;
    }
}

bool CLUDataObj::IsMergedGroupAction(int nSourceAction) const
{
    const CLKData::LK_EinwType* pAction = nSourceAction >= 1 ? FindSourceAction(nSourceAction) : NULL;
    if (pAction == NULL || pAction->alternativgruppe < 1)
        return false;
    const size_t g = static_cast<size_t>(pAction->alternativgruppe);
    // Groups beyond the arrays, such as all groups when the arrays are empty, are not merged.
    return g < m_groupMerged.size() && m_groupMerged[g];
}

// For each source action that some reaction uses, stores a target action number in EinwSrc2DestMax
// and/or EinwSrc2DestMin. It reuses a fitting target action or creates one. Both maps and the
// created groups are reset first, so the maps hold only this call's result.
void CLUDataObj::MapActions()
{
    m_bEinwIsOK = true;
    EinwSrc2DestMax.clear();
    EinwSrc2DestMin.clear();
    ResetCreatedGroups();
    const CLKData& lk = TargetLk();

    for (INT_PTR s = 0; s < m_lkSource.einwirkungen.GetSize(); ++s) {
        const CLKData::LK_EinwType source = m_lkSource.einwirkungen[s];
        const int n = source.einw;
        const int K = source.indexGruppeHHHH;
        const int C = source.indexKategorie;
        // Kept only within 1..MAX_GROUP, otherwise 0.
        const int A = source.alternativgruppe >= 1 && source.alternativgruppe <= MAX_GROUP ? source.alternativgruppe : 0;
        if (n < 1 || n > MAX_SOURCE_ACTION)
            continue;
        bool bUsed = false;
        // Source actions without reaction values get no mapping.
        for (const LastDef& reaction : m_lastDef)
            bUsed = bUsed || (reaction.iEinw == n && reaction.HasValues());
        if (!bUsed)
            continue;

        // With kind 0 or einwModus 0, every source action goes to the first target action of the
        // same sort: kind 0 for kind 0, otherwise the first target action with a kind above 0.
        if (K == 0 || einwModus == 0) {
            int nTarget = -1;
            for (INT_PTR i = 0; i < lk.einwirkungen.GetSize() && nTarget < 0; ++i) {
                const int nKind = lk.einwirkungen[i].indexGruppeHHHH;
                if (K == 0 ? nKind == 0 : nKind > 0)
                    nTarget = lk.einwirkungen[i].einw;
            }
            if (nTarget < 0)
                CreateTargetAction(n, K == 0 ? 0 : 1, 0, 0, 0);
            else
                SetDestAction(n, 0, nTarget);
            continue;
        }

        int r = -1;
        int m = -1;
        // Without a group, the candidates are walked from the end, so the earliest target with
        // maxmin 0 and the earliest with maxmin 1 are the ones kept.
        if (A == 0) {
            const std::vector<int> candidates = GetTargetActions(K, C);
            for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
                const CLKData::LK_EinwType& target = lk.einwirkungen[*it];
                if (target.indexGruppeHHHH <= 0)
                    continue;
                if (target.maxmin == 0)
                    r = target.einw;
                else if (target.maxmin == 1)
                    m = target.einw;
            }
        } else if (!IsMergedGroupAction(n)) {
            r = m = FindFreeGroupAction(K, C, A);
        }
        bool bPositive = false;
        bool bNegative = false;
        // Looks at all reactions of this kind and category, not only those of action n.
        HasSignedValues(K, C, bPositive, bNegative);
        switch (einwKatModus) {
        // Mode 0 maps only the max side.
        case 0:
            if (r < 0)
                CreateTargetAction(n, K, C, A, 0);
            else
                SetDestAction(n, 0, r);
            break;
        // Mode 1 maps the max side for positive values and the min side for negative values.
        case 1:
            if (bPositive) {
                if (r < 0)
                    CreateTargetAction(n, K, C, A, 0);
                else
                    SetDestAction(n, 0, r);
            }
            if (bNegative) {
                if (m < 0)
                    CreateTargetAction(n, K, C, A, 1);
                else
                    SetDestAction(n, 1, m);
            }
            break;
        // Mode 2 maps the existing max and min targets and creates each missing one, whatever the
        // signs.
        case 2:
            if (r > 0)
                SetDestAction(n, 0, r);
            if (m > 0)
                SetDestAction(n, 1, m);
            if (r == -1)
                CreateTargetAction(n, K, C, A, 0);
            if (m == -1)
                CreateTargetAction(n, K, C, A, 1);
            break;
        default:
            break;
        }
    }
}

// Finds a reaction's source action by position iEinw − 1, not by number as FindSourceAction does.
// A reaction with iEinw below 1 uses position 0.
void CLUDataObj::HasSignedValues(int nKind, int nCategory, bool& bPositive, bool& bNegative) const
{
    bPositive = false;
    bNegative = false;
    for (const LastDef& reaction : m_lastDef) {
        const int nPlace = reaction.iEinw >= 1 ? reaction.iEinw - 1 : 0;
        if (nPlace >= m_lkSource.einwirkungen.GetSize())
            continue;
        const CLKData::LK_EinwType& action = m_lkSource.einwirkungen[nPlace];
        if (action.indexGruppeHHHH != nKind || action.indexKategorie != nCategory)
            continue;
        // Only the extremes of force and moment count; permanent and variable parts are ignored.
        for (const CDouble* p : { &reaction.Amax, &reaction.Mmax, &reaction.Amin, &reaction.Mmin }) {
            bPositive = bPositive || Value(*p) > kZero;
            bNegative = bNegative || Value(*p) < -kZero;
        }
    }
}

// Returns positions in the target's action array, not action numbers. GetTargetActions' callers
// index with them.
std::vector<int> CLUDataObj::GetTargetActions(int nKind, int nCategory) const
{
    std::vector<int> places;
    const CLKData& lk = TargetLk();
    for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i) {
        if (lk.einwirkungen[i].indexGruppeHHHH == nKind && lk.einwirkungen[i].indexKategorie == nCategory)
            places.push_back(static_cast<int>(i));
    }
    return places;
}

// Returns the number of the first target action with this kind, category and group that neither
// map uses yet, or -1 if there is none. Since sources are mapped in order, sources of one group
// get distinct targets while enough exist.
int CLUDataObj::FindFreeGroupAction(int nKind, int nCategory, int nGroup) const
{
    const CLKData& lk = TargetLk();
    for (int i : GetTargetActions(nKind, nCategory)) {
        const CLKData::LK_EinwType& action = lk.einwirkungen[i];
        if (action.alternativgruppe != nGroup)
            continue;
        if (std::find(EinwSrc2DestMax.begin(), EinwSrc2DestMax.end(), action.einw) == EinwSrc2DestMax.end() &&
            std::find(EinwSrc2DestMin.begin(), EinwSrc2DestMin.end(), action.einw) == EinwSrc2DestMin.end())
            return action.einw;
    }
    return -1;
}

// The new number is one above the highest existing number and at least 1; for example, numbers 1,
// 2 and 5 give 6. Source n is mapped to it before the action is appended, and the number is
// returned.
int CLUDataObj::CreateTargetAction(int n, int nKind, int nCategory, int nGroup, int nMinimum)
{
    CLKData& lk = TargetLk();
    int nNumber = 1;
    for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i)
        nNumber = std::max(nNumber, lk.einwirkungen[i].einw + 1);

    CStringArray groups;
    lk.GetLastGruppen(groups);
    CLKData::LK_EinwType action = CLKData::LK_EinwType();
    action.einw = nNumber;
    action.indexGruppeHHHH = nKind;
    action.indexGruppe = lk.GruppeToListIndex(nKind);
    action.indexKategorie = nCategory;
    action.indexKLED = lk.GetDefaultKLED(nKind, nCategory);
    action.einwNichtAufteilen = lk.GetDefaultNichtAufteilen(nCategory);
    action.alternativgruppe = nGroup < 0 ? 0 : nGroup;
    action.maxmin = nMinimum;
    action.indexLuda = m_nIndex;

    // Without a valid indexGruppe, the title and description stay empty.
    if (action.indexGruppe >= 0) {
        // Kind 3 takes its category names from list 1, all other kinds from the list at
        // indexGruppe.
        const int nList = nKind == 3 ? 1 : action.indexGruppe;
        CStringArray categories;
        if (nList < groups.GetSize())
            lk.GetLastKategorien(groups[nList], categories);
        const CString strCategory = nCategory >= 0 && nCategory < categories.GetSize() ? categories[nCategory] : CString();
        // For example, number 6 of kind 3 becomes "6: " followed by the translated prefix and the
        // category name. An out-of-range category leaves the name empty.
        action.title.Format(Translate(kActionTitle), nNumber,
                            nKind == 3 ? (LPCSTR)Translate(kAccidentalPrefix) : "", (LPCSTR)strCategory);
        action.desc = action.title;
    }

    // SetDestAction ignores n 0, which BuildGroupLoads passes, so in that case only the target
    // action is added.
    SetDestAction(n, nMinimum, nNumber);
    bool bExists = false;
    for (INT_PTR i = 0; i < lk.einwirkungen.GetSize() && !bExists; ++i)
        bExists = lk.einwirkungen[i].einw == nNumber;
    if (!bExists)
        lk.einwirkungen.Add(action);
    // Groups above 0 are recorded in m_createdGroups.
    if (nGroup > 0)
        m_createdGroups.push_back(nGroup);
    return nNumber;
}

// Each map is indexed by source number and grows on demand, with 0 in the gaps meaning no mapping.
// Source numbers of 0 or less, or above MAX_SOURCE_ACTION, and targets of 0 or less, are ignored.
void CLUDataObj::SetDestAction(int n, int nMinimum, int nTarget)
{
    if (n <= 0 || nTarget <= 0 || n > MAX_SOURCE_ACTION)
        return;
    std::vector<int>& map = nMinimum ? EinwSrc2DestMin : EinwSrc2DestMax;
    if (map.size() <= static_cast<size_t>(n))
        map.resize(static_cast<size_t>(n) + 1, 0);
    map[static_cast<size_t>(n)] = nTarget;
}

// The group is recorded even if no target has number nTarget. Otherwise only the first target with
// that number gets the group.
void CLUDataObj::AssignAlternativeGroup(int nTarget, int nGroup)
{
    m_createdGroups.push_back(nGroup);
    CLKData& lk = TargetLk();
    for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i) {
        if (lk.einwirkungen[i].einw == nTarget) {
            lk.einwirkungen[i].alternativgruppe = nGroup;
            return;
        }
    }
}

CString CLUDataObj::GetActionText(int nSourceAction) const
{
    // Action numbers below 1 mark extreme values that belong to no single action.
    if (nSourceAction < 1)
        return kExtremal;
    const CLKData::LK_EinwType* pAction = FindSourceAction(nSourceAction);
    return CString(kByAction) + (pAction != NULL ? pAction->desc : CString());
}

// Clears every value, then writes the force to slot nDirection for types that carry a force and
// the moment to slot 3 + axis for types that carry a moment. Without an axis (-1), a line moment
// uses the force direction; the other types swap x and y. For example, EINZELLAST_MOMENT with
// direction 0, force 4 and moment 2 gives Val(0)=4 and Val(4)=2.
void CLUDataObj::SetLoadValues(CLoad& load, int nType, int nDirection, int nMomentAxis, double dForce,
                               double dMoment)
{
    for (int i = 0; i < CLoad::NUM_VALUES; ++i)
        load.Val(i) = 0.0;
    const bool bDirection = nDirection >= 0 && nDirection <= 2;
    if (nType == CLoad::GLEICHLAST || nType == CLoad::EINZELLAST_MOMENT || nType == CLoad::LINIENLAST_MOMENT) {
        if (bDirection)
            load.Val(nDirection) = dForce;
    }
    if (nType == CLoad::LINIENMOMENT || nType == CLoad::EINZELLAST_MOMENT || nType == CLoad::LINIENLAST_MOMENT) {
        int nAxis = nMomentAxis;
        if (nAxis == -1 && nType == CLoad::LINIENMOMENT)
            nAxis = nDirection;
        else if (nAxis == -1)
            nAxis = nDirection == 0 ? 1 : (nDirection == 1 ? 0 : (nDirection == 2 ? 2 : -1));
        if (nAxis >= 0 && nAxis <= 2)
            load.Val(3 + nAxis) = dMoment;
    }
}

// Rejects loads with a direction outside 0..2, an unknown type, or an action number of 0 or less,
// and loads whose largest magnitude does not exceed kZero.
bool CLUDataObj::IsValidLoad(const CLoad& load)
{
    if (load.direction < 0 || load.direction > 2 || load.ltype < 0 || load.ltype >= CLoad::NUM_TYPES || load.lc <= 0)
        return false;
    return load.GetMaxAbsValue() > kZero;
}

// Values follow the load's own ltype. A target number of -1 or 0 fails IsValidLoad, so no load is
// added.
void CLUDataObj::AddLoad(CLoad& load, int nAction, int nDirection, double dForce, double dMoment, int nMomentAxis)
{
    load.lc = nAction;
    load.direction = nDirection;
    SetLoadValues(load, load.ltype, nDirection, nMomentAxis, dForce, dMoment);
    if (IsValidLoad(load))
        m_load.Add(load);
}

// Turns one reaction into loads on its mapped target actions: one max load, and depending on
// einwModus a min load in a shared alternative group. It needs the maps from MapActions and the
// merge flags from BuildGroupEnvelopes.
void CLUDataObj::BuildLoads(const LastDef& reaction)
{
    CLoad load = reaction.ToLoad();
    // Reactions of merged groups are written by BuildGroupLoads instead.
    if (IsMergedGroupAction(reaction.iEinw))
        return;
    const double F = Value(reaction.Amax);
    const double M = Value(reaction.Mmax);
    // The moment with the larger magnitude; for example, Mmax 3 and Mmin -5 give -5.
    const double Me = fabs(Value(reaction.Mmax)) >= fabs(Value(reaction.Mmin)) ? M : Value(reaction.Mmin);
    // A minimum equal to the maximum within kZero is set to zero, so a constant value is not
    // written twice. For example, Amax 2 and Amin 2.0005 give Fn 0.
    const double Fn = fabs(F - Value(reaction.Amin)) < kZero ? 0.0 : Value(reaction.Amin);
    const double Mn = fabs(M - Value(reaction.Mmin)) < kZero ? 0.0 : Value(reaction.Mmin);
    const int nEinw = reaction.iEinw;
    const auto MapEntry = [nEinw](const std::vector<int>& map) {
        return nEinw >= 1 && static_cast<size_t>(nEinw) < map.size() ? map[static_cast<size_t>(nEinw)] : -1;
    };
    // -1 means past the end of the map, and 0 means a gap inside it.
    int nMax = MapEntry(EinwSrc2DestMax);
    int nMin = MapEntry(EinwSrc2DestMin);

    // Mode 0 handles only extreme reactions (iEinw below 1). The permanent part goes to action 1
    // and the variable part to action 2.
    if (einwModus == 0) {
        if (nEinw >= 1)
            return;
        for (int k = 1; k <= 2; ++k) {
            double dForce = Value(reaction.Ag);
            double dMoment = Value(reaction.Mg);
            if (k == 2) {
                const bool bNoForceParts = fabs(Value(reaction.AmaxG)) < kZero && fabs(Value(reaction.Ag)) < kZero;
                const bool bNoMomentParts = fabs(Value(reaction.MmaxG)) < kZero && fabs(Value(reaction.Mg)) < kZero;
                // When neither the max-variable part nor the permanent part exists, the extreme
                // values F and Me are used.
                dForce = bNoForceParts ? F : Value(reaction.AmaxG);
                dMoment = bNoMomentParts ? Me : Value(reaction.MmaxG);
            }
            if (fabs(dForce) < kZero && fabs(dMoment) < kZero)
                continue;
            // A target action is created when fewer than k exist. The load is written to action
            // number k itself.
            if (TargetLk().einwirkungen.GetSize() < k)
                CreateTargetAction(nEinw, k == 1 ? 0 : 1, 0, 0, 0);
            CLoad part = load;
            part.desc = kExtremal;
            AddLoad(part, k, reaction.iRichtg, dForce, dMoment, reaction.iRichtgM);
        }
        return;
    }

    const CLKData::LK_EinwType* pSource = nEinw >= 1 ? FindSourceAction(nEinw) : NULL;
    if (pSource == NULL)
        return;
    bool bValues = false;
    for (const CDouble* p : { &reaction.Amax, &reaction.Amin, &reaction.Mmax, &reaction.Mmin })
        bValues = bValues || fabs(Value(*p)) > kZero;
    if (!bValues)
        return;
    const CLKData::LK_EinwType source = *pSource;
    load.desc = GetActionText(nEinw);
    const int A = source.alternativgruppe;

    // Only -1 triggers creation. A map gap (0) creates nothing, and AddLoad then drops the load.
    if (nMax == -1)
        nMax = CreateTargetAction(nEinw, source.indexGruppeHHHH, source.indexKategorie, A, 0);
    // Mode 1 writes a single load: the force maximum and the moment of larger magnitude.
    if (einwModus == 1) {
        CLoad part = load;
        AddLoad(part, nMax, reaction.iRichtg, F, Me, reaction.iRichtgM);
        return;
    }
    CLoad maxPart = load;
    AddLoad(maxPart, nMax, reaction.iRichtg, F, M, reaction.iRichtgM);
    // Mode 2 adds a min part only when a minimum is negative. Mode 3 always adds it, but does not
    // create a missing min target.
    if (einwModus == 2 && !(Fn < -kZero || Mn < -kZero))
        return;
    if (einwModus == 2 && nMin == -1)
        nMin = CreateTargetAction(nEinw, source.indexGruppeHHHH, source.indexKategorie, A, 1);
    CLoad minPart = load;
    AddLoad(minPart, nMin, reaction.iRichtg, Fn, Mn, reaction.iRichtgM);
    // Uses the source's group, or else a free one, and puts both the max and min targets into it.
    const int nGroup = A >= 1 ? A : GetFreeAlternativeGroup();
    AssignAlternativeGroup(nMax, nGroup);
    AssignAlternativeGroup(nMin, nGroup);
}

// For each merged group, writes one envelope load per direction from BuildGroupEnvelopes' arrays.
// It uses the targets of the group's first mapped source action, or creates targets with source
// number 0. It must run after MapActions and BuildGroupEnvelopes.
void CLUDataObj::BuildGroupLoads()
{
    if (einwModus < 1 || einwModus > 3)
        return;
    for (size_t g = 1; g < m_groupMerged.size(); ++g) {
        if (!m_groupMerged[g])
            continue;
        int nMax = -1;
        int nMin = -1;
        int N = 0;
        CLKData::LK_EinwType last = CLKData::LK_EinwType();
        bool bWalked = false;
        for (INT_PTR i = 0; i < m_lkSource.einwirkungen.GetSize(); ++i) {
            const CLKData::LK_EinwType& source = m_lkSource.einwirkungen[i];
            const int n = source.einw;
            if (source.alternativgruppe != static_cast<int>(g) || n < 1 ||
                static_cast<size_t>(n) >= EinwSrc2DestMax.size())
                continue;
            last = source;
            bWalked = true;
            // Each visited action overwrites nMax. The walk stops at the first positive target and
            // also takes that action's min target and number.
            nMax = EinwSrc2DestMax[static_cast<size_t>(n)];
            if (nMax > 0) {
                nMin = static_cast<size_t>(n) < EinwSrc2DestMin.size() ? EinwSrc2DestMin[static_cast<size_t>(n)] : -1;
                N = n;
                break;
            }
        }
        // When no source action belongs to the group, the last source action supplies the kind and
        // category.
        if (!bWalked && m_lkSource.einwirkungen.GetSize() > 0)
            last = m_lkSource.einwirkungen[m_lkSource.einwirkungen.GetSize() - 1];
        const int A = last.alternativgruppe < 0 ? 0 : last.alternativgruppe;
        if (nMax == -1)
            nMax = CreateTargetAction(0, last.indexGruppeHHHH, last.indexKategorie, A, 0);

        // A fresh LastDef with only xa and xl set, sent through the same direction and load-kind
        // choices. This makes iRichtgM and the load type follow the table for LastDef's default
        // direction.
        LastDef pattern;
        pattern.xa = xa;
        pattern.xl = xl;
        ApplyDirectionCase(pattern);
        SetLoadKind(pattern);
        // Each direction P is written as its own load. Components that are zero fail IsValidLoad
        // and are dropped.
        for (int P = 0; P < 3; ++P) {
            const double Fx = Value(m_groupFmax[P][g]);
            const double Fn = Value(m_groupFmin[P][g]);
            const double Mx = Value(m_groupMmax[P][g]);
            const double Mn = Value(m_groupMmin[P][g]);
            const double Me = fabs(Mx) >= fabs(Mn) ? Mx : Mn;
            CLoad load = pattern.ToLoad();
            // N stays 0 when no mapped source action was found, which gives the text "extremal".
            load.desc = GetActionText(N);
            if (einwModus == 1) {
                AddLoad(load, nMax, P, Fx, Me, pattern.iRichtgM);
                continue;
            }
            CLoad maxPart = load;
            AddLoad(maxPart, nMax, P, Fx, Mx, pattern.iRichtgM);
            if (einwModus == 2 && !(Fn < -kZero || Mn < -kZero))
                continue;
            // Created on first need and reused for later directions of the same group.
            if (nMin == -1)
                nMin = CreateTargetAction(0, last.indexGruppeHHHH, last.indexKategorie, A, 1);
            CLoad minPart = load;
            AddLoad(minPart, nMin, P, Fn, Mn, pattern.iRichtgM);
            AssignAlternativeGroup(nMax, static_cast<int>(g));
            AssignAlternativeGroup(nMin, static_cast<int>(g));
        }
    }
}
