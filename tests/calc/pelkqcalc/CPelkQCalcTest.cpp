// The proofs of the laterally loaded pile against hand calculations on the long pile of the
// closed-form checks (uniform soil, phi 30°, gamma 19 kN/m³, Es 20 MN/m², D 1 m, L 30 m). With
// the cohesion of HeadForce the earth resistance stays above the bedding everywhere, so the
// reduced bedding leaves the elastic solution as it is.
#include "CCalcError.h"
#include "CCalcRoutine.h"
#include "CCircularSection.h"
#include "CFibreSection.h"
#include "CPelkQCalc.h"
#include "CRtfDocument.h"
#include "CTestFolder.h"
#include "PelkQTestDoc.h"
#include "norvik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

// e_ph,k at the surface 2 c sqrt(Kph) = 2 * 25 * sqrt(3) = 86.6 kN/m², above 2 H beta for H up
// to 170 kN.
const double kCohesion = 25.0;

PelkQTestSetup HeadForce(double dH)
{
    PelkQTestSetup s = LongPile();
    s.layers[0].cohk = kCohesion;
    PelkQTestLoad load;
    load.h = dH;
    s.loads = { load };
    return s;
}

// HeadForce(100.0) of a permanent action (LF 1) and H kN more at the head in LF 2, of an action
// of the group.
PelkQTestSetup WithSecondHeadLoad(double dH, int nGroup)
{
    PelkQTestSetup s = HeadForce(100.0);
    PelkQTestLoad second;
    second.lf = 2;
    second.h = dH;
    s.loads.push_back(second);
    s.actions = { { 1, 0, 0, 0 }, { 2, nGroup, 0, 0 } };
    return s;
}

// LF 1: H 100 kN and a compression at the head, LF 2: H 20 kN and a tension; LK 1 1.35 x LF 1
// presses the pile, LK 2 LF 1 + 1.50 x LF 2 pulls it (the tension larger), LK 3 characteristic.
PelkQTestSetup PressedOrPulled(double dCompression, double dTension)
{
    PelkQTestSetup s = HeadForce(100.0);
    PelkQTestLoad axial;
    axial.p = dCompression;
    s.loads.push_back(axial);
    PelkQTestLoad tension;
    tension.lf = 2;
    tension.p = -dTension;
    tension.h = 20.0;
    s.loads.push_back(tension);
    s.combinations = { { "GZT GEO BS-P", "1.35*(1)" }, { "GZT GEO BS-P", "1.00*(1) + 1.50*(2)" },
                       { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } };
    return s;
}

// The setup calculated through the routine, as the plug-in starts it: the text of its result
// document.
std::string DocumentText(const PelkQTestSetup& s, CPelkQCalc& calc)
{
    CTestFolder folder;
    const int hDoc = BuildPelkQDocument(s, folder.Path("pos.kvx").c_str());
    CCalcRoutine::Calculate(hDoc, 1, calc);
    EXPECT_EQ(0, NORVIK_GetInt(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"), "abbruch"));
    NORVIK_CloseDoc(hDoc);
    return RichEditText(CTestFolder::ReadFile(folder.Path("pos.rtf")), nullptr);
}

// Largest |M| of a node result.
double MaxMoment(const CPelkQCalc::CCombinationResult& r)
{
    double d = 0.0;
    for (double m : r.M)
        d = std::max(d, std::fabs(m));
    return d;
}

} // namespace

TEST(CPelkQCalcTest, EarthSupportOfLongPileByHand)
{
    const PelkQTestSetup s = HeadForce(100.0);
    PelkQComputed c(s);
    const double beta = Beta(s);
    // Without combinations: LK 1 = 1.35 x LF 1 (ultimate), LK 2 = 1.0 x LF 1 (serviceability).
    const CPelkQCalc::CEarthSupport& eb = c.calc.EarthSupport();
    ASSERT_EQ(0, eb.nResult);
    // First zero of w = 2 H beta/k e^(-beta z) cos(beta z) at pi / (2 beta).
    const double z0 = kPi / (2.0 * beta);
    EXPECT_NEAR(z0, eb.dZeroDepth, 0.01 * z0);
    // Bedding above it: 1.35 * 2 H * integral of e^(-x) cos x from 0 to pi/2 = (1 + e^(-pi/2)) / 2.
    const double dBhd = 1.35 * 2.0 * 100.0 * 0.5 * (1.0 + std::exp(-kPi / 2.0));
    EXPECT_NEAR(dBhd, eb.dBhd, 0.02 * dBhd);
    // Earth resistance over the same zone: Kph 3, e = 3 * 19 * t + 2 c sqrt(3), width 1 m.
    const double dEphk = 3.0 * 19.0 * eb.dZeroDepth * eb.dZeroDepth / 2.0 + 2.0 * kCohesion * std::sqrt(3.0) * eb.dZeroDepth;
    EXPECT_NEAR(dEphk, eb.dEphk, 1e-6 * dEphk);
    EXPECT_DOUBLE_EQ(1.40, eb.dGammaRe);
    EXPECT_NEAR(dEphk / 1.40, eb.dEphd, 1e-6 * dEphk);
    EXPECT_NEAR(eb.dBhd / eb.dEphd, eb.dUtil, 1e-12);
}

TEST(CPelkQCalcTest, WallFrictionDoesNotHelpAPilePulledUpwards)
{
    // phi 30°: K_ph / K_pch 3.0 / 3.4641 for delta 0, 4.6327 / 6.2920 for |delta| 20° against the
    // rising wedge, 1.2973 / 0.5149 for delta -20° (the wedge moving up with the pile).
    struct Case { double dDelta; double dP; double dKph; double dKpch; bool bNamed; const char* why; };
    const Case kCases[] = {
        { 20.0, 500.0, 4.6327, 6.2920, false, "compression: the wall friction helps" },
        { -20.0, 500.0, 4.6327, 6.2920, false, "compression: |delta| whatever its sign" },
        { 20.0, -500.0, 3.0, 3.4641, true, "tension: delta 0" },
        { -20.0, -500.0, 1.2973, 0.5149, true, "tension: the entered negative delta" },
        { 0.0, -500.0, 3.0, 3.4641, false, "tension without wall friction: nothing differs" },
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.why);
        PelkQTestSetup s = HeadForce(100.0);
        s.layers[0].deltap = k.dDelta;
        s.loads[0].p = k.dP;
        CTestFolder folder;
        const int hDoc = BuildPelkQDocument(s, folder.Path("pos.kvx").c_str());
        CPelkQCalc calc;
        CCalcRoutine::Calculate(hDoc, 1, calc);
        ASSERT_EQ(0, NORVIK_GetInt(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"), "abbruch"));
        ASSERT_EQ(0, calc.EarthSupport().nResult) << "LK 1 = 1.35 x LF 1";
        EXPECT_EQ(k.dP < 0.0, calc.Results()[0].bTension);
        // The earth resistance of both proofs and the cap of the springs take the same coefficients.
        const double z0 = calc.EarthSupport().dZeroDepth;
        const double dEphk = k.dKph * 19.0 * z0 * z0 / 2.0 + kCohesion * k.dKpch * z0;
        EXPECT_NEAR(dEphk, calc.EarthSupport().dEphk, 1e-4 * dEphk);
        const double dSection = k.dKph * 19.0 * 30.0 * 30.0 / 2.0 + kCohesion * k.dKpch * 30.0;
        EXPECT_NEAR(dSection, calc.Sections()[0].dEphk, 1e-4 * dSection);
        const CPelkQCalc::CCombinationResult& r = calc.Results()[0];
        const std::vector<double>& z = calc.Model().Depths();
        for (size_t i = 0; i < z.size(); ++i)
            EXPECT_LE(std::fabs(r.sigma[i]), k.dKph * 19.0 * z[i] + kCohesion * k.dKpch + 1e-6) << z[i];

        const std::string strText = RichEditText(CTestFolder::ReadFile(folder.Path("pos.rtf")), nullptr);
        EXPECT_EQ(k.bNamed, strText.find("LK 1, LK 2: Zug im Pfahl, der Pfahl bewegt sich nach oben.") != std::string::npos)
            << "the summary names the combinations";
        NORVIK_CloseDoc(hDoc);
    }
}

TEST(CPelkQCalcTest, SectionProofOfLongPileByHand)
{
    const PelkQTestSetup s = HeadForce(100.0);
    PelkQComputed c(s);
    ASSERT_EQ(1u, c.calc.Sections().size());
    const CPelkQCalc::CSection& sec = c.calc.Sections()[0];
    // Sum of |bedding| over the pile: 1.35 * 2 H * integral of e^(-x) |cos x| over 0..infinity.
    const double dHalf = 0.5 * (1.0 + std::exp(-kPi / 2.0));
    const double dTail = std::exp(-kPi / 2.0) * 0.5 * (1.0 + std::exp(-kPi)) / (1.0 - std::exp(-kPi));
    const double dSigma = 1.35 * 2.0 * 100.0 * (dHalf + dTail);
    EXPECT_NEAR(dSigma, sec.dSigma, 0.02 * dSigma);
    const double dEphk = 3.0 * 19.0 * 30.0 * 30.0 / 2.0 + 2.0 * kCohesion * std::sqrt(3.0) * 30.0;
    EXPECT_NEAR(dEphk, sec.dEphk, 1e-6 * dEphk);
    EXPECT_NEAR(sec.dSigma * 1.40 / sec.dEphk, sec.dUtil, 1e-12);
}

TEST(CPelkQCalcTest, DesignOfLongPileByHand)
{
    const PelkQTestSetup s = HeadForce(100.0);
    PelkQComputed c(s);
    const double beta = Beta(s);
    const CPelkQCalc::CDesign& d = c.calc.Design();
    const double dMd = 1.35 * 0.3224 * 100.0 / beta;
    EXPECT_NEAR(dMd, d.dMd, 0.02 * dMd);
    EXPECT_NEAR(d.dMd, d.dMaxM, 1e-9);
    EXPECT_DOUBLE_EQ(0.0, d.dNd);
    // The section of the largest moment, designed by strain compatibility.
    const CCircularSection section(1.0, CPelkQCalc::BarAxis(), 30000.0, 500000.0);
    double dAs = 0.0;
    ASSERT_TRUE(section.RequiredSteel(d.dMd, 0.0, dAs));
    EXPECT_NEAR(dAs * 1.0e4, d.dAs, 1e-6);
    EXPECT_DOUBLE_EQ(25.0, d.dAsMin) << "0.5 m² < A_c <= 1 m²";
    EXPECT_EQ(8, d.nBars);
    EXPECT_NEAR(8 * kPi, d.dAsGew, 1e-9);
    EXPECT_NEAR(135.0, d.dVed, 1e-6);
    // "DIN EN 1992 / 1997" without the annex: nu = 0.6 (1 - 30/250), f_cd = 30 / 1.5.
    EXPECT_NEAR(0.9 * 0.72 * 0.6 * (1.0 - 30.0 / 250.0) * 20.0 / 2.0 * 1000.0, d.dVrdmax, 1e-6);
    EXPECT_DOUBLE_EQ(0.0, d.dAsw);

    // k = 1.5, rho = 12.57 cm² / (0.9 m * 0.8 m): 0.10 k (100 rho fck)^(1/3) = 0.2604 N/mm² is
    // above v_min after the German annex for d = 800 mm, (0.0375 / 1.5) k^1.5 sqrt(fck) = 0.2515,
    // and below the recommended 0.035 k^1.5 sqrt(fck) = 0.3521 of the codes without the annex.
    const double rho = 4.0 * kPi / 7200.0;
    const double vCalc = 0.10 * 1.5 * std::cbrt(100.0 * rho * 30.0);
    const double vGerman = 0.025 * std::pow(1.5, 1.5) * std::sqrt(30.0);
    const double vRecommended = 0.035 * std::pow(1.5, 1.5) * std::sqrt(30.0);
    struct Case { int nNorm; bool bGerman; double vMin; double vRdc; };
    const Case kCases[] = {
        { 0, false, vRecommended, vRecommended },    // "DIN EN 1992 / 1997", no annex
        { 30, true, vGerman, vCalc },                // "DIN EN 1992 / 1997 / NA"
        { 1, true, vGerman, vCalc },                 // "DIN 1045-1 / DIN 1054": the same v_min
        { 12, false, vRecommended, vRecommended },   // "SIA 262 / SIA 267"
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.nNorm);
        PelkQTestSetup coded = s;
        coded.nNorm = k.nNorm;
        PelkQComputed cc(coded);
        const CPelkQCalc::CDesign& dc = cc.calc.Design();
        EXPECT_EQ(k.bGerman, dc.bGermanAnnex);
        EXPECT_NEAR(k.vMin, dc.dVmin, 1e-12);
        EXPECT_NEAR(k.vRdc * 0.72 * 1000.0, dc.dVrdct, 1e-6);
    }
}

TEST(CPelkQCalcTest, ShearConstantsFollowTheCodeAndAreNamedInTheDocument)
{
    // f_ck 12 N/mm² and the 8 bars of A_s,min: C_Rd,c k (100 rho f_ck)^(1/3) lies above v_min in
    // both sets, and an axial force of 1.35 x 500 kN gives sigma_cp = 0.859 N/mm² < 0.2 f_cd, so
    // that each constant of a set counts.
    PelkQTestSetup s = HeadForce(100.0);
    s.dFck = 12.0;
    s.loads[0].p = 500.0;
    const double k = 1.5;
    const double dSigmaCp = 1.35 * 500.0 / 1000.0 / (kPi / 4.0);
    const double dKappaRecommended = 0.035;
    const double dKappaGerman = 0.0375 / 1.5;     // d = 800 mm
    struct Case { int nNorm; double dCRdc; double dK1; double dKappa; const char* pszSource; };
    const Case kCases[] = {
        { 0, 0.18 / 1.5, 0.15, dKappaRecommended, "DIN EN 1992-1-1, 6.2.2, empfohlene Werte" },
        { 30, 0.15 / 1.5, 0.12, dKappaGerman, "DIN EN 1992-1-1/NA, 6.2.2" },
        { 1, 0.15 / 1.5, 0.12, dKappaGerman, "DIN 1045-1, 10.3.3" },
        // SIA 262's own rules are not followed: the document says what is taken instead.
        { 12, 0.18 / 1.5, 0.15, dKappaRecommended, "DIN EN 1992-1-1, 6.2.2, empfohlene Werte (nicht SIA 262)" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.nNorm);
        PelkQTestSetup coded = s;
        coded.nNorm = c.nNorm;
        CPelkQCalc calc;
        const std::string strText = DocumentText(coded, calc);
        const CPelkQCalc::CDesign& d = calc.Design();
        EXPECT_NEAR(c.dCRdc, d.shear.dCRdc, 1e-12);
        EXPECT_NEAR(c.dK1, d.shear.dK1, 1e-12);
        const double rho = d.dAsGew / 2.0 * 1.0e-4 / 0.72;
        const double vCalc = c.dCRdc * k * std::cbrt(100.0 * rho * 12.0);
        const double vMin = c.dKappa * std::pow(k, 1.5) * std::sqrt(12.0);
        ASSERT_GT(vCalc, vMin) << "C_Rd,c counts";
        EXPECT_NEAR(vMin, d.dVmin, 1e-12);
        EXPECT_NEAR((vCalc + c.dK1 * dSigmaCp) * 0.72 * 1000.0, d.dVrdct, 1e-6);

        EXPECT_NE(std::string::npos, strText.find("C_Rd,c, k_1 und v_min nach " + std::string(c.pszSource) + "."));
        for (const std::string& strValue : { CRtfDocument::Num(c.dCRdc, 3), CRtfDocument::Num(c.dK1, 2) })
            EXPECT_NE(std::string::npos, strText.find(strValue)) << strValue;
    }
}

TEST(CPelkQCalcTest, MinimumShearStressByHand)
{
    struct Case { double d; bool bGerman; double v; const char* why; };
    const double f = std::sqrt(30.0);
    const Case kCases[] = {
        { 0.5, true, 0.0525 / 1.5 * std::pow(1.0 + std::sqrt(0.4), 1.5) * f, "d <= 600 mm: 0.0525 / gamma_c" },
        { 0.7, true, 0.0450 / 1.5 * std::pow(1.0 + std::sqrt(2.0 / 7.0), 1.5) * f, "700 mm: halfway, 0.045 / gamma_c" },
        { 1.0, true, 0.0375 / 1.5 * std::pow(1.0 + std::sqrt(0.2), 1.5) * f, "d > 800 mm: 0.0375 / gamma_c" },
        { 0.5, false, 0.035 * std::pow(1.0 + std::sqrt(0.4), 1.5) * f, "recommended value" },
        { 0.7, false, 0.035 * std::pow(1.0 + std::sqrt(2.0 / 7.0), 1.5) * f, "recommended value" },
        { 1.0, false, 0.035 * std::pow(1.0 + std::sqrt(0.2), 1.5) * f, "recommended value" },
        { 0.1, true, 0.035 * std::pow(2.0, 1.5) * f, "k at most 2" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(c.v, CPelkQCalc::MinShearStress(c.d, 30.0, c.bGerman), 1e-12);
    }
}

TEST(CPelkQCalcTest, EveryCombinationIsDesignedAndTheGoverningOneNamed)
{
    // Compression relieves the section; the smaller moment with tension governs.
    const PelkQTestSetup s = PressedOrPulled(2000.0, 1500.0);
    PelkQComputed c(s);
    const CPelkQCalc::CDesign& d = c.calc.Design();
    ASSERT_EQ(2u, d.cases.size()) << "the ultimate combinations";
    const CCircularSection section(1.0, CPelkQCalc::BarAxis(), 30000.0, 500000.0);
    const double dN[2] = { 1.35 * 2000.0, 2000.0 - 1.5 * 1500.0 };
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const CPelkQCalc::CDesignCase& dc = d.cases[k];
        EXPECT_EQ(k, dc.nResult);
        EXPECT_NEAR(dN[k], dc.dNd, 1e-9);
        EXPECT_NEAR(MaxMoment(c.calc.Results()[k]), dc.dMd, 1e-9);
        double dAs = 0.0;
        section.RequiredSteel(dc.dMd, dc.dNd, dAs);
        EXPECT_NEAR(dAs * 1.0e4, dc.dAs, 1e-6);
    }
    EXPECT_GT(d.cases[0].dMd, d.cases[1].dMd);
    EXPECT_GT(d.cases[1].dAs, d.cases[0].dAs);
    EXPECT_EQ(1, d.nResultM);
    EXPECT_NEAR(d.cases[1].dAs, d.dAs, 1e-12);
    EXPECT_NEAR(d.cases[1].dNd, d.dNd, 1e-12);
    EXPECT_NEAR(d.cases[0].dMd, d.dMaxM, 1e-9) << "the largest moment is still exported";
}

TEST(CPelkQCalcTest, ReducedBeddingAgainstTheElasticPlasticBeam)
{
    // phi 0, no weight: e_ph,k = 2 c over the width 1 m, the cap q = 2 c kN/m at every depth.
    // Down to the depth a the soil holds q; below it the beam is elastic and semi-infinite with
    // V_a = H - q a and M_a = H a - q a² / 2 at its end, whose deflection there is q / k:
    // 2 beta (V_a + beta M_a) = q, a quadratic for a.
    const double H = 100.0;
    struct Case { double c; const char* why; };
    const Case kCases[] = {
        { 10.0, "long plastic zone: largest moment inside it, at H / q" },
        { 20.0, "short plastic zone: largest moment in the elastic part" },
        { 200.0, "strong soil: no spring reaches the cap" },
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.why);
        PelkQTestSetup s = LongPile();
        s.layers[0].phik = 0.0;
        s.layers[0].gamma = 0.0;
        s.layers[0].cohk = k.c;
        PelkQTestLoad load;
        load.h = H;
        s.loads = { load };
        PelkQComputed c(s);
        const double beta = Beta(s);
        const double kLine = 20000.0;
        const double q = 2.0 * k.c;
        // beta² q a² + (2 beta q - 2 beta² H) a + q - 2 beta H = 0, the positive root.
        const double A = beta * beta * q;
        const double B = 2.0 * beta * q - 2.0 * beta * beta * H;
        const double C = q - 2.0 * beta * H;
        const double a = C >= 0.0 ? 0.0 : (-B + std::sqrt(B * B - 4.0 * A * C)) / (2.0 * A);
        const double Va = H - q * a;
        const double Ma = H * a - q * a * a / 2.0;
        double dMax = H / q < a ? H * H / (2.0 * q) : Ma;
        for (double x = 0.0; x < 10.0 / beta; x += 0.001) {
            const double e = std::exp(-beta * x);
            dMax = std::max(dMax, e * (Va / beta * std::sin(beta * x) + Ma * (std::cos(beta * x) + std::sin(beta * x))));
        }
        const CPelkQCalc::CCombinationResult& r = c.calc.ReducedLoadCases().at(1);
        EXPECT_NEAR(dMax, MaxMoment(r), 0.015 * dMax) << "a = " << a;
        // The bedding is capped down to a and elastic below.
        const std::vector<double>& z = c.calc.Model().Depths();
        double dPlastic = 0.0;
        for (size_t i = 0; i < z.size(); ++i) {
            EXPECT_LE(std::fabs(r.sigma[i]), q + 1e-9);
            if (std::fabs(r.sigma[i]) >= q - 1e-6)
                dPlastic = z[i];
        }
        EXPECT_NEAR(a, dPlastic, 0.25);
        if (a == 0.0)
            EXPECT_NEAR(2.0 * H * beta / kLine, r.w[0], 0.02 * 2.0 * H * beta / kLine) << "the elastic head displacement";
        // The earth support takes the capped bedding: never more than the resistance over its zone.
        EXPECT_LE(c.calc.EarthSupport().dBhd, c.calc.EarthSupport().dEphk * (1.0 + 1e-9));
        // The combinations are the same, with reduced bedding: LK 1 is 1.35 x LF 1.
        EXPECT_GE(MaxMoment(c.calc.Results()[0]), 1.35 * MaxMoment(r) - 1e-6);
    }
}

TEST(CPelkQCalcTest, ProgramCombinationsByActionType)
{
    // Without combinations: LF 1 permanent, LF 2 variable (psi0 0.6): 1.35 x LF 1 + 1.50 x LF 2.
    PelkQTestSetup s = HeadForce(60.0);
    PelkQTestLoad wind;
    wind.lf = 2;
    wind.h = 40.0;
    s.loads.push_back(wind);
    CTestAction g;
    CTestAction w;
    w.lf = 2;
    w.nGroup = 1;
    s.actions = { g, w };
    s.psi0 = { 0.6 };
    PelkQComputed c(s);
    // Of 1.35 and 1.00 x LF 1 alone and with LF 2 leading the one that governs every ultimate
    // proof, of the characteristic ones that of the largest displacement.
    ASSERT_EQ(2u, c.calc.Results().size());
    EXPECT_EQ("1.35*(1) + 1.50*(2)", c.calc.Results()[0].pComb->strRegel);
    EXPECT_EQ("1.00*(1) + 1.00*(2)", c.calc.Results()[1].pComb->strRegel);
    EXPECT_FALSE(c.calc.Results()[1].pComb->bUltimate);
    const double dMd = 0.3224 * (1.35 * 60.0 + 1.5 * 40.0) / Beta(s);
    EXPECT_NEAR(dMd, c.calc.Design().dMd, 0.02 * dMd);
    // Unknown action types: refused rather than designed for a part of the load.
    PelkQTestSetup unknown = s;
    unknown.actions = { g };
    try {
        PelkQComputed refused(unknown);
        ADD_FAILURE() << "no error";
    } catch (const CCalcError& e) {
        EXPECT_STREQ("Keine Lastkombinationen vorhanden.", e.what());
    }
}

TEST(CPelkQCalcTest, OwnAndGeneratedCombinationsFindTheGoverningDesignByHand)
{
    // Wind from both sides as two variable load cases of +-100 kN (psi0 of the code, 0.6):
    // H_d = 1.50 x 100 = 150 kN, M_d = 0.3224 H_d / beta (not 60 kN with the other side at psi0),
    // in one alternative group or not.
    for (int nAlternative : { 0, 1 }) {
        for (bool bGenerated : { false, true }) {
            SCOPED_TRACE(std::to_string(nAlternative) + (bGenerated ? " generated" : " own"));
            PelkQTestSetup s = HeadForce(100.0);
            PelkQTestLoad other;
            other.lf = 2;
            other.h = -100.0;
            s.loads.push_back(other);
            s.actions = { { 1, 1, 11, nAlternative }, { 2, 1, 11, nAlternative } };
            if (bGenerated)
                s.combinations = GeneratedCombinations(s.actions, { 6, 5 });
            PelkQComputed c(s);
            EXPECT_EQ(!bGenerated, c.calc.Combinations().HasDefaultCombinations());
            const double dMd = 0.3224 * 150.0 / Beta(s);
            EXPECT_NEAR(dMd, c.calc.Design().dMd, 0.02 * dMd);
            EXPECT_NEAR(150.0, c.calc.Design().dVed, 1e-6);
        }
    }

    // Permanent N = 1000 kN with a variable head moment of 600 kNm: M_Ed = 900 kNm governs with
    // N = 1.00 x 1000 kN, which needs more steel than with 1.35 x 1000 kN (D 1 m, C30/37, B500:
    // 32.1 against 24.7 cm²).
    const CCircularSection section(1.0, CPelkQCalc::BarAxis(), 30000.0, 500000.0);
    double dAsInf = 0.0;
    double dAsSup = 0.0;
    ASSERT_TRUE(section.RequiredSteel(900.0, 1000.0, dAsInf));
    ASSERT_TRUE(section.RequiredSteel(900.0, 1350.0, dAsSup));
    EXPECT_NEAR(32.1, dAsInf * 1.0e4, 0.05);
    EXPECT_NEAR(24.7, dAsSup * 1.0e4, 0.05);
    for (bool bGenerated : { false, true }) {
        SCOPED_TRACE(bGenerated ? "generated" : "own");
        PelkQTestSetup s = HeadForce(0.0);
        s.loads[0].p = 1000.0;
        PelkQTestLoad moment;
        moment.lf = 2;
        moment.m = 600.0;
        s.loads.push_back(moment);
        s.actions = { { 1, 0, 0 }, { 2, 1, 11 } };
        if (bGenerated)
            s.combinations = GeneratedCombinations(s.actions, { 6, 5 });
        PelkQComputed c(s);
        const CPelkQCalc::CDesign& d = c.calc.Design();
        EXPECT_NEAR(900.0, d.dMd, 1e-6);
        EXPECT_NEAR(1000.0, d.dNd, 1e-9);
        EXPECT_NEAR(dAsInf * 1.0e4, d.dAs, 1e-6);
    }
}

TEST(CPelkQCalcTest, CombinationsSuperposeLoadCases)
{
    PelkQTestSetup s = HeadForce(100.0);
    PelkQTestLoad wind;
    wind.lf = 2;
    wind.h = 20.0;
    wind.p = 0.0;
    PelkQTestLoad axial;
    axial.lf = 1;
    axial.p = 400.0;
    s.loads.push_back(wind);
    s.loads.push_back(axial);
    s.nServiceability = 1;
    s.dAllowed = 0.5;
    s.combinations = { { "GZT GEO BS-P", "1.35*(1) + 1.50*(2)" }, { "GZT außergewöhnlich", "1.00*(1) + 1.00*(2)" },
                       { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } };
    PelkQComputed c(s);
    const double beta = Beta(s);
    ASSERT_EQ(3u, c.calc.Results().size());
    const double k = 20000.0;
    const double w0 = 2.0 * 120.0 * beta / k;
    EXPECT_NEAR(w0 * 100.0, c.calc.Serviceability().dMaxV, 0.02 * w0 * 100.0);
    EXPECT_NEAR(c.calc.Serviceability().dMaxV / 0.5, c.calc.Serviceability().dUtil, 1e-12);
    EXPECT_EQ(2, c.calc.Serviceability().nResult);
    const double dMd = 0.3224 * (1.35 * 100.0 + 1.5 * 20.0) / beta;
    EXPECT_NEAR(dMd, c.calc.Design().dMd, 0.02 * dMd);
    EXPECT_NEAR(1.35 * 400.0, c.calc.Design().dNd, 1e-9) << "axial force of the governing combination";
    EXPECT_DOUBLE_EQ(1.20, c.calc.GammaRe(*c.calc.Results()[1].pComb)) << "accidental";
    EXPECT_DOUBLE_EQ(1.40, c.calc.GammaRe(*c.calc.Results()[0].pComb));
}

TEST(CPelkQCalcTest, WaterAndTemporarySituationLowerTheResistance)
{
    PelkQTestSetup dry = HeadForce(100.0);
    PelkQTestSetup wet = HeadForce(100.0);
    wet.dWater = 0.0;
    wet.nLastfall = 1;
    PelkQComputed a(dry);
    PelkQComputed b(wet);
    // Same stiffness, same zone; buoyant weight 9 instead of 19 kN/m³, the cohesion's part alike.
    const double z0 = a.calc.EarthSupport().dZeroDepth;
    EXPECT_NEAR(z0, b.calc.EarthSupport().dZeroDepth, 1e-9);
    EXPECT_NEAR(a.calc.EarthSupport().dEphk - 3.0 * 10.0 * z0 * z0 / 2.0, b.calc.EarthSupport().dEphk, 1e-6);
    EXPECT_DOUBLE_EQ(1.30, b.calc.EarthSupport().dGammaRe);
}

TEST(CPelkQCalcTest, SpatialEarthResistanceStaysOnThePlaneWidth)
{
    // The widening min(3D, D + t tan phi) overstated the limit load; "raum" keeps the plane width D.
    PelkQTestSetup plane = HeadForce(100.0);
    PelkQTestSetup spatial = HeadForce(100.0);
    spatial.nRaum = 1;
    PelkQComputed a(plane);
    PelkQComputed b(spatial);
    for (double z : { 0.5, 3.0, 10.0 })
        EXPECT_DOUBLE_EQ(1.0, b.calc.Soil().Width(0, z)) << z;
    EXPECT_DOUBLE_EQ(a.calc.EarthSupport().dEphk, b.calc.EarthSupport().dEphk);
    EXPECT_DOUBLE_EQ(a.calc.Soil().ReactionLimit(0, 5.0), b.calc.Soil().ReactionLimit(0, 5.0));
}

namespace {

// The cells of the result document's table row that starts with the text, "" without one.
std::string TableRow(const std::string& strRtf, const std::string& strFirstCell)
{
    const size_t nAt = strRtf.find("\\fs18 " + strFirstCell + "\\cell");
    if (nAt == std::string::npos)
        return std::string();
    return strRtf.substr(nAt, strRtf.find("\\row", nAt) - nAt);
}

// D 1.0 m, 12 m in stiff clay (Es 60 MN/m², undrained c_u 210 kN/m²): G P 3000 kN at dDepth below
// the head, Q H dH at dHDepth; dBoundary > 0 splits the clay there into two equal layers, which
// sets a node and changes the spacing of the nodes about the load.
PelkQTestSetup AxialLoadBelowTheHead(double dDepth, double dBoundary, double dH, double dHDepth)
{
    PelkQTestSetup s;
    s.dLength = 12.0;
    s.layers[0] = { 12.0, 60.0, 60.0, 20.0, 0.0, 0.0, 210.0, "T" };
    if (dBoundary > 0.0) {
        s.layers.push_back(s.layers[0]);
        s.layers[0].d = dBoundary;
        s.layers[1].d = 12.0 - dBoundary;
    }
    PelkQTestLoad g;
    g.p = 3000.0;
    g.abstand = dDepth;
    PelkQTestLoad q;
    q.lf = 2;
    q.h = dH;
    q.abstand = dHDepth;
    s.loads = { g, q };
    s.actions = { { 1, 0, 0 }, { 2, 1, 0 } };
    s.psi0 = { 0.7 };
    return s;
}

} // namespace

// The shear reinforcement is governed by the least reserve (here a combination that pulls the
// pile), the strut by the largest shear force (one that presses it): the results and the
// summary show both, each with its combination.
TEST(CPelkQCalcTest, BothShearCasesAreNamedInTheResultsAndTheSummary)
{
    const PelkQTestSetup s = PressedOrPulled(3000.0, 2500.0);
    CTestFolder folder;
    const int hDoc = BuildPelkQDocument(s, folder.Path("pos.kvx").c_str());
    CPelkQCalc calc;
    CCalcRoutine::Calculate(hDoc, 1, calc);
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
    ASSERT_EQ(0, NORVIK_GetInt(hResult, "abbruch"));
    const CPelkQCalc::CDesign& d = calc.Design();
    ASSERT_NE(d.nResultV, d.nResultVmax) << "the two cases differ";
    const int nLk = calc.Results()[d.nResultV].pComb->nNr;
    const int nLkMax = calc.Results()[d.nResultVmax].pComb->nNr;
    EXPECT_EQ(2, nLk) << "the pile pulled has the least reserve";
    EXPECT_EQ(1, nLkMax) << "1.35 x 100 kN against 100 + 1.5 x 20 kN";
    EXPECT_LT(d.dVed, d.dVedMax);

    const int hShear = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hResult, "bemessung"), "schub");
    EXPECT_DOUBLE_EQ(d.dVed, NORVIK_GetDouble(hShear, "ved"));
    EXPECT_EQ(nLk, NORVIK_GetInt(hShear, "rel_lk"));
    EXPECT_DOUBLE_EQ(d.dVedMax, NORVIK_GetDouble(hShear, "ved_max"));
    EXPECT_EQ(nLkMax, NORVIK_GetInt(hShear, "rel_lk_max"));

    const std::string strRtf = CTestFolder::ReadFile(folder.Path("pos.rtf"));
    const struct
    {
        const char* pszProof;
        double dValue;
        int nLk;
    } rows[] = { { "Querkraft (Bewehrung)", d.dVed, nLk }, { "Querkraft (Druckstrebe)", d.dVedMax, nLkMax } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszProof);
        const std::string strRow = TableRow(strRtf, row.pszProof);
        ASSERT_FALSE(strRow.empty());
        EXPECT_NE(std::string::npos, strRow.find(" = " + CRtfDocument::Num(row.dValue, 2) + " kN")) << strRow;
        EXPECT_NE(std::string::npos, strRow.find("\\fs18 " + std::to_string(row.nLk) + "\\cell")) << strRow;
    }
    NORVIK_CloseDoc(hDoc);
}

TEST(CPelkQCalcTest, BothSidesOfAnAxialLoadAreDesigned)
{
    // The moment at the node of an axial point load acts just above the load with the axial
    // force from above, and just below with the one from below. Against an independent check of
    // every combination at both sides of every node: per axial force the largest moment (more
    // moment at the same axial force needs more steel) designed fibre by fibre, and the shear
    // case of the most stirrups, else the least reserve.
    // With H 600 kN at the head the moment grows through the load at 1.00 m: 686.7 kNm there
    // with N 0 needs 39.64 cm²; paired with the axial force from below only, the section was
    // designed for 555.5 kNm at 0.75 m (31.24 cm²).
    struct Case { double dDepth; double dBoundary; double dH; double dHDepth; const char* why; };
    const Case kCases[] = {
        { 1.0, 0.0, 600.0, 0.0, "P 3000 kN at 1.00 m, nodes every 0.25 m" },
        { 1.0, 1.05, 600.0, 0.0, "a node 5 cm below the load" },
        { 1.0, 0.93, 600.0, 0.0, "a node 7 cm above the load" },
        { 0.5, 0.0, 600.0, 0.0, "the load at 0.50 m" },
        { 1.37, 0.0, 600.0, 0.0, "the load at 1.37 m, between the regular nodes" },
        { 1.6, 1.62, 600.0, 0.0, "the load at 1.60 m, a node 2 cm below" },
        { 4.0, 0.0, 600.0, 0.0, "the load below the largest moment" },
        { 1.0, 0.0, 50.0, 0.0, "H 50 kN: no stirrups, the least reserve at the head" },
        { 2.0, 0.0, 100.0, 2.0, "H 100 kN at the load: no stirrups, the least reserve just above it" },
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.why);
        const PelkQTestSetup s = AxialLoadBelowTheHead(k.dDepth, k.dBoundary, k.dH, k.dHDepth);
        PelkQComputed c(s);
        const CPelkQCalc& calc = c.calc;
        const std::vector<double>& z = calc.Model().Depths();
        const int nElem = calc.Model().ElementCount();
        const CFibreSection fibres(1.0, CPelkQCalc::BarAxis(), 30000.0, 500000.0, 2000);
        const CPelkQCalc::CDesign& d = calc.Design();
        const CPelkQCalc::CShearCheck shear = calc.ShearCheck(d.dAsGew);
        double dAs = -1.0;
        double dNd = 0.0;
        double dV = -1.0;
        double dNv = 0.0;
        double dDepthV = 0.0;
        for (const CPelkQCalc::CCombinationResult& r : calc.Results()) {
            if (!r.pComb->bUltimate)
                continue;
            std::vector<std::pair<double, double>> largest;     // (N, largest |M|)
            for (int i = 0; i <= nElem; ++i) {
                for (bool bAbove : { true, false }) {
                    if ((bAbove && i == 0) || (!bAbove && i == nElem))
                        continue;
                    double N = 0.0;
                    for (const PelkQTestLoad& l : s.loads) {
                        if (bAbove ? l.abstand < z[i] - 1e-6 : l.abstand < z[i] + 1e-6)
                            N += r.pComb->Factor(l.lf) * l.p;
                    }
                    const size_t e = bAbove ? 4 * static_cast<size_t>(i - 1) + 2 : 4 * static_cast<size_t>(i);
                    const double M = std::fabs(r.ends[e + 1]);
                    const double V = std::fabs(r.ends[e]);
                    auto it = std::find_if(largest.begin(), largest.end(), [&](const std::pair<double, double>& p) {
                        return std::fabs(p.first - N) < 1e-6;
                    });
                    if (it == largest.end())
                        largest.emplace_back(N, M);
                    else
                        it->second = std::max(it->second, M);
                    if (dV < 0.0 || shear.Governs(V, N, dV, dNv)) {
                        dV = V;
                        dNv = N;
                        dDepthV = z[i];
                    }
                }
            }
            for (const auto& p : largest) {
                double as = 0.0;
                ASSERT_TRUE(fibres.RequiredSteel(p.second, p.first, as));
                if (as * 1.0e4 > dAs) {
                    dAs = as * 1.0e4;
                    dNd = p.first;
                }
            }
        }
        EXPECT_NEAR(dAs, d.dAs, 0.005 * dAs + 0.01);
        EXPECT_NEAR(dNd, d.dNd, 1e-6);
        // The library's own pair, checked fibre by fibre.
        double dOwn = 0.0;
        ASSERT_TRUE(fibres.RequiredSteel(d.dMd, d.dNd, dOwn));
        EXPECT_NEAR(dOwn * 1.0e4, d.dAs, 0.005 * d.dAs + 0.01);
        EXPECT_EQ(d.dNd == 0.0 && d.dDepthM >= k.dDepth - 1e-3, d.bAboveLoad);
        EXPECT_NEAR(dV, d.dVed, 1e-6);
        EXPECT_NEAR(dNv, d.dNv, 1e-6);
        EXPECT_NEAR(dDepthV, d.dDepthV, 1e-9);
        std::printf("[ %s ] M_Ed %.1f kNm at z %.2f m with N_Ed %.1f kN: A_s,erf %.2f cm²; V_Ed %.1f kN with N %.1f kN at %.2f m\n",
                    k.why, d.dMd, d.dDepthM, d.dNd, d.dAs, d.dVed, d.dNv, d.dDepthV);
    }
}

TEST(CPelkQCalcTest, StrutResistanceOfEachCodeByHand)
{
    // V_Rd,max = b_w z nu f_cd / 2 (theta 45°) on b_w = 0.9 D, z = 0.9 d, d = 0.8 D. Without the
    // annex (and for SIA, which takes the same) the recommended nu = 0.6 (1 - f_ck/250) with
    // alpha_cc 1.0; the German annex and DIN 1045-1 nu_1 = 0.75 nu_2 with alpha_cc 0.85,
    // nu_2 = 1.1 - f_ck/500 above C50/60. The shipped sample's D 1.2 m of C30/37 under code 0:
    // 1.08 * 0.864 * 0.528 * 20 / 2 = 4,926.87 kN (the German 0.75 * 17 / 2 gave 5,948.6).
    struct Case { int nNorm; double dFck; double dVrdmax; const char* pszSource; };
    const double dBwZ = 0.9 * 1.2 * 0.9 * 0.8 * 1.2 * 1000.0;
    const Case kCases[] = {
        { 0, 30.0, 4926.87, "DIN EN 1992-1-1, 6.2.3 und 3.1.6, empfohlene Werte" },
        { 0, 60.0, dBwZ * 0.6 * (1.0 - 60.0 / 250.0) * 40.0 / 2.0, "DIN EN 1992-1-1, 6.2.3 und 3.1.6, empfohlene Werte" },
        { 30, 30.0, dBwZ * 0.75 * 17.0 / 2.0, "DIN EN 1992-1-1/NA, 6.2.3 (nu_1 = 0.75 nu_2)" },
        { 30, 60.0, dBwZ * 0.75 * (1.1 - 60.0 / 500.0) * 34.0 / 2.0, "DIN EN 1992-1-1/NA, 6.2.3 (nu_1 = 0.75 nu_2)" },
        { 1, 30.0, dBwZ * 0.75 * 17.0 / 2.0, "DIN 1045-1, 10.3.4 (alpha_c = 0.75, f_cd mit gamma_c')" },
        { 12, 30.0, 4926.87, "DIN EN 1992-1-1, 6.2.3 und 3.1.6, empfohlene Werte (nicht SIA 262)" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nNorm) + ", f_ck " + std::to_string(c.dFck));
        PelkQTestSetup s = HeadForce(100.0);
        s.dDiameter = 1.2;
        s.nNorm = c.nNorm;
        s.dFck = c.dFck;
        CPelkQCalc calc;
        const std::string strText = DocumentText(s, calc);
        EXPECT_NEAR(c.dVrdmax, calc.Design().dVrdmax, 0.01);
        EXPECT_NE(std::string::npos, strText.find(CRtfDocument::Num(c.dVrdmax, 2) + " kN")) << "V_Rd,max";
        EXPECT_NE(std::string::npos, strText.find(std::string("MN/m² nach ") + c.pszSource + ".")) << c.pszSource;
        EXPECT_EQ(c.nNorm == 12, strText.find("nach SIA 262 ist im Programm nicht umgesetzt") != std::string::npos);
    }
}

TEST(CPelkQCalcTest, ALoadCaseThatNoCombinationHoldsIsNamedAndNotSummedUpAsMet)
{
    // An impact of 1,500 kN at the head (accidental, LF 2) beside the permanent LF 1: the rules
    // of the persistent situation that the generator writes hold it as little as the program's
    // own combinations. Its loads enter no proof: the document names it in red beside the
    // summary, the calculation ends with a warning naming it, the result says so, and no value
    // it may change goes to other positions.
    const std::string kNamed = "Lastfall 2 ist in keiner berechneten Lastkombination angesetzt: seine Lasten gehen in keinen Nachweis ein.";
    for (bool bGenerated : { true, false }) {
        SCOPED_TRACE(bGenerated ? "generated rules" : "own combinations");
        PelkQTestSetup s = WithSecondHeadLoad(1500.0, 3);
        if (bGenerated)
            s.combinations = GeneratedCombinations(s.actions, { 6, 5 });
        CTestFolder folder;
        const int hDoc = BuildPelkQDocument(s, folder.Path("pos.kvx").c_str());
        CPelkQCalc calc;
        CCalcRoutine::Calculate(hDoc, 1, calc);
        EXPECT_EQ(!bGenerated, calc.Combinations().HasDefaultCombinations());
        EXPECT_EQ(std::vector<int>{ 2 }, calc.Combinations().NotCombined());
        const int hRoot = NORVIK_GetRootElement(hDoc);
        const int hResult = NORVIK_FindFirstChild(hRoot, "result");
        EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch"));
        EXPECT_EQ("Berechnung mit Warnung beendet. " + kNamed, std::string(NORVIK_GetString(hResult, "message")));
        EXPECT_EQ(1, NORVIK_GetIntWithDefault(hResult, "warnung", 0, 0));
        EXPECT_EQ(kNamed, std::string(NORVIK_GetString(NORVIK_FindFirstChild(hResult, "warnung"), "text")));
        const int hPile = NORVIK_FindFirstChildWithAttr(NORVIK_FindFirstChild(hRoot, "exports"), "desc", "Pfahl");
        for (const char* pszName : { "eta_EB", "M_max", "w_k" })
            EXPECT_EQ(0, NORVIK_FindFirstChildWithAttr(hPile, "varName", pszName)) << pszName;
        NORVIK_CloseDoc(hDoc);
        const std::string strRtf = CTestFolder::ReadFile(folder.Path("pos.rtf"));
        EXPECT_NE(std::string::npos, strRtf.find("\\cf4 " + CRtfDocument::Esc(kNamed))) << "in red";
        const std::string strText = RichEditText(strRtf, bGenerated ? "pelkq-summary-not-combined.png" : nullptr);
        EXPECT_EQ(std::string::npos, strText.find("Alle Nachweise sind erfüllt.")) << strText;
        EXPECT_NE(std::string::npos, strText.find("Nicht alle Nachweise sind erbracht.")) << strText;
    }

    // Held by a rule of the accidental situation: nothing to name.
    PelkQTestSetup s = WithSecondHeadLoad(50.0, 3);
    s.combinations = { { "GZT GEO BS-P", "1.35*(1)" }, { "GZT GEO BS-A", "1.00*(1) + 1.00*(2)" } };
    PelkQComputed c(s);
    EXPECT_TRUE(c.calc.Combinations().NotCombined().empty());
    EXPECT_EQ("", c.calc.Warning());
}

TEST(CPelkQCalcTest, TheShearCapOfTheAxialStressTakesTheCodesOwnDesignStrength)
{
    // 6,000 kN at the head of a pile of C20/25: N / A_c = 7.6 N/mm² lies far above 0.2 f_cd, so
    // that the cap governs V_Rd,ct; f_cd is the strut's, alpha_cc f_ck / 1.5 of the code, and
    // the document prints the cap's value, so that V_Rd,ct can be recomputed from it. By hand:
    // without the annex and for SIA alpha_cc = 1.0, f_cd = 1.0 * 20 / 1.5 = 13.33 N/mm², the cap
    // 0.2 * 13.33 = 2.67; the German annex and DIN 1045-1 alpha_cc = 0.85, f_cd = 0.85 * 20 / 1.5
    // = 11.33 N/mm², the cap 0.2 * 11.33 = 2.27.
    const struct
    {
        int nNorm;
        double dFcd;
        const char* pszFcd;
        const char* pszCap;
    } kCases[] = {
        { 0, 20.0 / 1.5, "13.33", "2.67" },
        { 30, 0.85 * 20.0 / 1.5, "11.33", "2.27" },
        { 1, 0.85 * 20.0 / 1.5, "11.33", "2.27" },
        { 12, 20.0 / 1.5, "13.33", "2.67" },
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.nNorm);
        PelkQTestSetup s = HeadForce(100.0);
        s.nNorm = k.nNorm;
        s.dFck = 20.0;
        s.loads[0].p = 6000.0 / 1.35;
        CPelkQCalc calc;
        const std::string strText = DocumentText(s, calc);
        const CPelkQCalc::CDesign& d = calc.Design();
        EXPECT_NEAR(k.dFcd, d.strut.dFcd, 1e-12);
        const CPelkQCalc::CShearCheck check = calc.ShearCheck(d.dAsGew);
        EXPECT_NEAR(0.2 * k.dFcd, check.dSigmaCpMax, 1e-12);
        ASSERT_GT(d.dNv / 1000.0 / check.dAc, check.dSigmaCpMax) << "the cap governs";
        EXPECT_NEAR((check.dVrdc + check.dK1 * 0.2 * k.dFcd) * check.dBwd * 1000.0, d.dVrdct, 1e-6);
        EXPECT_NE(std::string::npos, strText.find(std::string("<= 0.2 f_cd = 0.2 · ") + k.pszFcd + " = " + k.pszCap + " MN/m²"))
            << strText.substr(strText.find("V_Rd,ct = "), 300);
    }
}

namespace {

// The proofs of the result tree, as the results page reads them.
const char* const kProofElements[] = { "nachweis_eb", "nachweis_se\\abschnitt1", "bemessung\\biegung", "bemessung\\schub" };

// The texts of an element's "warnung" children.
std::vector<std::string> WarningsOf(int hElement)
{
    std::vector<std::string> texts;
    for (int h = NORVIK_FindFirstChild(hElement, "warnung"); h != 0; h = NORVIK_FindNextChild(h, "warnung"))
        texts.push_back(NORVIK_GetString(h, "text"));
    return texts;
}

// Two opposite head forces of dH, the second dGap below the first: the shear between them is
// dH with a moment of no more than dH dGap.
PelkQTestSetup Couple(double dH, double dGap)
{
    PelkQTestSetup s = HeadForce(dH);
    PelkQTestLoad back;
    back.h = -dH;
    back.abstand = dGap;
    s.loads.push_back(back);
    return s;
}

} // namespace

TEST(CPelkQCalcTest, AProofNotMetOrRestingOnAWarningSaysSoInTheResultAndInItsRowOfTheDocument)
{
    // Each proof of the result says whether it is met and what it rests on, and so does its row
    // of the summary, in red: a section whose bending with axial force cannot be designed (D
    // 0.8 m pulled by 1.35 x 16,000 kN = 21,600 kN, more than its 9 % = 452.39 cm² carry, 19,670
    // kN), a strut beyond its resistance (two opposite head forces 0.25 m apart: 1.35 x 3,000 kN
    // of shear against V_Rd,max = 0.9 * 0.72 * 0.528 * 20 / 2 = 3,421 kN, no more than 1,013 kNm
    // of moment), and a load case that no combination holds (an impact of 1,500 kN). The shear
    // design of a section that cannot be designed counts on bars it cannot hold; its strut does not.
    const std::string kNamed = "Lastfall 2 ist in keiner berechneten Lastkombination angesetzt: seine Lasten gehen in keinen "
                               "Nachweis ein.";
    const std::string kOnBars = "V_Rd,ct setzt die gewählte Längsbewehrung voraus, die der Querschnitt nicht aufnehmen kann: "
                                "Biegung mit Längskraft ist nicht erfüllt.";
    PelkQTestSetup pulled = HeadForce(100.0);
    pulled.dDiameter = 0.8;
    pulled.loads[0].p = -16000.0;
    PelkQTestSetup impact = WithSecondHeadLoad(1500.0, 3);
    impact.combinations = GeneratedCombinations(impact.actions, { 6, 5 });
    struct Case
    {
        const char* why;
        PelkQTestSetup s;
        std::vector<std::string> notMet;        // the proof elements marked so
        std::vector<std::string> warned;        // the proof elements with kNamed
        std::vector<std::string> rows;          // the summary's marked rows, as they read
        const char* pszPicture;
    };
    const std::vector<std::string> kAll(std::begin(kProofElements), std::end(kProofElements));
    const Case kCases[] = {
        { "met", HeadForce(100.0), {}, {}, {}, nullptr },
        { "bending cannot be designed", pulled, { "bemessung\\biegung" }, {},
          { "Biegung mit Längskraft: nicht erfüllt", "Querkraft (Bewehrung): nicht erbracht" },
          "pelkq-summary-undesignable.png" },
        { "strut", Couple(3000.0, 0.25), { "bemessung\\schub" }, {}, { "Querkraft (Druckstrebe): nicht erfüllt" }, nullptr },
        { "a load case in no combination", impact, {}, kAll,
          { "Erdwiderlager: nicht erbracht", "Abschnitt 1 (0.00 - 30.00 m): nicht erbracht", "Biegung mit Längskraft: nicht erbracht",
            "Querkraft (Bewehrung): nicht erbracht", "Querkraft (Druckstrebe): nicht erbracht" },
          "pelkq-summary-not-combined-rows.png" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CTestFolder folder;
        const int hDoc = BuildPelkQDocument(c.s, folder.Path("pos.kvx").c_str());
        CPelkQCalc calc;
        CCalcRoutine::Calculate(hDoc, 1, calc);
        const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
        ASSERT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message");
        const bool bUndesignable = !calc.Design().bOk;
        EXPECT_EQ(std::string(c.why) == "bending cannot be designed", bUndesignable);
        for (const char* pszProof : kProofElements) {
            SCOPED_TRACE(pszProof);
            const int hProof = ChildAt(hResult, pszProof);
            ASSERT_NE(0, hProof);
            const bool bNotMet = std::find(c.notMet.begin(), c.notMet.end(), pszProof) != c.notMet.end();
            EXPECT_EQ(bNotMet ? 1 : 0, NORVIK_GetIntWithDefault(hProof, "nicht_erfuellt", 0, 0));
            std::vector<std::string> warnings;
            if (std::find(c.warned.begin(), c.warned.end(), pszProof) != c.warned.end())
                warnings.push_back(kNamed);
            if (bUndesignable && std::string(pszProof) == "bemessung\\schub")
                warnings.push_back(kOnBars);
            EXPECT_EQ(warnings, WarningsOf(hProof));
        }
        if (bUndesignable) {
            // The strut does not rest on the bars: met, its row is not marked.
            EXPECT_TRUE(calc.StrutMet());
            EXPECT_LT(calc.Design().dVedMax, 0.5 * calc.Design().dVrdmax);
            // No more than the most steel the section takes, and still not enough.
            EXPECT_NEAR(0.09 * kPi * 0.8 * 0.8 / 4.0 * 1.0e4, calc.Design().dAs, 1e-9);
            EXPECT_EQ("452.39", CRtfDocument::Num(calc.Design().dAs, 2));
        }
        NORVIK_CloseDoc(hDoc);

        const std::string strRtf = CTestFolder::ReadFile(folder.Path("pos.rtf"));
        const std::string strText = RichEditText(strRtf, nullptr);
        if (c.pszPicture) {
            // The summary as the user reads it.
            PelkQTestSetup summary = c.s;
            summary.bAllOutput = false;
            PelkQComputed shown(summary);
            CRtfDocument doc;
            shown.calc.WriteChapters(doc, CRtfFiles());
            RichEditText(doc.Text(), c.pszPicture);
        }
        for (const std::string& strRow : c.rows) {
            EXPECT_NE(std::string::npos, strText.find(strRow)) << strRow;
            EXPECT_NE(std::string::npos, strRtf.find("\\cf4 " + CRtfDocument::Esc(strRow) + "\\cf0 ")) << strRow << ": in red";
        }
        for (const char* pszMark : { ": nicht erfüllt", ": nicht erbracht", ": nicht nachgewiesen" }) {
            size_t nMarks = 0;
            for (size_t n = strText.find(pszMark); n != std::string::npos; n = strText.find(pszMark, n + 1))
                ++nMarks;
            EXPECT_EQ(static_cast<size_t>(std::count_if(c.rows.begin(), c.rows.end(), [&](const std::string& r) {
                          return r.find(pszMark) != std::string::npos;
                      })),
                      nMarks)
                << pszMark << "\n" << strText.substr(strText.find("Zusammenfassung der Ergebnisse"), 1500);
        }
        // A section that cannot be designed has no bars: the steel it needs is more than it takes.
        const std::string strBending = TableRow(strRtf, "\\cf4 " + CRtfDocument::Esc("Biegung mit Längskraft: nicht erfüllt") + "\\cf0 ");
        EXPECT_EQ(bUndesignable, !strBending.empty());
        if (bUndesignable) {
            EXPECT_NE(std::string::npos, strBending.find("A" + CRtfDocument::Sub("s,erf") + " > 452.39 ")) << strBending;
            EXPECT_EQ(std::string::npos, strBending.find("s,gew")) << strBending;
            EXPECT_EQ(std::string::npos, strBending.find("999")) << strBending;
            EXPECT_NE(std::string::npos, strText.find("keine: der Querschnitt ist nicht bemessbar"));
            EXPECT_NE(std::string::npos, strRtf.find("\\cf4 " + CRtfDocument::Esc(kOnBars))) << "in red";
        }
        EXPECT_EQ(c.rows.empty(), strText.find("Alle Nachweise sind erfüllt.") != std::string::npos);
    }
}

TEST(CPelkQCalcTest, AVariableLoadCaseOnlyInServiceabilityRulesIsNamedAndMarksTheUltimateProofs)
{
    // Wind of 50 kN at the head (variable, LF 2) that the position's ultimate rule leaves out and
    // its serviceability rule holds: the pile is not designed for it. The ultimate proofs rest on
    // it, their values go to no other position; the head displacement holds it.
    const std::string kNamed = "Lastfall 2 ist in keiner berechneten Lastkombination GZT angesetzt: seine Lasten gehen in "
                               "keinen Nachweis der Tragfähigkeit ein.";
    PelkQTestSetup s = WithSecondHeadLoad(50.0, 1);
    s.combinations = { { "GZT GEO BS-P", "1.35*(1)" }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } };
    s.nServiceability = 1;
    s.dAllowed = 100.0;
    CTestFolder folder;
    const int hDoc = BuildPelkQDocument(s, folder.Path("pos.kvx").c_str());
    CPelkQCalc calc;
    CCalcRoutine::Calculate(hDoc, 1, calc);
    EXPECT_EQ(std::vector<int>{ 2 }, calc.Combinations().NotCombined(true));
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hResult = NORVIK_FindFirstChild(hRoot, "result");
    EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch"));
    EXPECT_EQ("Berechnung mit Warnung beendet. " + kNamed, std::string(NORVIK_GetString(hResult, "message")));
    EXPECT_EQ(1, NORVIK_GetIntWithDefault(hResult, "warnung", 0, 0));
    for (const char* pszProof : { "nachweis_eb", "nachweis_se\\abschnitt1", "bemessung\\biegung", "bemessung\\schub", "gebrauch" }) {
        SCOPED_TRACE(pszProof);
        const int hProof = ChildAt(hResult, pszProof);
        ASSERT_NE(0, hProof);
        const bool bService = std::string(pszProof) == "gebrauch";
        EXPECT_EQ(bService ? std::vector<std::string>() : std::vector<std::string>{ kNamed }, WarningsOf(hProof));
    }
    const int hPile = NORVIK_FindFirstChildWithAttr(NORVIK_FindFirstChild(hRoot, "exports"), "desc", "Pfahl");
    for (const char* pszName : { "eta_EB", "M_max" })
        EXPECT_EQ(0, NORVIK_FindFirstChildWithAttr(hPile, "varName", pszName)) << pszName;
    EXPECT_NE(0, NORVIK_FindFirstChildWithAttr(hPile, "varName", "w_k"));
    NORVIK_CloseDoc(hDoc);
    const std::string strText = RichEditText(CTestFolder::ReadFile(folder.Path("pos.rtf")), "pelkq-summary-not-ultimate.png");
    EXPECT_NE(std::string::npos, strText.find("Erdwiderlager: nicht erbracht")) << strText;
    EXPECT_EQ(std::string::npos, strText.find("Kopfverschiebung: nicht erbracht")) << strText;
    EXPECT_NE(std::string::npos, strText.find(kNamed));
}
