#pragma once

#include <cstddef>
#include <vector>

// Symmetric positive definite system with a narrow band, solved by Cholesky factorisation:
// factorise once, then solve for as many right-hand sides as needed (one per load case).
class CBandSolver
{
public:
    // nBand: number of entries right of the diagonal that may be non-zero in a row.
    CBandSolver(int nSize, int nBand);

    int Size() const { return m_nSize; }
    // Adds to the entry (i, j) of the upper triangle, j >= i; entries outside the band are ignored.
    void Add(int i, int j, double d);
    // False when the matrix is not positive definite (a pivot is not above a small fraction of
    // its own row's diagonal entry); the matrix is then unusable.
    bool Factorize();
    // Solves in place; only after a successful Factorize.
    void Solve(std::vector<double>& b) const;

private:
    double& At(int i, int k) { return m_band[static_cast<size_t>(i) * (m_nBand + 1) + k]; }
    double At(int i, int k) const { return m_band[static_cast<size_t>(i) * (m_nBand + 1) + k]; }

    int m_nSize;
    int m_nBand;
    std::vector<double> m_band;   // row i, k = j - i for j = i .. i + nBand
};
