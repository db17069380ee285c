#include "ResultFingerprint.h"

#include <norvik.h>
#include <tervan.h>

#include "CFingerPrint.h"
#include "EarlierResults.h"
#include "RefusedResults.h"
#include "ResultForm.h"

namespace
{
// Texts, translation section "BaseData".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "BaseData";
const char* const kMsgEarlier = "Das gespeicherte Ergebnis stammt von einer früheren Programmversion und wird neu berechnet.";
const char* const kMsgChanged = "Das gespeicherte Ergebnis wurde nach seiner Berechnung geändert und wird neu berechnet.";
const char* const kStatusEarlier = "Ergebnis einer früheren Programmversion: Position wird neu gerechnet...";
const char* const kMsgLater = "Das gespeicherte Ergebnis stammt von einer anderen Programmversion und wird neu berechnet.";
const char* const kStatusLater = "Ergebnis einer anderen Programmversion: Position wird neu gerechnet...";
const char* const kStatusChanged = "Ergebnis seit der Berechnung geändert: Position wird neu gerechnet...";

// What a stored result of unchanged input is when it is not the calculation's own.
enum class StoredResult { None, Earlier, Later, Changed };

// Document names.
const char* const kInfo   = "info";
const char* const kInput  = "input";
const char* const kResult = "result";
const char* const kExports = "exports";
const char* const kFolder  = "folder";
const char* const kInputFingerprint  = "input_fingerprint";
const char* const kResultFingerprint = "result_fingerprint";
const char* const kOutputFingerprint = "output_fingerprint";
// The input the result was calculated from: kept when "input_fingerprint" is cleared to have
// the position calculated again.
const char* const kResultInputFingerprint = "result_input_fingerprint";

// Of the result and of what the calculation exports: the folders of "exports" (the values a
// variable sheet or a text document offers are "value" children of their own, written on every
// save). Both are copied into a document of their own, so that the order of the folders counts.
CFingerPrint ResultFingerprint(int hRoot, const CFingerPrint& input)
{
    const int hCopyDoc = NORVIK_CreateDoc("");
    const int hCopy = NORVIK_GetRootElement(hCopyDoc);
    const int hResult = NORVIK_FindFirstChild(hRoot, kResult);
    if (hResult != 0)
        NORVIK_CloneElementTree(NORVIK_AddChildElement(hCopy, kResult), hResult);
    const int hExports = NORVIK_AddChildElement(hCopy, kExports);
    for (int h = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hRoot, kExports), kFolder); h != 0;
         h = NORVIK_FindNextChild(h, kFolder))
        NORVIK_CloneElementTree(NORVIK_AddChildElement(hExports, kFolder), h);
    CFingerPrint fingerprint;
    fingerprint.FromElement(hCopy);
    NORVIK_CloseDoc(hCopyDoc);
    for (int i = 0; i < CFingerPrint::SIZE; ++i)
        fingerprint.GetBytes()[i] ^= input.GetBytes()[i];
    return fingerprint;
}

CString Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}
}

void ReadStoredFingerprint(int hInfo, const char* pszName, CFingerPrint& fingerprint)
{
    BYTE bytes[CFingerPrint::SIZE] = {};
    if (NORVIK_GetBinDataLength(hInfo, pszName) == CFingerPrint::SIZE)
        NORVIK_GetBinDataN(hInfo, pszName, bytes, CFingerPrint::SIZE);
    fingerprint.SetBytes(bytes);
}

void StoreResultFingerprint(int hRoot, const CFingerPrint& input)
{
    const int hInfo = NORVIK_FindFirstChild(hRoot, kInfo);
    if (hInfo == 0)
        return;
    NORVIK_SetBinData(hInfo, kResultFingerprint, CFingerPrint::SIZE, ResultFingerprint(hRoot, input).GetBytes(), 1);
    NORVIK_SetBinData(hInfo, kResultInputFingerprint, CFingerPrint::SIZE, input.GetBytes(), 1);
}

bool HoldsOwnResult(int hRoot, const CFingerPrint& input)
{
    if (!IsResultOfCurrentForm(NORVIK_FindFirstChild(hRoot, kResult)) || HoldsResultOfEarlierForm(hRoot))
        return false;
    CFingerPrint stored;
    ReadStoredFingerprint(NORVIK_FindFirstChild(hRoot, kInfo), kResultFingerprint, stored);
    return stored == ResultFingerprint(hRoot, input);
}

bool HoldsResultOfItsInput(int hRoot)
{
    CFingerPrint input;
    input.FromElement(NORVIK_FindFirstChild(hRoot, kInput));
    return HoldsOwnResult(hRoot, input);
}

bool CalculatedFromOtherInput(int hRoot)
{
    CFingerPrint calculated;
    ReadStoredFingerprint(NORVIK_FindFirstChild(hRoot, kInfo), kResultInputFingerprint, calculated);
    CFingerPrint input;
    input.FromElement(NORVIK_FindFirstChild(hRoot, kInput));
    return calculated != CFingerPrint() && calculated != input;
}

bool IsResultDocumentOfResult(int hRoot, const char* pszDocument)
{
    if (pszDocument == NULL || *pszDocument == '\0' || GetFileAttributesA(pszDocument) == INVALID_FILE_ATTRIBUTES)
        return false;
    CFingerPrint stored;
    ReadStoredFingerprint(NORVIK_FindFirstChild(hRoot, kInfo), kOutputFingerprint, stored);
    CFingerPrint current;
    current.FromFile(pszDocument);
    // A cleared fingerprint vouches for no document.
    return stored != CFingerPrint() && stored == current;
}

namespace
{
StoredResult GetStoredResult(int hRoot)
{
    if (HoldsResultOfEarlierForm(hRoot))
        return HoldsResultOfLaterForm(hRoot) ? StoredResult::Later : StoredResult::Earlier;
    // A result of no form is another program's, which is calculated every time; whether the
    // input changed since does not matter: a result changed by hand is said to be so.
    return HoldsChangedResult(hRoot) ? StoredResult::Changed : StoredResult::None;
}

CString TextFor(StoredResult stored, const char* pszEarlier, const char* pszLater, const char* pszChanged)
{
    if (stored == StoredResult::None)
        return CString();
    return Translate(stored == StoredResult::Earlier ? pszEarlier
                     : stored == StoredResult::Later ? pszLater
                                                     : pszChanged);
}
}

namespace
{
// Whether the root's result of this version's form no longer matches what its calculation stored
// of it; the input it was calculated from in *pCalculated.
bool ChangedSinceCalculation(int hRoot, CFingerPrint* pCalculated)
{
    // Checked against the input it was calculated from, whatever became of the input since: one
    // edited, or cleared to be calculated again, is still that result's.
    const int hInfo = NORVIK_FindFirstChild(hRoot, kInfo);
    ReadStoredFingerprint(hInfo, kResultInputFingerprint, *pCalculated);
    if (!HoldsOwnResult(hRoot, *pCalculated))
        return true;
    // The input fingerprint a calculation stores is the one it calculated from, or cleared.
    CFingerPrint storedInput;
    ReadStoredFingerprint(hInfo, kInputFingerprint, storedInput);
    return storedInput != CFingerPrint() && storedInput != *pCalculated;
}
}

bool HoldsChangedResult(int hRoot)
{
    if (!IsResultOfCurrentForm(NORVIK_FindFirstChild(hRoot, kResult)) || HoldsRefusedResult(hRoot))
        return false;
    CFingerPrint calculated;
    return ChangedSinceCalculation(hRoot, &calculated);
}

ResultOfInput JudgeResultOfInput(int hRoot)
{
    if (!IsResultOfCurrentForm(NORVIK_FindFirstChild(hRoot, kResult)))
        return ResultOfInput::NoResult;
    CFingerPrint calculated;
    if (ChangedSinceCalculation(hRoot, &calculated))
        return ResultOfInput::Changed;
    // The input as the file holds it now: a stored fingerprint of it may be a copy kept through
    // an edit.
    CFingerPrint input;
    input.FromElement(NORVIK_FindFirstChild(hRoot, kInput));
    return input == calculated ? ResultOfInput::OfItsInput : ResultOfInput::OfOtherInput;
}

bool IsStoredResultStale(int hRoot)
{
    return GetStoredResult(hRoot) != StoredResult::None;
}

CString StoredResultNote(int hRoot)
{
    return TextFor(GetStoredResult(hRoot), kMsgEarlier, kMsgLater, kMsgChanged);
}

CString StoredResultStatus(int hRoot)
{
    return TextFor(GetStoredResult(hRoot), kStatusEarlier, kStatusLater, kStatusChanged);
}
