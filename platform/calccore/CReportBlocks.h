#pragma once

#include <string>
#include <vector>

class CLoadCombinations;
class CRtfDocument;
struct CRtfFiles;

// Parts of the result document that both pile modules write alike.
class CReportBlocks
{
public:
    // The load combinations: with bAll the protocols of the factors and rules and every
    // combination, otherwise the combinations numbered in relevant.
    static void WriteCombinations(CRtfDocument& doc, const CLoadCombinations& combinations, const CRtfFiles& files,
                                  bool bAll, const std::vector<int>& relevant);
    // "Nachweis erfüllt." or, in red, "Nachweis nicht erfüllt!" (RTF).
    static std::string Verdict(double dUtil);
    // Texts of the position's standard and design situation.
    static const char* NormText(int nNorm);
    static const char* SituationText(int nNorm, int nLastfall);
};
