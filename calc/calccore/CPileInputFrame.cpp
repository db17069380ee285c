/*
 * Reads the frame that both pile inputs share from the position's root and checks the limits a
 * pile model must keep. Each refusal throws CCalcError with a German message and the part of the
 * input at fault. ReadFrame must run before ReadSwitches, because it clears the switch map that
 * ReadSwitches then fills.
 */
#include "CPileInputFrame.h"

#include "CCalcError.h"

namespace {

// Texts of CPileInputFrame
const char* const kNoInput = "Keine Eingabedaten vorhanden.";
const char* const kNoLayers = "Keine Bodenschichten vorhanden.";
const char* const kLength = "Die Pfahllänge muss größer als 0 sein.";
const char* const kTooLong = "Die Pfahllänge ist größer als 500 m.";
const char* const kTooMany = "Zu viele Bodenschichten oder Lasten.";
const char* const kLoad = "Last ";
const char* const kLoadCase1 = ": die Lastfallnummer ";
const char* const kLoadCase2 = " liegt nicht zwischen 1 und ";

const double kMaxLength = 500.0;
const size_t kMaxItems = 1000;

} // namespace

bool CPileInputFrame::Switch(const char* pszName) const
{
    // A switch missing from the map counts as off, the same as one read as 0.
    const auto it = switches.find(pszName);
    return it != switches.end() && it->second != 0;
}

CCalcElement CPileInputFrame::ReadFrame(const CCalcElement& root)
{
    const CCalcElement input = root.Child("input");
    if (!input.Exists())
        throw CCalcError(kNoInput);
    nNorm = root.Child("info").Int("norm");
    strPosDesc = input.Text("posDesc");
    nLastfall = CLoadCombinations::Lastfall(input);
    switches.clear();
    return input;
}

void CPileInputFrame::ReadSwitches(const CCalcElement& elem, std::initializer_list<const char*> names)
{
    // Each named switch is read as an integer inside CCalcError::Within with the control values as
    // its source.
    for (const char* pszName : names)
        switches[pszName] = CCalcError::Within(CCalcError::sourceControls, [&]() { return elem.Int(pszName); });
}

void CPileInputFrame::CheckCounts(size_t nLayers, size_t nLoads)
{
    // Layers and loads are checked apart so the error names soil or loads. Exactly 1000 of either
    // still passes.
    if (nLayers > kMaxItems)
        throw CCalcError(kTooMany, CCalcError::sourceSoil);
    if (nLoads > kMaxItems)
        throw CCalcError(kTooMany, CCalcError::sourceLoads);
}

void CPileInputFrame::CheckPile(size_t nLayers, double dLength)
{
    if (nLayers == 0)
        throw CCalcError(kNoLayers, CCalcError::sourceSoil);
    // The negated test also refuses a NaN length, not only zero and negative ones.
    if (!(dLength > 0.0))
        throw CCalcError(kLength, CCalcError::sourceGeometry);
    if (dLength > kMaxLength)
        throw CCalcError(kTooLong, CCalcError::sourceGeometry);
}

void CPileInputFrame::CheckLoadCase(size_t nLoad, const std::string& strBez, int nLoadCase)
{
    if (nLoadCase >= 1 && nLoadCase <= MaxLoadCase)
        return;
    // Example: the load at index 2 named "Wind" with load case 0 gives "Last 3 (Wind): die
    // Lastfallnummer 0 liegt nicht zwischen 1 und 300." An empty strBez drops the bracketed name.
    throw CCalcError(kLoad + std::to_string(nLoad + 1) + (strBez.empty() ? std::string() : " (" + strBez + ")") +
                     kLoadCase1 + std::to_string(nLoadCase) + kLoadCase2 + std::to_string(MaxLoadCase) + ".",
                     CCalcError::sourceLoads);
}
