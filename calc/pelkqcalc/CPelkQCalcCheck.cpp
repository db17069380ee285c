// The results of the laterally loaded pile handed to the result check, named as the result
// document names them.
#include "CPelkQCalc.h"

#include "CResultCheck.h"

#include <string>

// Hands every stored result to check, each under a label of fixed text plus, for repeated results,
// a load case, combination or layer number; that label is the only name a value goes under.
void CPelkQCalc::CheckResults(const CResultCheck& check) const
{
    for (const auto& c : m_cases) {
        // Each entry of m_cases pairs a load case number with its response, so load case 3 gets
        // the suffix " (Lastfall 3)".
        const std::string strCase = " (Lastfall " + std::to_string(c.first) + ")";
        check.Values("Verschiebung" + strCase, c.second.u);
        check.Values("Schnittgrößen" + strCase, c.second.ends);
        // The bedding force is computed here from the response by SoilReaction, not read from a
        // stored field.
        check.Value("Bettungskraft" + strCase, SoilReaction(c.second));
    }
    // Index 0 holds the earth resistance without tension and index 1 the one under tension, as the
    // two labels name them.
    check.Values("Erdwiderstand e_ph,k", m_eph[0]);
    check.Values("Erdwiderstand e_ph,k unter Zug", m_eph[1]);
    for (const CCombinationResult& r : m_results) {
        // The label takes the combination number through pComb, so every result needs pComb set.
        const std::string strComb = " (LK " + std::to_string(r.pComb->nNr) + ")";
        check.Values("Verschiebung" + strComb, r.w);
        check.Values("Moment" + strComb, r.M);
        check.Values("Querkraft" + strComb, r.V);
        check.Values("Bettungsspannung" + strComb, r.sigma);
    }
    check.Value("Nullpunkt der Biegelinie", m_earth.dZeroDepth);
    check.Value("Mobilisierte Bettungskraft", m_earth.dBhd);
    check.Value("Erdwiderstand E_ph,k", m_earth.dEphk);
    check.Value("Erdwiderstand E_ph,d", m_earth.dEphd);
    check.Value("Ausnutzung Erdwiderlager", m_earth.dUtil);
    for (const CSection& s : m_sections) {
        // nLayer counts from zero; adding 1 labels the first layer "Schicht 1".
        const std::string strLayer = " (Schicht " + std::to_string(s.nLayer + 1) + ")";
        check.Value("Bettungskraft" + strLayer, s.dSigma);
        check.Value("Erdwiderstand E_ph,k" + strLayer, s.dEphk);
        check.Value("Ausnutzung" + strLayer, s.dUtil);
    }
    check.Value("Kopfverschiebung", m_service.dMaxV);
    check.Value("Ausnutzung Gebrauchstauglichkeit", m_service.dUtil);
    check.Value("Bemessungsmoment M_Ed", m_design.dMd);
    check.Value("Normalkraft N_Ed", m_design.dNd);
    check.Value("Erforderliche Bewehrung A_s", m_design.dAs);
    check.Value("Gewählte Bewehrung A_s", m_design.dAsGew);
    check.Value("Querkraft V_Ed", m_design.dVed);
    check.Value("Normalkraft N_Ed der Querkraft", m_design.dNv);
    check.Value("Größte Querkraft V_Ed", m_design.dVedMax);
    check.Value("Querkraftwiderstand V_Rd,ct", m_design.dVrdct);
    check.Value("Querkraftwiderstand V_Rd,max", m_design.dVrdmax);
    check.Value("Bügelbewehrung a_sw", m_design.dAsw);
}
