#pragma once

// The tables of one design code: load groups, categories of the variable groups with their
// combination factors psi, the proofs with their combination rule, and the partial factors.
// Group index i has kind i for every code: 0 and 4 permanent, 1 and 2 variable (2: the load
// cases of an action are alternatives), 3 accidental, 5 prestress, 6 earthquake.
class CTxNorm
{
public:
    enum { NumGroups = 7 };

    enum class Rule
    {
        Fundamental,      // permanent + leading variable + psi0 x accompanying
        Accidental,       // per accidental action: permanent + A + psi1 (leading) / psi2 x variable
        Earthquake,       // per earthquake action: permanent + AE + psi2 x variable
        Fire,             // permanent + psi1 (leading) / psi2 x variable
        Characteristic,   // permanent + leading variable + psi0 x accompanying, factors 1.0
        Frequent,         // permanent + psi1 x leading + psi2 x accompanying
        QuasiPermanent    // permanent + psi2 x variable
    };

    // Partial factors of a proof, by design situation.
    enum class GammaSet { StrP, GeoP, BsT, BsA, Equ, Upl, One };

    struct Proof
    {
        const char* pszName;    // "GZT ..." ultimate, "GZG ..." serviceability
        Rule rule;
        GammaSet gammas;
    };

    // The code of that name ("DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD",
    // "EC_NAF"), nullptr for any other.
    static const CTxNorm* Find(const char* pszName);
    // The code of a new session: "DIN 18800".
    static const CTxNorm& Default();

    const char* Name() const { return m_pszName; }
    static const char* GroupName(int nGroup);               // nullptr out of range
    int NumCategories(int nGroup) const;                    // 0 out of range
    const char* CategoryName(int nGroup, int nKat) const;   // nullptr out of range
    // psi0, psi1, psi2 of a category; dHeight is the site's altitude in m (snow under SIA 260),
    // dPsi2Kran psi2 of crane loads. False (psi untouched) out of range.
    bool Psi(int nGroup, int nKat, double dHeight, double dPsi2Kran, double psi[3]) const;

    int NumProofs() const { return m_nProofs; }
    const Proof* GetProof(int nProof) const;                // nullptr out of range
    // (favourable, unfavourable) factor of an action kind (group number) in a proof; the
    // unfavourable permanent factor of persistent and transient situations times dGInfFactor.
    // Variable actions are favourable with 0. Unknown kinds or proofs: (1.0, 1.0).
    void Gamma(int nKind, int nProof, double dGInfFactor, double gamma[2]) const;
    // The leading variable action of an accidental or fire situation takes psi2 instead of psi1.
    bool LeadingPsi2() const { return m_bLeadingPsi2; }
    // Fundamental and characteristic combinations by the two basic combinations of DIN 18800:
    // each variable action alone with its full factor, or all of them with psi0.
    bool BasicCombinations() const { return m_bBasicCombinations; }

    struct Category;

private:
    CTxNorm(const char* pszName, const Category* pCategories, int nCategories, const int* pProofs,
            int nProofs, bool bSia, bool bBasicCombinations);

    const char* m_pszName;
    const Category* m_pCategories;
    int m_nCategories;
    const int* m_pProofs;           // entries of the table of all proofs
    int m_nProofs;
    bool m_bSia;
    bool m_bLeadingPsi2;
    bool m_bBasicCombinations;
};
