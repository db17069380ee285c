#include "SourceResults.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include <norvik.h>

#include "EarlierResults.h"
#include "FormulaFunctions.h"
#include "RefusedResults.h"
#include "ResultForm.h"
#include "ResultFingerprint.h"
#include "WarningCauses.h"

namespace
{
const char* const kResult = "result";
const char* const kAngleUnit = "winkeleinheit";
// The units of a source calculated under another than the one set.
const char* const kOtherAngleUnit = "%s, eingestellt ist %s";
}

bool ReadResultAngleUnit(int hResult, int& nUnit)
{
    if (hResult == 0)
        return false;
    if (NORVIK_ReadInt(hResult, kAngleUnit, &nUnit) > 0)
        return true;
    nUnit = 0;
    return HoldsWarningCause(hResult, WarningCause::AngleInRadians);
}

void WriteResultAngleUnit(int hResult, int nUnit)
{
    NORVIK_SetInt(hResult, kAngleUnit, nUnit);
}

SourceResult JudgeSourceResult(int hSourceRoot)
{
    if (HoldsResultOfEarlierForm(hSourceRoot))
        return IsResultOfLaterForm(NORVIK_FindFirstChild(hSourceRoot, kResult)) ? SourceResult::LaterForm
                                                                                 : SourceResult::EarlierForm;
    // Refused input gives nothing, whatever became of it since: the check's words say why.
    if (HoldsRefusedResult(hSourceRoot))
        return SourceResult::Refused;
    // The calculation's exports without the result they came with: that result was removed since.
    if (HoldsExportsWithoutResult(hSourceRoot))
        return SourceResult::Changed;
    switch (JudgeResultOfInput(hSourceRoot)) {
    case ResultOfInput::Changed:
        return SourceResult::Changed;
    case ResultOfInput::OfOtherInput:
        return SourceResult::OtherInput;
    case ResultOfInput::NoResult:
    case ResultOfInput::OfItsInput:
        break;
    }
    // The angle unit is set for the user, not in the input: a result calculated under another
    // unit than the one set now, where a formula of the input uses it, is not what the source's
    // input gives now (its own calculation calculates it again).
    int nUnit = 0;
    if (ReadResultAngleUnit(NORVIK_FindFirstChild(hSourceRoot, kResult), nUnit) && nUnit != GetAngleUnit())
        return SourceResult::OtherAngleUnit;
    return HoldsBrokenOffResult(hSourceRoot) ? SourceResult::BrokenOff : SourceResult::Given;
}

std::string OtherAngleUnitText(int hSourceRoot)
{
    int nUnit = 0;
    ReadResultAngleUnit(NORVIK_FindFirstChild(hSourceRoot, kResult), nUnit);
    const std::string strCalculated = AngleUnitName(nUnit);
    const std::string strSet = AngleUnitName(GetAngleUnit());
    std::vector<char> text(strlen(kOtherAngleUnit) + strCalculated.size() + strSet.size() + 1);
    snprintf(text.data(), text.size(), kOtherAngleUnit, strCalculated.c_str(), strSet.c_str());
    return text.data();
}
