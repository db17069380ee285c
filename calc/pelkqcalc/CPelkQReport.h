#pragma once

#include "CPelkQCalc.h"
#include "CReportBlocks.h"

class CRtfDocument;
struct CRtfFiles;

// The chapters of the laterally loaded pile's result document, as the output switches of the
// position ask for them: input, load combinations, a summary of the proofs (always), internal
// forces, bedding and earth resistance, the proofs in detail, the design, and diagrams.
class CPelkQReport : private CReportBlocks
{
public:
    explicit CPelkQReport(const CPelkQCalc& calc);

    void Write(CRtfDocument& doc, const CRtfFiles& files) const;

private:
    void WriteInput(CRtfDocument& doc) const;
    // With the notes (CRtfFiles::notes) after the warnings of its verdict.
    void WriteSummary(CRtfDocument& doc, const std::vector<std::string>& notes) const;
    void WriteInternalForces(CRtfDocument& doc) const;
    void WriteReducedBedding(CRtfDocument& doc) const;
    void WriteReducedTable(CRtfDocument& doc, const CPelkQCalc::CCombinationResult& r) const;
    void WriteBedding(CRtfDocument& doc) const;
    // The rule of the earth resistance with its coefficients and the width per layer.
    void WriteEarthResistanceRule(CRtfDocument& doc) const;
    void WriteEarthSupport(CRtfDocument& doc) const;
    void WriteServiceability(CRtfDocument& doc) const;
    void WriteDesign(CRtfDocument& doc) const;
    void WriteDiagrams(CRtfDocument& doc) const;

    // Where the program's own combinations are not shown to govern a proof.
    void WriteOwnChoice(CRtfDocument& doc) const;
    std::string CombinationName(int nResult) const;     // "LK 3 (GZT ...)"
    // A proof's name in the summary, and its utilisation: where it is not met, its governing
    // combination not shown, or it rests on a warning (the load cases that no combination of its
    // limit state holds, bMore: what else it rests on and is not met), marked so; a utilisation
    // that is a largest value as what it is at least. The proofs of this form are ultimate ones.
    std::string Proof(const std::string& strName, bool bShown, bool bMet, bool bMore = false) const;
    // Whether the ultimate proofs (with bServiceability the serviceability proof) rest on load
    // cases that no combination of their limit state holds.
    bool Warned(bool bServiceability = false) const;
    static std::string Eta(double dUtil, bool bShown);
    // "≥ " before a largest value whose governing combination is not shown.
    static std::string AtLeast(bool bShown);
    // Whether a layer's earth resistance under axial tension differs (it has wall friction).
    bool TensionDiffers() const;
    // The combinations that pull the pile upwards ("LK 2, LK 5"), when their earth resistance
    // differs from the others' (a layer with wall friction); empty otherwise.
    std::string TensionCombinations() const;
    // "Zug im Pfahl: ..." after the heading of a result under tension whose earth resistance differs.
    std::string TensionNote(const CPelkQCalc::CCombinationResult& r) const;
    bool IsRelevant(int nResult) const;
    // Nodes shown in tables: every marked node and about one per metre.
    std::vector<int> TableNodes() const;

    const CPelkQCalc& m_calc;
};
