#pragma once

#include "CCalcElement.h"
#include "CLoadCombinations.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// What the inputs of both pile modules share: the position's frame, the design situation, the
// switches of the output and of the checks, and the limits of a model a pile can have.
class CPileInputFrame
{
public:
    // The load-case numbers a pile takes are 1 to MaxLoadCase.
    enum { MaxLoadCase = 300 };

    std::string strPosDesc;
    int nNorm = 0;
    int nLastfall = 0;           // 0 persistent/transient (LF1, BS-P), 1 temporary (LF2, BS-T)
    std::map<std::string, int> switches;

    bool Switch(const char* pszName) const;

protected:
    // Reads "info" "norm", "posDesc" and "steu" "lastfall" and returns "input"; throws CCalcError
    // when there is no input.
    CCalcElement ReadFrame(const CCalcElement& root);
    void ReadSwitches(const CCalcElement& elem, std::initializer_list<const char*> names);
    // Throws CCalcError for more layers or loads than a pile has, naming the soil or the loads.
    static void CheckCounts(size_t nLayers, size_t nLoads);
    // Throws CCalcError when there is no layer (naming the soil) or the length is not positive or
    // beyond 500 m (naming the geometry).
    static void CheckPile(size_t nLayers, double dLength);
    // Throws CCalcError, naming the load and the loads as its source, for a load-case number
    // outside 1 to MaxLoadCase.
    template <class TLoad> static void CheckLoadCases(const std::vector<TLoad>& loads)
    {
        for (size_t i = 0; i < loads.size(); ++i)
            CheckLoadCase(i, loads[i].strBez, loads[i].lf);
    }
    static void CheckLoadCase(size_t nLoad, const std::string& strBez, int nLoadCase);

    template <class TLoad> static std::vector<int> LoadCasesOf(const std::vector<TLoad>& loads)
    {
        std::vector<int> cases;
        for (const TLoad& l : loads)
            cases.push_back(l.lf);
        return CLoadCombinations::Distinct(cases);
    }
};
