#pragma once

#include "CTxGenerator.h"
#include "CTxKombi.h"
#include "CTxNorm.h"

#include <map>
#include <string>
#include <vector>

// One generator session: the code, the load cases and actions handed in, the variables, the
// proof switches and the combinations of the last generation (or as the caller replaced them).
// Calls with a bad argument change nothing and answer 0; a load case or action that cannot be
// taken is remembered, and the next generation then makes no combinations and says why.
class CTxSession
{
public:
    enum
    {
        NumNachweise = 16,
        MaxLastfallNr = 9999,
        MaxLastfaelle = 256,
        MaxEinwirkungen = 256,
        MaxKombi = 4096,
    };

    CTxSession();

    bool SetNorm(const char* pszNorm);
    const CTxNorm& Norm() const { return *m_pNorm; }

    // Current group for the category calls: the one of that name, none for any other.
    bool SetLastGruppe(const char* pszName);
    int NumLastKat() const;
    const char* LastKat(int nKat) const;   // nullptr out of range
    bool GetPsi(int nGruppe, int nKat, double psi[3]) const;
    void GetGamma(int nKind, int nNachweis, double gamma[2]) const;

    void ClearLFEW();
    void SetNoGammaPsi(bool b) { m_bNoGammaPsi = b; }
    bool NoGammaPsi() const { return m_bNoGammaPsi; }
    // Load case 1 to MaxLastfallNr to an action number (the last assignment of a load case holds).
    bool SetLastfall(int nLastfall, int nEinw);
    // Action number > 0, group 0 to 6; a category outside the group's list counts as 0.
    bool DefEinw(int nEinw, int nGruppe, int nKat, bool bInf);
    // Alternative group of a defined action (0 none); a redefinition keeps it.
    bool SetAlternativGruppe(int nEinw, int nAlternativ);
    // "GInfFactor" must be > 0 and "psi2_kran" within 0 to 1; any finite value otherwise.
    bool SetVariable(const char* pszName, double dValue);
    bool EnableNachweis(int nNachweis, bool bEnable);
    bool Nachweis(int nNachweis) const { return nNachweis >= 0 && nNachweis < NumNachweise && m_nachweise[nNachweis]; }

    // Replaces the combinations by those of the enabled proofs; false (and none) on an input
    // error or when more than MaxKombi would be made.
    bool Calc();
    const std::string& Error() const { return m_strError; }

    const std::vector<CTxKombi>& Kombis() const { return m_kombis; }
    int NumFaktoren() const;   // highest load-case number handed in
    // The factor of load case k + 1 at pFaktoren[k], NumFaktoren() of them.
    bool GetKombi(int nKombi, double* pFaktoren) const;
    bool SetNumOfKombi(int n);
    bool SetKombiStr(int nKombi, const char* psz);
    bool SetKombiTypStr(int nKombi, const char* psz);

    const std::map<int, int>& Lastfaelle() const { return m_lastfaelle; }
    const std::map<int, CTxEinwirkung>& Einwirkungen() const { return m_einwirkungen; }

private:
    double Variable(const char* pszName) const;
    void InputError(const std::string& strError);

    const CTxNorm* m_pNorm;
    int m_nGruppe;                                  // current group, -1 none
    bool m_bNoGammaPsi;
    bool m_nachweise[NumNachweise];
    std::map<std::string, double> m_variables;
    std::map<int, int> m_lastfaelle;                // load case -> action number
    std::map<int, CTxEinwirkung> m_einwirkungen;    // action number -> action
    std::string m_strInputError;                    // first refused load case or action
    std::string m_strError;                         // why the last generation made nothing
    std::vector<CTxKombi> m_kombis;
};
