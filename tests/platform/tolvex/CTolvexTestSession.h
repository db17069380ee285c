#pragma once

#include <tolvex.h>

#include <string>
#include <utility>
#include <vector>

// A generator session for one test, closed at its end, with shortcuts for the common calls.
class CTolvexTestSession
{
public:
    explicit CTolvexTestSession(const char* pszNorm)
        : m_h(TOLVEX_StartSession())
    {
        TOLVEX_SetNorm(m_h, pszNorm);
    }
    ~CTolvexTestSession() { TOLVEX_CloseSession(m_h); }
    CTolvexTestSession(const CTolvexTestSession&) = delete;
    CTolvexTestSession& operator=(const CTolvexTestSession&) = delete;

    int Handle() const { return m_h; }

    // Defines an action with its load cases.
    void Einw(int nEinw, int nGruppe, int nKat, int bInf, std::vector<int> lastfaelle)
    {
        for (int lf : lastfaelle)
            TOLVEX_SetLastfall(m_h, lf, nEinw);
        TOLVEX_DefEinw(m_h, nEinw, nGruppe, nKat, bInf);
    }

    void Enable(std::vector<int> nachweise)
    {
        for (int n : nachweise)
            TOLVEX_EnableNachweis(m_h, n, 1);
    }

    // ("art", "regel") of every combination.
    std::vector<std::pair<std::string, std::string>> Kombis() const
    {
        std::vector<std::pair<std::string, std::string>> kombis;
        for (int j = 0; j < TOLVEX_GetNumOfKombi(m_h); ++j)
            kombis.emplace_back(TOLVEX_GetKombiTypStr(m_h, j), TOLVEX_GetKombiStr(m_h, j));
        return kombis;
    }

private:
    int m_h;
};
