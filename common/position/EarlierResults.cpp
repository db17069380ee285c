#include "EarlierResults.h"

#include <afx.h>

#include <norvik.h>

#include "CCombinationRule.h"
#include "CLKData.h"
#include "PileLoadCombinations.h"
#include "PileLoads.h"
#include "RefusedResults.h"
#include "ResultFingerprint.h"
#include "ResultForm.h"

namespace
{
// Document names.
const char* const kProgName = "progname";
const char* const kResult   = "result";
const char* const kExports  = "exports";
const char* const kFolder   = "folder";

const char* const kInput = "input";
const char* const kLastUeberlagerung = "lastUeberlagerung";
const char* const kLastfaelle = "lastfaelle";
const char* const kLastfall = "lastfall";
const char* const kLf = "lf";
const char* const kEinw = "einw";
const char* const kResults = "results";
const char* const kArt = "art";
const char* const kRegel = "regel";
const char* const kSteu = "steu";
const char* const kInfo = "info";
const char* const kNorm = "norm";
const char* const kLkNorm = "lknorm";
// The code the calculation takes where the combination data names none.
const int kCalculationsLkNorm = 3;

// The programs whose results the pile modules' calculation libraries write.
const char* const kPilePrograms[] = { "PELK", "PELKQ" };

bool IsPilePosition(int hRoot)
{
    const CString strProgram = NORVIK_GetString(hRoot, kProgName);
    for (const char* pszProgram : kPilePrograms) {
        if (strProgram.CompareNoCase(pszProgram) == 0)
            return true;
    }
    return false;
}

// Whether the position's load-case table gives a load case two actions, as the modules read it
// (rows of no load case are dropped on reading).
bool GivesALoadCaseTwoActions(int hRoot)
{
    CArray<CLKData::LK_LastfallType, const CLKData::LK_LastfallType&> rows;
    const int hTable = NORVIK_FindFirstChild(
        NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, kInput), kLastUeberlagerung), kLastfaelle);
    for (int h = NORVIK_FindFirstChild(hTable, kLastfall); h != 0; h = NORVIK_FindNextChild(h, kLastfall)) {
        const CLKData::LK_LastfallType row = { NORVIK_GetInt(h, kLf), NORVIK_GetInt(h, kEinw) };
        if (row.lf >= 1 && row.lf <= PileLoad::MaxLoadCase)
            rows.Add(row);
    }
    return !CLKData::FindContradictions(rows).empty();
}

// Whether a combination of the position is one the calculation refuses by its proof, as it reads
// them: a proof of no situation it knows (with a rule or without), or one naming the setting of
// the fundamental combination the position is not set to.
bool RefusesACombinationByItsProof(int hRoot)
{
    const int hInput = NORVIK_FindFirstChild(hRoot, kInput);
    const int nLastfall = NORVIK_GetInt(NORVIK_FindFirstChild(hInput, kSteu), kLastfall) == 1 ? 1 : 0;
    const int hResults = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, kLastUeberlagerung), kResults);
    for (int h = NORVIK_FindFirstChild(hResults, kResult); h != 0; h = NORVIK_FindNextChild(h, kResult)) {
        const std::string strArt = NORVIK_GetString(h, kArt);
        const std::string strRule = NORVIK_GetString(h, kRegel);
        if (!CCombinationRule::ProofRefusal(strArt, strRule, nLastfall).empty())
            return true;
    }
    return false;
}

// Whether the position's result was calculated with a design code the control page does not
// offer, or with other load combinations than its design code forms them by, as the calculation
// read them from its input: this version reads such a file with the code the page shows and its
// combinations on every route, and writes them.
bool CalculatedWithOtherCodes(int hRoot)
{
    const int hCombinations = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, kInput), kLastUeberlagerung);
    const int nOfNorm = PileLkNormOfNorm(NORVIK_GetInt(NORVIK_FindFirstChild(hRoot, kInfo), kNorm));
    return nOfNorm < 0 ||
           (hCombinations != 0 && nOfNorm != NORVIK_GetIntWithDefault(hCombinations, kLkNorm, kCalculationsLkNorm, 0));
}
}

bool HoldsResultOfEarlierForm(int hRoot)
{
    const int hResult = NORVIK_FindFirstChild(hRoot, kResult);
    if (!IsPilePosition(hRoot) || hResult == 0)
        return false;
    if (!IsResultOfCurrentForm(hResult))
        return true;
    // This version refuses a table that gives a load case two actions: a result of one that is
    // neither refused nor broken off was calculated with one of them, by the version before. So
    // it refuses a proof naming the setting the position is not set to (which the versions before
    // designed with the position's factors, "ständig" among them), two situations and a proof of
    // no known situation without a rule (which they left out without a word). And it forms the
    // combinations by the design code, and reads a design code the control page does not offer
    // as the one it shows, where /calc of the versions before took the file's codes. The input
    // tells so only of a result calculated from it: one of other input (a setting changed by hand
    // since this version calculated it) is that input's.
    return !HoldsRefusedResult(hRoot) && !HoldsBrokenOffResult(hRoot) && !CalculatedFromOtherInput(hRoot) &&
           (GivesALoadCaseTwoActions(hRoot) || RefusesACombinationByItsProof(hRoot) || CalculatedWithOtherCodes(hRoot));
}

bool HoldsResultOfLaterForm(int hRoot)
{
    return HoldsResultOfEarlierForm(hRoot) && IsResultOfLaterForm(NORVIK_FindFirstChild(hRoot, kResult));
}

bool HoldsExportsWithoutResult(int hRoot)
{
    return IsPilePosition(hRoot) && NORVIK_FindFirstChild(hRoot, kResult) == 0 &&
           NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, kExports), kFolder) != 0;
}
