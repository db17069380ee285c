#include "SectionValues.h"

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

}  // namespace

void TorsionConstantRolledI(const Sqs& sqs, Tqs& part, double r)
{
    // Flange widths and thicknesses must agree within 1e-5; a rule or profile type other than 0
    // keeps the library value.
    if (sqs.nRule != 0 || sqs.nPtyp != 0 || std::fabs(sqs.bo - sqs.bu) >= 1e-5 || std::fabs(sqs.to - sqs.tu) >= 1e-5)
        return;
    const double t = sqs.to, s = sqs.ts, h = sqs.hs, b = sqs.bo;
    if (t <= 0.0 || b <= 0.0)
        return;
    // With r 0 this reduces to (t² + s²/4) / t.
    const double d = ((t + r) * (t + r) + s * (r + s / 4.0)) / (t + 2.0 * r);
    // The sum has three parts: the two flanges reduced by 0.63 t/b, the web term h·s³/3, and the
    // two web-to-flange joints with d to the fourth power.
    const double it = 2.0 * (b * t * t * t / 3.0) * (1.0 - 0.63 * t / b) + h * s * s * s / 3.0
                      + 2.0 * (s / t) * (0.145 + 0.1 * r / t) * std::pow(d, 4.0);
    part.d[kTqsTorsion] = it;
}

void FlattenArcs(const double* ys, const double* zs, const int* codes, int n, int arcPoints,
                 CArray<double>& yOut, CArray<double>& zOut)
{
    for (int i = 0; i < n; ++i) {
        const int code = codes[i];
        if (code == -1 || code == 0 || code == 1) {
            yOut.Add(ys[i]);
            zOut.Add(zs[i]);
            continue;
        }
        // An arc centre at either end of the list, or an arcPoints of 0 or less, adds nothing.
        if ((code != 2 && code != -2) || i == 0 || i + 1 >= n || arcPoints <= 0)
            continue;
        // The radius is taken from the start point; only the angle of the end point is used.
        const double r = std::hypot(ys[i - 1] - ys[i], zs[i - 1] - zs[i]);
        const double a1 = std::atan2(zs[i - 1] - zs[i], ys[i - 1] - ys[i]);
        const double a2 = std::atan2(zs[i + 1] - zs[i], ys[i + 1] - ys[i]);
        // The sweep with its sign: counter-clockwise into (0, 2π], clockwise into [-2π, 0).
        double sweep = a2 - a1;
        if (code == 2) {
            while (sweep <= 0.0)
                sweep += 2.0 * kPi;
            while (sweep > 2.0 * kPi)
                sweep -= 2.0 * kPi;
        }
        else {
            while (sweep >= 0.0)
                sweep -= 2.0 * kPi;
            while (sweep < -2.0 * kPi)
                sweep += 2.0 * kPi;
        }
        // The sweep is split into arcPoints + 1 equal steps, and only the inner points are added.
        // A 90° arc with 3 points gives 22.5°, 45° and 67.5° from the start; the start and end
        // points come from their own entries.
        const double step = sweep / (arcPoints + 1);
        for (int k = 1; k <= arcPoints; ++k) {
            yOut.Add(ys[i] + r * std::cos(a1 + k * step));
            zOut.Add(zs[i] + r * std::sin(a1 + k * step));
        }
    }
}
