#pragma once

#include "CPelkCalc.h"
#include "CReportBlocks.h"

class CRtfDocument;
struct CRtfFiles;

// The chapters of the axially loaded pile's result document, as the output switches ask for
// them: pile data, actions, load combinations, bearing capacity with the experience values,
// every combination, a summary (always), serviceability, checks and the resistance-settlement
// line.
class CPelkReport : private CReportBlocks
{
public:
    explicit CPelkReport(const CPelkCalc& calc);

    void Write(CRtfDocument& doc, const CRtfFiles& files) const;

private:
    void WritePile(CRtfDocument& doc) const;
    void WriteActions(CRtfDocument& doc) const;
    void WriteBearing(CRtfDocument& doc) const;
    void WriteAllCombinations(CRtfDocument& doc) const;
    // With the notes (CRtfFiles::notes) after the warnings of its verdict.
    void WriteSummary(CRtfDocument& doc, const std::vector<std::string>& notes) const;
    void WriteServiceability(CRtfDocument& doc) const;
    void WriteChecks(CRtfDocument& doc) const;
    void WriteLine(CRtfDocument& doc) const;

    const CPelkCalc& m_calc;
};
