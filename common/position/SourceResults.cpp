#include "SourceResults.h"

#include "EarlierResults.h"
#include "RefusedResults.h"
#include "ResultFingerprint.h"

SourceResult JudgeSourceResult(int hSourceRoot)
{
    if (HoldsResultOfEarlierForm(hSourceRoot))
        return HoldsResultOfLaterForm(hSourceRoot) ? SourceResult::LaterForm : SourceResult::EarlierForm;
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
    return HoldsBrokenOffResult(hSourceRoot) ? SourceResult::BrokenOff : SourceResult::Given;
}
