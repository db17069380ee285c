#include "CBandSolver.h"

#include <algorithm>
#include <cmath>

namespace {

// Fraction of a row's diagonal entry below which its pivot counts as zero: far above the
// rounding noise of a singular matrix, far below what the stiffest element of at least
// 1 mm leaves of its neighbours' rows.
const double kRelativePivot = 1e-11;

} // namespace

CBandSolver::CBandSolver(int nSize, int nBand)
    : m_nSize(nSize)
    , m_nBand(nBand)
    , m_band(static_cast<size_t>(nSize) * (nBand + 1), 0.0)
{
}

void CBandSolver::Add(int i, int j, double d)
{
    if (i < 0 || j < i || j >= m_nSize || j - i > m_nBand)
        return;
    At(i, j - i) += d;
}

bool CBandSolver::Factorize()
{
    // Upper factor U with A = U^T U, stored in place of the band. Each pivot is judged against
    // its own row's diagonal entry: what is left of it after the elimination is rounding noise
    // when the matrix is singular, while a row of a very stiff short element beside soft ones
    // keeps a pivot that is small only against the other rows.
    for (int i = 0; i < m_nSize; ++i) {
        const double dOriginal = At(i, 0);
        double dDiag = dOriginal;
        for (int k = std::max(0, i - m_nBand); k < i; ++k) {
            const double u = At(k, i - k);
            dDiag -= u * u;
        }
        if (!(dDiag > kRelativePivot * dOriginal))
            return false;
        const double dPivot = std::sqrt(dDiag);
        At(i, 0) = dPivot;
        for (int j = i + 1; j <= std::min(m_nSize - 1, i + m_nBand); ++j) {
            double d = At(i, j - i);
            for (int k = std::max(0, j - m_nBand); k < i; ++k)
                d -= At(k, i - k) * At(k, j - k);
            At(i, j - i) = d / dPivot;
        }
    }
    return true;
}

void CBandSolver::Solve(std::vector<double>& b) const
{
    // U^T y = b, then U x = y.
    for (int i = 0; i < m_nSize; ++i) {
        double d = b[i];
        for (int k = std::max(0, i - m_nBand); k < i; ++k)
            d -= At(k, i - k) * b[k];
        b[i] = d / At(i, 0);
    }
    for (int i = m_nSize - 1; i >= 0; --i) {
        double d = b[i];
        for (int j = i + 1; j <= std::min(m_nSize - 1, i + m_nBand); ++j)
            d -= At(i, j - i) * b[j];
        b[i] = d / At(i, 0);
    }
}
