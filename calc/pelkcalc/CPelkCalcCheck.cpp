// The results of the axially loaded pile handed to the result check, named as the result
// document names them.
#include "CPelkCalc.h"

#include "CResultCheck.h"

#include <string>

// Hands the results to the check in a fixed sequence: shaft geometry, each part's skin friction
// and skin resistance, base and settlement values, four points of the resistance-settlement line,
// skin friction at each depth of m_depths, the action of every combination, then the compression
// and tension proofs and serviceability. Labels repeat, as "Mantelreibung q_s" does for parts and
// depths, so only the position in this sequence tells such entries apart.
void CPelkCalc::CheckResults(const CResultCheck& check) const
{
    const CPileResistance& r = *m_pResistance;
    check.Value("Pfahlumfang", r.Perimeter());
    check.Value("Schaftfläche", r.ShaftArea());
    check.Value("Pfahlfußfläche", r.BaseArea());
    for (const CPileResistance::CPart& p : r.Parts()) {
        check.Value("Mantelreibung q_s", p.dQs);
        check.Value("Mantelwiderstand R_s", p.dRs);
    }
    check.Value("Spitzenwiderstand q_b", r.Qb());
    check.Value("Mantelwiderstand R_s", r.Rs());
    check.Value("Spitzenwiderstand R_b", r.Rb());
    check.Value("Grenzsetzung s_g", r.Sg());
    check.Value("Setzung s_sg", r.Ssg());
    // The line is sampled at zero, at s_sg, at s_g and at 1.5 s_g. ResistanceAt gives 0 at s = 0
    // and R_k from s_g on, so the last two points carry the same value.
    for (double s : { 0.0, r.Ssg(), r.Sg(), 1.5 * r.Sg() })
        check.Value("Widerstands-Setzungslinie", r.ResistanceAt(s));
    for (double z : m_depths)
        check.Value("Mantelreibung q_s", r.QsAt(z));
    for (const CCombination& c : m_combinations.All())
        check.Value("Einwirkung (LK " + std::to_string(c.nNr) + ")", Action(c));
    // Compression comes first and tension second, matched by index with names.
    const CProof* proofs[2] = { &m_compression, &m_tension };
    const char* const names[2] = { "Druck", "Zug" };
    for (int k = 0; k < 2; ++k) {
        check.Value(std::string("Widerstand ") + names[k], proofs[k]->dRd);
        check.Value(std::string("Ausnutzung ") + names[k], proofs[k]->dUtil);
        check.Value(std::string("Mindestbewehrung ") + names[k], proofs[k]->dMinAs);
    }
    check.Value("Setzung", m_service.dSettlement);
    check.Value("Widerstand bei zulässiger Setzung", m_service.dResistance);
    check.Value("Ausnutzung Gebrauchstauglichkeit", m_service.dUtil);
}
