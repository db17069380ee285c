/*
 * Keeps one combination session: the chosen code, load cases mapped to actions, the actions, named
 * variables, enabled proofs and the resulting combinations. Input setters check their values and
 * record only the first input error. Calc refuses to generate while that error stands; otherwise
 * it passes pointers to this state to CTxGenerator::Generate and keeps the result or an error
 * text. Results are read back per load case by GetKombi, or replaced by the caller through
 * SetNumOfKombi, SetKombiStr and SetKombiTypStr.
 */
#include "CTxSession.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Why a generation made no combinations; shown in the rule protocol.
const char* const kBadLastfall = "Lastfall %d: die Lastfallnummer liegt nicht zwischen 1 und %d.";
const char* const kTooManyLastfaelle = "Mehr als %d Lastfälle.";
const char* const kBadEinwirkung = "Einwirkung %d: ungültige Einwirkungsnummer.";
const char* const kBadGruppe = "Einwirkung %d: unbekannte Lastgruppe %d.";
const char* const kTooManyEinwirkungen = "Mehr als %d Einwirkungen.";
const char* const kTooManyKombi = "Mehr als %d Kombinationen; es wurden keine Kombinationen erzeugt.";

// Variables the generation reads, with their values in a new session.
const char* const kGInfFactor = "GInfFactor";
const char* const kPsi2Kran = "psi2_kran";
const char* const kHeight = "h";

// Texts with one number ignore the second argument, which printf-style formatting allows.
std::string Format(const char* pszFormat, int n1, int n2 = 0)
{
    char buf[256];
    std::snprintf(buf, sizeof(buf), pszFormat, n1, n2);
    return buf;
}

} // namespace

// m_nachweise() zero-initialises the flags, so a new session has no proof enabled.
CTxSession::CTxSession()
    : m_pNorm(&CTxNorm::Default()), m_nGruppe(0), m_bNoGammaPsi(false), m_nachweise()
{
    m_variables[kGInfFactor] = 1.0;
    m_variables[kPsi2Kran] = 0.77;
    m_variables[kHeight] = 1.0;
}

bool CTxSession::SetNorm(const char* pszNorm)
{
    const CTxNorm* pNorm = CTxNorm::Find(pszNorm);
    if (!pNorm)
        return false;
    m_pNorm = pNorm;
    // The new code may have another category list, so the selected group returns to 0.
    m_nGruppe = 0;
    return true;
}

bool CTxSession::SetLastGruppe(const char* pszName)
{
    // Set before the search, so an unknown name leaves NumLastKat at 0 and LastKat at nullptr
    // instead of the previous group's values.
    m_nGruppe = -1;
    for (int i = 0; pszName && i < CTxNorm::NumGroups; ++i) {
        if (std::strcmp(CTxNorm::GroupName(i), pszName) == 0) {
            m_nGruppe = i;
            return true;
        }
    }
    return false;
}

int CTxSession::NumLastKat() const
{
    return m_pNorm->NumCategories(m_nGruppe);
}

const char* CTxSession::LastKat(int nKat) const
{
    return m_pNorm->CategoryName(m_nGruppe, nKat);
}

bool CTxSession::GetPsi(int nGruppe, int nKat, double psi[3]) const
{
    return m_pNorm->Psi(nGruppe, nKat, Variable(kHeight), Variable(kPsi2Kran), psi);
}

void CTxSession::GetGamma(int nKind, int nNachweis, double gamma[2]) const
{
    m_pNorm->Gamma(nKind, nNachweis, Variable(kGInfFactor), gamma);
}

void CTxSession::ClearLFEW()
{
    m_lastfaelle.clear();
    m_einwirkungen.clear();
    m_strInputError.clear();
}

bool CTxSession::SetLastfall(int nLastfall, int nEinw)
{
    if (nLastfall < 1 || nLastfall > MaxLastfallNr) {
        InputError(Format(kBadLastfall, nLastfall, MaxLastfallNr));
        return false;
    }
    // At the limit a known load case may still be remapped, as that adds no entry; the action
    // number is not checked here.
    if (m_lastfaelle.size() >= MaxLastfaelle && m_lastfaelle.count(nLastfall) == 0) {
        InputError(Format(kTooManyLastfaelle, MaxLastfaelle));
        return false;
    }
    m_lastfaelle[nLastfall] = nEinw;
    return true;
}

bool CTxSession::DefEinw(int nEinw, int nGruppe, int nKat, bool bInf)
{
    if (nEinw < 1) {
        InputError(Format(kBadEinwirkung, nEinw));
        return false;
    }
    if (nGruppe < 0 || nGruppe >= CTxNorm::NumGroups) {
        InputError(Format(kBadGruppe, nEinw, nGruppe));
        return false;
    }
    if (m_einwirkungen.size() >= MaxEinwirkungen && m_einwirkungen.count(nEinw) == 0) {
        InputError(Format(kTooManyEinwirkungen, MaxEinwirkungen));
        return false;
    }
    const auto it = m_einwirkungen.find(nEinw);
    // Redefining an action keeps its alternative group; a new action starts with 0, in none.
    const int nAlternativ = it == m_einwirkungen.end() ? 0 : it->second.nAlternativ;
    m_einwirkungen[nEinw] = CTxEinwirkung{ nGruppe, nKat, bInf, nAlternativ };
    return true;
}

bool CTxSession::SetAlternativGruppe(int nEinw, int nAlternativ)
{
    const auto it = m_einwirkungen.find(nEinw);
    // The action must be defined first; 0 takes it out of its alternative group.
    if (it == m_einwirkungen.end() || nAlternativ < 0)
        return false;
    it->second.nAlternativ = nAlternativ;
    return true;
}

bool CTxSession::SetVariable(const char* pszName, double dValue)
{
    // Any other name is stored as given; only these two variables have range checks.
    if (!pszName || !*pszName || !std::isfinite(dValue))
        return false;
    if (std::strcmp(pszName, kGInfFactor) == 0 && dValue <= 0.0)
        return false;
    if (std::strcmp(pszName, kPsi2Kran) == 0 && (dValue < 0.0 || dValue > 1.0))
        return false;
    m_variables[pszName] = dValue;
    return true;
}

bool CTxSession::EnableNachweis(int nNachweis, bool bEnable)
{
    if (nNachweis < 0 || nNachweis >= NumNachweise)
        return false;
    m_nachweise[nNachweis] = bEnable;
    return true;
}

bool CTxSession::Calc()
{
    // Cleared first, so every failed Calc leaves no combinations.
    m_kombis.clear();
    m_strError = m_strInputError;
    if (!m_strError.empty())
        return false;
    CTxGenerator::Input input;
    input.pNorm = m_pNorm;
    input.pLastfaelle = &m_lastfaelle;
    input.pEinwirkungen = &m_einwirkungen;
    input.pNachweise = m_nachweise;
    input.dGInfFactor = Variable(kGInfFactor);
    input.dHeight = Variable(kHeight);
    input.dPsi2Kran = Variable(kPsi2Kran);
    // Generate leaves m_kombis untouched on overflow, so it stays empty.
    if (!CTxGenerator::Generate(input, MaxKombi, m_kombis)) {
        m_strError = Format(kTooManyKombi, MaxKombi);
        return false;
    }
    return true;
}

int CTxSession::NumFaktoren() const
{
    // The highest load-case number, not the count: cases 2 and 7 give 7 factors.
    return m_lastfaelle.empty() ? 0 : m_lastfaelle.rbegin()->first;
}

bool CTxSession::GetKombi(int nKombi, double* pFaktoren) const
{
    if (!pFaktoren || nKombi < 0 || nKombi >= static_cast<int>(m_kombis.size()))
        return false;
    const int n = NumFaktoren();
    // pFaktoren must hold NumFaktoren() values. Terms (3, 1.35) and (5, 1.50) with highest case 5
    // give 0, 0, 1.35, 0, 1.50; a higher case, possible after SetKombiStr, is skipped, and a
    // repeated case adds up.
    for (int k = 0; k < n; ++k)
        pFaktoren[k] = 0.0;
    for (const auto& term : m_kombis[nKombi].terms) {
        if (term.first <= n)
            pFaktoren[term.first - 1] += term.second;
    }
    return true;
}

bool CTxSession::SetNumOfKombi(int n)
{
    if (n < 0 || n > MaxKombi)
        return false;
    // New entries stay empty until SetKombiStr and SetKombiTypStr fill them.
    m_kombis.resize(n);
    return true;
}

bool CTxSession::SetKombiStr(int nKombi, const char* psz)
{
    if (!psz || nKombi < 0 || nKombi >= static_cast<int>(m_kombis.size()))
        return false;
    m_kombis[nKombi].strRegel = psz;
    // Terms follow the parsed text, so GetKombi returns what was set.
    m_kombis[nKombi].terms = CTxKombi::ParseRegel(psz);
    return true;
}

bool CTxSession::SetKombiTypStr(int nKombi, const char* psz)
{
    if (!psz || nKombi < 0 || nKombi >= static_cast<int>(m_kombis.size()))
        return false;
    m_kombis[nKombi].strArt = psz;
    return true;
}

double CTxSession::Variable(const char* pszName) const
{
    const auto it = m_variables.find(pszName);
    // An unknown name reads as 0.0.
    return it == m_variables.end() ? 0.0 : it->second;
}

void CTxSession::InputError(const std::string& strError)
{
    // Only the first error is kept; Calc reports that one until ClearLFEW.
    if (m_strInputError.empty())
        m_strInputError = strError;
}
