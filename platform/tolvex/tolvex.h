// Tolvex: the suite's load-combination generator. A session takes a design code, the load
// cases and the actions with their load groups and categories, and generates the load
// combinations of the enabled proofs with their rule texts, plus two RTF protocols.
//
// Sessions are int handles, 0 = none; many may be open at once. Every call but
// TOLVEX_StartSession takes the session first. A bad session, index or argument changes nothing:
// ints answer 0, texts "", output arrays stay untouched. Texts are Windows-1252 and stay valid
// until the next call that changes the session.
//
// Load groups (the same seven for every code): index i has kind i; 0 "Ständige Einwirkungen",
// 1 "Veränderliche Einwirkungen", 2 "Veränderliche Einwirkungen (alternativ)" (the load cases
// of such an action are alternatives, one at a time), 3 "Außergewöhnliche Einwirkungen",
// 4 "Ständige Einwirkungen aus Erddruck", 5 "Vorspannung", 6 "Erdbeben". Groups 1 and 2 have
// the code's categories (DIN 1055-100, SIA 260:2003, EC_NAD, EC_NAF: 12; EC: 17; DIN 18800: 3),
// every other group one.
//
// Rule texts: one term "%.2f*(%d)" (factor, load-case number) per load case of the actions
// taken, joined by " + ", load cases ascending. Proof texts ("art") begin with "GZT" (ultimate)
// or "GZG" (serviceability).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

enum
{
    TOLVEX_NUM_NACHWEISE = 16,       // proof switches 0 to 15
    TOLVEX_MAX_LASTFALLNR = 9999,    // load cases are numbered 1 to 9999
    TOLVEX_MAX_LASTFAELLE = 256,     // load cases per session
    TOLVEX_MAX_EINWIRKUNGEN = 256,   // actions per session
    TOLVEX_MAX_KOMBI = 4096          // combinations per generation
};

// A new session (code "DIN 18800", no proof enabled); 0 when none can be made.
int         TOLVEX_StartSession(void);
int         TOLVEX_CloseSession(int hSession);

// "DIN 1055-100", "DIN 18800", "SIA 260:2003", "EC", "EC_NAD" or "EC_NAF"; 0 for any other
// text (the code stays). The current group becomes group 0. Load cases and actions stay.
int         TOLVEX_SetNorm(int hSession, const char* pszNorm);

int         TOLVEX_GetNumOfLastGruppen(int hSession);                  // 7
const char* TOLVEX_GetLastGruppe(int hSession, int nGruppe);           // name
int         TOLVEX_GetLastGruppeType(int hSession, int nGruppe);       // kind; -1 out of range or bad session
// Makes the group of that name current (0 and no current group for an unknown name).
int         TOLVEX_SetLastGruppe(int hSession, const char* pszName);
int         TOLVEX_GetNumOfLastKat(int hSession);                      // of the current group
const char* TOLVEX_GetLastKat(int hSession, int nKat);

// pGamma[0] favourable, pGamma[1] unfavourable partial factor of action kind nArt (0 permanent,
// 1 variable, 3 accidental; the group numbers) in proof nNachweis of the code. Variable actions
// are favourable with 0; the unfavourable permanent factor of persistent and transient
// situations is multiplied by the variable "GInfFactor". Unknown kinds and proofs: (1.0, 1.0).
int         TOLVEX_GetGamma(int hSession, int nArt, int nNachweis, double* pGamma);
// pPsi[0..2] = psi0, psi1, psi2 of a category of a group; 0 (untouched) out of range.
int         TOLVEX_GetPsi(int hSession, int nGruppe, int nKat, double* pPsi);

// Forgets the load cases and actions (and the input errors among them).
int         TOLVEX_ClearLFEW(int hSession);
// 1: the factor protocol leaves the tables of partial and combination factors out.
int         TOLVEX_SetNoGammaPsi(int hSession, int bFlag);
// Assigns load case nLastfall (1 to TOLVEX_MAX_LASTFALLNR) to action nEinw; the last assignment
// of a load case holds. A load case out of range, or beyond TOLVEX_MAX_LASTFAELLE, answers 0 and
// makes the next TOLVEX_Calc fail.
int         TOLVEX_SetLastfall(int hSession, int nLastfall, int nEinw);
// Defines action nEinw (> 0) in group nGruppe (0 to 6) and category nKat (outside the group's
// list: category 0). Permanent actions are proven with the unfavourable and the favourable
// factor, together; bFlag for a permanent action: switched on its own. A
// bad number or group, or a TOLVEX_MAX_EINWIRKUNGEN + 1st action, answers 0 and makes the next
// TOLVEX_Calc fail.
int         TOLVEX_DefEinw(int hSession, int nEinw, int nGruppe, int nKat, int bFlag);
// Puts the defined variable action nEinw into alternative group nGruppe (> 0; 0 none): actions of
// one group never act together (wind from the left and from the right). 0 for an action not
// defined or a negative group. A later TOLVEX_DefEinw of the action keeps its group.
int         TOLVEX_SetAlternativGruppe(int hSession, int nEinw, int nGruppe);
// Variables read by the generation: "GInfFactor" (> 0, default 1.0), "psi2_kran" (0 to 1,
// default 0.77: psi2 of crane loads under "EC"), "h" (site altitude in m, default 1: psi2 of
// snow under "SIA 260:2003" is 0.2 above 1000 m). Any other name is kept. 0 for a non-finite value.
int         TOLVEX_SetVariable(int hSession, const char* pszName, double dValue);
// Proof switches 0 to 15; the code's proofs (by number):
//   DIN 1055-100, EC_NAD, EC_NAF: 0 "GZT ständig/vorübergehend", 1 "GZT außergewöhnlich",
//     2 "GZT Erdbeben", 3 "GZT Lagesicherheit", 4 "GZT Auftrieb", 5 "GZG charakteristisch",
//     6 "GZT GEO BS-P", 7 "GZT GEO BS-T", 8 "GZT GEO BS-A", 9 "GZT STR BS-P", 10 "GZT STR BS-T",
//     11 "GZT STR BS-A", 12 "GZG charakteristisch", 13 "GZG häufig", 14 "GZG quasi-ständig",
//     15 "GZT Brand";
//   EC: 0 to 11 as above, 12 "GZG häufig", 13 "GZG quasi-ständig", 14 "GZT Brand";
//   SIA 260:2003: 0 to 3 as above, 4 "GZG charakteristisch", 5 to 10 as 6 to 11 above,
//     11 "GZG charakteristisch", 12 "GZG häufig", 13 "GZG quasi-ständig", 14 "GZT Brand";
//   DIN 18800: 0 to 2 as above, 3 "GZG häufig", 4 "GZG quasi-ständig", 5 "GZT Brand".
// Switches beyond the code's proofs are kept and ignored.
int         TOLVEX_EnableNachweis(int hSession, int nNachweis, int bFlag);
// Generates the combinations of the enabled proofs, replacing the previous ones. 0, and no
// combinations, after an input error or when more than TOLVEX_MAX_KOMBI would be made; the
// rule protocol then says why.
int         TOLVEX_Calc(int hSession);

int         TOLVEX_GetNumOfKombi(int hSession);
const char* TOLVEX_GetKombiTypStr(int hSession, int nKombi);           // proof text ("art")
const char* TOLVEX_GetKombiStr(int hSession, int nKombi);              // rule text ("regel")
// Factors per combination: the highest load-case number handed in.
int         TOLVEX_GetNumOfFaktoren(int hSession);
// pFaktoren[k] = factor of load case k + 1, TOLVEX_GetNumOfFaktoren of them.
int         TOLVEX_GetKombi(int hSession, int nKombi, double* pFaktoren);

// Replace the combinations (before a rule protocol): the count (0 to TOLVEX_MAX_KOMBI; new ones
// are empty), then each rule and proof text. A rule text in the form above also sets the factors.
int         TOLVEX_SetNumOfKombi(int hSession, int nKombi);
int         TOLVEX_SetKombiStr(int hSession, int nKombi, const char* pszRegel);
int         TOLVEX_SetKombiTypStr(int hSession, int nKombi, const char* pszArt);

// Writes an RTF file at pszFile (a relative name: in the current folder): with bGammaPsi the
// partial and combination factors of the code (of the enabled proofs, or of all when none is
// enabled), with bKombRegeln the actions and the current combinations; both: one after the
// other. 0 when neither is asked for or the file cannot be written.
int         TOLVEX_Protokoll(int hSession, int bGammaPsi, int bKombRegeln, const char* pszFile);

// Test support: called with the session and the call with its arguments, e.g.
// "DefEinw(2, 1, 8, 0)", "SetNorm(\"EC\")", "SetVariable(\"GInfFactor\", 1.111111111)", for
// every call but this one (TOLVEX_StartSession with the new session). NULL removes it.
typedef void (*TOLVEX_TESTHOOK)(int hSession, const char* pszCall, void* pContext);
void        TOLVEX_SetTestHook(TOLVEX_TESTHOOK pfnHook, void* pContext);

#ifdef __cplusplus
}
#endif
