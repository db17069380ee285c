#pragma once

#include "CPileInputFrame.h"

#include <string>
#include <vector>

// The input of a laterally loaded pile as the plug-in writes it below "input", in the units of
// the calculation: lengths m, forces kN, moments kNm, line loads kN/m, stiffness moduli and
// stresses kN/m², unit weights kN/m³, angles in degrees.
struct CPelkQInput : CPileInputFrame
{
    struct CLayer
    {
        std::string strKurz;
        std::string strBez;
        double d = 0.0;          // thickness, m (negative read as 0)
        double eso = 0.0;        // stiffness modulus at the top and at the bottom, kN/m²
        double esu = 0.0;
        double gamma = 0.0;      // unit weight, kN/m³
        double phik = 0.0;       // friction angle, degrees
        double deltap = 0.0;     // wall friction angle of the earth resistance, degrees
        double cohk = 0.0;       // cohesion, kN/m²
    };
    struct CLoad
    {
        int lf = 0;              // load case
        int art = 0;             // 0 point load, otherwise line load
        std::string strBez;
        double p = 0.0;          // axial force, kN, compression positive
        double m = 0.0;          // moment, kNm, in the sense of a positive h above the point
        double h = 0.0;          // horizontal force, kN
        double abstand = 0.0;    // depth below the pile head, m
        double pl = 0.0;         // line load at its top and bottom end, kN/m
        double pr = 0.0;
        double b = 0.0;          // length of the line load, m
    };

    std::string strBez;          // pile designation
    int nRaum = 0;               // spatial earth resistance
    double dDiameter = 0.0;      // m
    double dLength = 0.0;        // m
    double dD1 = 0.0;            // static supplementary height, cm (shown only)
    double dGround = 0.0;        // depth of the ground surface below the head, m
    double dWater = 0.0;         // depth of the water table below the head, m
    std::string strConcrete;     // grade, e.g. "C25/30"
    double dFck = 0.0;           // kN/m²
    double dEcm = 0.0;           // kN/m²
    std::string strSteel;
    double dFyk = 0.0;           // kN/m²
    std::vector<CLayer> layers;
    std::vector<CLoad> loads;
    int nServiceability = 0;     // "gebrauch_nachweis_v"
    double dAllowedDisplacement = 0.0;   // cm
    double dSurcharge = 0.0;     // kN/m²

    // Reads the root's "info" and "input"; throws CCalcError for input the calculation cannot
    // take (no input, no soil layer, diameter or length not positive, values that are no number),
    // naming the part of the input it is about (the control values, geometry, soil or loads).
    void Read(const CCalcElement& root);
    std::vector<int> LoadCases() const { return LoadCasesOf(loads); }

    // Concrete and steel values from the material choices: the copied properties "fck", "Ecm"
    // and "fyk" (N/mm²), E_cm from f_ck when the copy lacks it. A choice without "fck" or "fyk"
    // throws CCalcError naming the grade: a name never stands for values.
    static void ReadMaterial(const CCalcElement& mate, std::string& strConcrete, double& dFck, double& dEcm,
                             std::string& strSteel, double& dFyk);
};
