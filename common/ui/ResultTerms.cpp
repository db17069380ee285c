/*
 * Turns result keys into the user's words. The translation comes first; where it returns the key
 * unchanged, the German term from a fixed table is used instead. A key absent from the table is
 * returned as it is.
 */
#include "ResultTerms.h"

#include <cstring>

#include <tervan.h>

namespace
{
const char* const kTrApp = "TRX Eingabe";

struct Term
{
    const char* pszKey;
    const char* pszTerm;
};

// Keys compare exactly and case-sensitively, and the trailing blanks are part of the key:
// "Nachweis_SE\Abschnitt " matches only with its blank.
const Term kTerms[] = {
    { "Nachweis_EB", "Erdwiderlager" },
    { "Nachweis_SE", "Nachweis je Schicht" },
    { "Nachweis_SE\\Abschnitt ", "Nachweis je Schicht\\Abschnitt " },
    { "Nachweis_SE_Abschnitt ", "Nachweis je Schicht, Abschnitt " },
    { "SummeBhd", "Bettungskraft Bh,d" },
    { "SummeEphd", "Erdwiderstand Eph,d" },
    { "SummeSigma", "Bettungskraft" },
    { "SummeEphk", "Erdwiderstand Eph,k" },
    { "sh_vorhanden", "Kopfverschiebung vorh." },
    { "sh_zulässig", "Kopfverschiebung zul." },
    { "erforderlich_as", "As erforderlich" },
    { "gewaehlt_as", "As gewählt" },
    { "mindest_as", "As Mindestbewehrung" },
    { "vrdct", "VRd,ct" },
    { "Querkraft_max", "Größte Querkraft VEd,max" },
    { "relevante LK_max", "relevante LK VEd,max" },
    { "vrdmax", "VRd,max" },
    { "asw", "asw erforderlich" },
};
}

CString ResultTermOfKey(const char* pszKey)
{
    // NULL yields an empty string before strcmp could see it.
    if (pszKey == NULL)
        return CString();
    for (const Term& term : kTerms) {
        if (strcmp(term.pszKey, pszKey) == 0)
            return term.pszTerm;
    }
    return pszKey;
}

CString TranslateResultKey(const char* pszFile, const char* pszSection, const char* pszKey)
{
    const CString strText = TERVAN_Translate(kTrApp, pszFile, pszSection, pszKey);
    // A translation equal to the key counts as missing. For example, untranslated "SummeEphk"
    // shows "Erdwiderstand Eph,k".
    return strText == pszKey ? ResultTermOfKey(pszKey) : strText;
}
