#include "FormulaEvaluation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <AfxDecimal.h>
#include <makrel.h>
#include <tervan.h>

#include "CDocumentScriptTrust.h"
#include "CDouble.h"
#include "CFormulaEngine.h"
#include "CRegSettings.h"
#include "CRtfStreamBuffer.h"
#include "CTRXParser.h"
#include "FormulaRecognition.h"
#include "RtfTables.h"

namespace
{
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_Vexa";
const char* const kTrSection = "RichEditCtrl";
const char* const kSection = "Vexa";
const char* const kResultPlaceholder = "$$RESULT$$";

// The warning of a formula whose result after the last "=" was left empty.
const char* const kMsgMissingResult = "Ergebnis fehlt: nach dem letzten „=“ z. B. 0.00 oder #.## schreiben";
// The warning of a definition that is only the number its text starts with: the name, that
// number, the text after it.
const char* const kMsgLeadingNumberOnly = "Nur die Zahl am Anfang gilt: %s = %s; „%s“ wird nicht gerechnet";
// Longest text after the number the warning quotes.
const int kMaxQuotedRest = 40;

// Parser code of an undefined variable.
const int kWarningUnknownVariable = 32;

// Longest result text written back: a longer one would make the formula too long to be read again.
const int kMaxResultText = 40;
const int kMaxDigits = 15;
// Bar counts and diameters beyond this are no reinforcement (and no whole number to print).
const double kMaxBarNumber = 1e9;
// Numbers a check text prints in full ("%.*lf"): beyond this they are no measure of anything.
const double kMaxPrintedValue = 1e15;

struct SumFunction
{
    char szName[64];
    char szFormat[64];
    char szReserved[64];
};
const SumFunction kSumFunctions[] = { { "SUMME", "SUMME(%ld)", "" },
                                      { "Summe", "Summe(%ld)", "" },
                                      { "summe", "summe(%ld)", "" } };
const int kSumFunctionCount = 3;

CString Translated(const char* pszText)
{
    return TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText);
}

// A plain text made safe inside RTF.
CString EscapeRtf(const CString& strText)
{
    CString strOut;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(strText[i]);
        if (ch == '\\' || ch == '{' || ch == '}') {
            strOut += '\\';
            strOut += static_cast<char>(ch);
        } else if (ch == '\r' || ch == '\n' || ch == ']' || ch == '[') {
            strOut += ' ';
        } else if (ch >= 128) {
            strOut.AppendFormat("\\'%02x", ch);
        } else {
            strOut += static_cast<char>(ch);
        }
    }
    return strOut;
}

double ReadResult(const CString& strResult)
{
    CString str(strResult);
    str.Replace(',', '.');
    return atof(str);
}

CString FormatValue(const char* pszFormat, double d)
{
    CString str;
    str.Format(pszFormat, d);
    return str;
}

// Digits as the formula asks, within what a result text can hold.
int ClampDigits(int nDigits)
{
    return nDigits < 0 ? 0 : (nDigits > kMaxDigits ? kMaxDigits : nDigits);
}

// Stands for a result that cannot be shown; still a result text, so the formula stays one.
CString ResultPlaceholder(int nDigits)
{
    CString str("#");
    if (nDigits > 0)
        str += "." + CString('#', nDigits);
    return str;
}

void SetWarning(CVexaRichEditText::CFormula& f, int nCode, const CString& strText)
{
    if (!f.m_strWarningText.IsEmpty())
        return;
    f.m_nWarningCode = nCode;
    f.m_strWarningText = strText;
}

// One "@" call of an expression: its name and arguments, and where it ends.
struct FunctionCall
{
    CString strName;
    std::vector<CString> arguments;
    int nEnd = 0;   // offset after the call
    bool bBrackets = false;
};

FunctionCall SplitCall(const CString& e, int a)
{
    FunctionCall call;
    const int nOpen = e.Find('(', a + 1);
    if (nOpen < 0) {
        // Without a bracket the call is the name that follows.
        int j = a + 1;
        while (j < e.GetLength() && e[j] == ' ')
            ++j;
        int k = j;
        while (k < e.GetLength() && IsFormulaChar(CHARS_NAME, e[k]))
            ++k;
        call.strName = e.Mid(j, k - j);
        call.nEnd = k;
        return call;
    }
    call.bBrackets = true;
    call.strName = e.Mid(a + 1, nOpen - a - 1);
    call.strName.Trim();
    int nDepth = 1;
    CString strArgument;
    int i = nOpen + 1;
    for (; i < e.GetLength(); ++i) {
        const char ch = e[i];
        if (ch == '(') {
            ++nDepth;
        } else if (ch == ')') {
            if (--nDepth == 0)
                break;
        } else if (ch == ';' && nDepth == 1) {
            call.arguments.push_back(strArgument);
            strArgument.Empty();
            continue;
        }
        strArgument += ch;
    }
    strArgument.Trim();
    if (!strArgument.IsEmpty() || !call.arguments.empty())
        call.arguments.push_back(strArgument);
    // An unclosed call reaches to the end of the expression.
    call.nEnd = i < e.GetLength() ? i + 1 : e.GetLength();
    return call;
}

// The functions the formulas know themselves, by their name in lower case.
bool IsOwnFunction(const CString& strLowerName)
{
    for (const char* pszName : { "max", "min", "checkmax", "checkmin", "druckeas", "druckeasb" })
        if (strLowerName == pszName)
            return true;
    return false;
}

bool IsPlainName(const CString& strName)
{
    if (strName.IsEmpty() || (strName[0] >= '0' && strName[0] <= '9'))
        return false;
    for (int i = 0; i < strName.GetLength(); ++i)
        if (!IsFormulaChar(CHARS_NAME, strName[i]))
            return false;
    return true;
}

// Where a check text goes: in place of the previous one, else at the fragment's end. A script's
// text carries a non-breaking space before its "]" to be known again.
void PutCheckText(CVexaRichEditText::CFormula& f, const CString& strCheck)
{
    CString& strFragment = f.m_strText;
    const char* psz = strFragment;
    int o = 0;
    int c = 0;
    for (int nBefore = strFragment.GetLength(); FindBracketGroupBefore(psz, nBefore, o, c); nBefore = o) {
        if (IsCalculatedGroup(psz + o, c - o + 1) && psz[o + 1] != '(') {
            strFragment.Delete(o, c - o + 1);
            strFragment.Insert(o, strCheck);
            // The result keeps its place when the group lay before it.
            if (f.m_nResultPos > o)
                f.m_nResultPos += strCheck.GetLength() - (c - o + 1);
            return;
        }
    }
    strFragment += strCheck;
}

// Sum of the result texts of formulas [nFirst, nLast].
double SumResults(const CFormulaList& formulas, int nFirst, int nLast)
{
    double dSum = 0.0;
    for (int i = nFirst < 0 ? 0 : nFirst; i <= nLast; ++i)
        dSum += ReadResult(formulas[i].m_strResult);
    return dSum;
}
}

namespace
{
// Whether the evaluation just done took an angle in radians because the setting names no unit and
// gave a value: a formula that fails (a name nothing defines) shows its failure, not an angle.
bool TookAngleForValue(const CDouble& value, const CTRXParser& parser)
{
    return !value.m_bIsNumber && parser.TookAngleInRadians() && !parser.HasValueWarnings();
}
}

BOOL EvaluateFunctions(CFormulaList& formulas, int nIndex, int hScript, CTRXParser* pParser)
{
    CVexaRichEditText::CFormula& f = formulas[nIndex];
    // An expression without a call or a sum stays as it is.
    bool bCalls = strchr(f.m_strExpression, '@') != NULL;
    for (int r = 0; r < kSumFunctionCount && !bCalls; ++r)
        bCalls = strstr(f.m_strExpression, kSumFunctions[r].szName) != NULL;
    if (!bCalls)
        return TRUE;
    CString e = f.m_strExpression;

    for (int r = 0; r < kSumFunctionCount; ++r) {
        const SumFunction& sum = kSumFunctions[r];
        // Only the word itself: a script function may begin with the same letters.
        const int nName = static_cast<int>(strlen(sum.szName));
        int p = e.Find(sum.szName);
        while (p >= 0 && ((p > 0 && (e[p - 1] == '@' || IsFormulaChar(CHARS_NAME, e[p - 1]))) ||
                          (p + nName < e.GetLength() && IsFormulaChar(CHARS_NAME, e[p + nName]))))
            p = e.Find(sum.szName, p + 1);
        if (p < 0)
            continue;
        long n = 0;
        if (sscanf(static_cast<LPCSTR>(e) + p, sum.szFormat, &n) != 1)
            n = 0;
        double dSum = 0.0;
        int nCallLength = static_cast<int>(strlen(sum.szName));
        if (n != 0) {
            if (n > 0)
                dSum = SumResults(formulas, static_cast<int>(nIndex - (n > nIndex ? nIndex : n)), nIndex - 1);
            const int nClose = e.Find(')', p);
            nCallLength = (nClose >= 0 ? nClose + 1 : e.GetLength()) - p;
        } else {
            // The range ends at the last flagged formula before this one (its own result is the
            // previous calculation's and must not count).
            int k = nIndex - 1;
            while (k >= 0 && !formulas[k].m_bInSumRange)
                --k;
            if (k >= 0) {
                int l = k;
                while (l > 0 && formulas[l - 1].m_bInSumRange)
                    --l;
                dSum = SumResults(formulas, l, k);
            }
        }
        e.Delete(p, nCallLength);
        e.Insert(p, FormatValue("%lf", dSum));
    }

    for (int a = e.Find('@'); a >= 0; a = e.Find('@')) {
        const FunctionCall call = SplitCall(e, a);
        std::vector<CString> values(1, call.strName);
        CString strName(call.strName);
        strName.MakeLower();
        const bool bBars = strName == "druckeas" || strName == "druckeasb";
        const bool bPrinted = bBars || strName == "checkmax" || strName == "checkmin";
        bool bUnusable = false;
        for (const CString& strArgument : call.arguments) {
            CDouble value(0.0, pParser);
            value.SetFromString(strArgument);
            const double d = value.GetValue();
            f.m_bAngleInRadians = f.m_bAngleInRadians || TookAngleForValue(value, *pParser);
            // "inf" or "nan" would be printed into a check text or handed to a script; a check
            // text prints its numbers in full, and bar counts and diameters as whole numbers.
            const size_t nArgument = values.size();
            bUnusable = bUnusable || !std::isfinite(d) || (bPrinted && std::fabs(d) >= kMaxPrintedValue) ||
                        (bBars && nArgument <= 2 && std::fabs(d) >= kMaxBarNumber);
            values.push_back(FormatValue("%lg", d));
        }
        const size_t nValues = values.size() - 1;
        CString strReplacement;
        CString strCheck;
        const int nDigits = ClampDigits(f.m_nDigits);
        auto missing = [&](size_t nNeeded) {
            if (nValues >= nNeeded)
                return false;
            SetWarning(f, 0, "Argument fehlt: @" + call.strName);
            strReplacement = "0";
            return true;
        };
        if (bUnusable) {
            SetWarning(f, 0, "Argument ung\xfcltig: @" + call.strName);
            strReplacement = "0";
        } else if (strName == "checkmax" || strName == "checkmin") {
            if (!missing(1)) {
                const bool bMax = strName == "checkmax";
                strReplacement = values[1];
                const double v = atof(values[1]);
                const double dLimit = nValues >= 2 ? atof(values[2]) : 1.0;
                const double dTolerance = pow(10.0, -nDigits) / 2.0;
                const bool bMet = bMax ? v < dLimit + dTolerance : v > dLimit - dTolerance;
                const CString strFormat = bMet ? CString(bMax ? "[<%.*lf]" : "[>%.*lf]")
                                               : Translated(bMax ? "[<%.*lf Nicht erf\xfcllt!]"
                                                                 : "[>%.*lf Nicht erf\xfcllt!]");
                strCheck.Format(strFormat, nDigits, dLimit);
            }
        } else if (strName == "druckeas" || strName == "druckeasb") {
            const bool bSpacing = strName == "druckeasb";
            if (!missing(bSpacing ? 3 : 2)) {
                const long nCount = static_cast<long>(atof(values[1]) + 0.5);
                const double dDiameter = atof(values[2]) / 10.0;
                const long nDiameterMm = static_cast<long>(dDiameter * 10.0);
                double dArea = (dDiameter * 0.5) * (dDiameter * 0.5) * 3.1415927 * nCount;
                const bool bFonts = f.m_nArialFont >= 0 && f.m_nSymbolFont >= 0;
                if (!bSpacing) {
                    if (bFonts)
                        strCheck.Format(Translated("[gew\xe4hlt: %ld \\f%ld %c\\f%ld  %ld]"), nCount,
                                        static_cast<long>(f.m_nSymbolFont), 198, static_cast<long>(f.m_nArialFont),
                                        nDiameterMm);
                    else
                        strCheck.Format(Translated("[gew\xe4hlt: %ld $SYMBOL_D$ %ld]"), nCount, nDiameterMm);
                } else {
                    const double dSpacing = atof(values[3]);
                    if (dSpacing == 0.0) {
                        SetWarning(f, 0, "Abstand 0: @" + call.strName);
                        dArea = 0.0;
                    } else {
                        dArea = dArea * 100.0 / dSpacing;
                    }
                    if (bFonts)
                        strCheck.Format(Translated("[%ld-schnittig, \\f%ld %c\\f%ld  %ld alle %.1lf cm]"), nCount,
                                        static_cast<long>(f.m_nSymbolFont), 198, static_cast<long>(f.m_nArialFont),
                                        nDiameterMm, dSpacing);
                    else
                        strCheck.Format(Translated("[%ld-schnittig, $SYMBOL_D$ %ld alle %.1lf cm]"), nCount,
                                        nDiameterMm, dSpacing);
                }
                strReplacement = FormatValue("%lg", dArea);
            }
        } else if (strName == "max" || strName == "min") {
            if (nValues >= 1) {
                const bool bMax = strName == "max";
                double d = bMax ? -1e10 : 1e10;
                for (size_t i = 1; i <= nValues; ++i) {
                    const double v = atof(values[i]);
                    d = bMax ? (v > d ? v : d) : (v < d ? v : d);
                }
                strReplacement = FormatValue("%lg", d);
            }
        } else if (!IsPlainName(call.strName)) {
            // Only a procedure of the scripts may be called, never a statement of its own.
            SetWarning(f, 0, "Unbekannte Funktion: @" + call.strName);
            strReplacement = "0";
        } else {
            CString strStatement(call.strName);
            for (size_t i = 1; i <= nValues; ++i)
                strStatement.AppendFormat("%c %s", i == 1 ? '(' : ',', static_cast<LPCSTR>(values[i]));
            if (nValues > 0)
                strStatement += ")";
            const double dResult = MAKREL_Execute(hScript, strStatement);
            strReplacement = std::isfinite(dResult) ? FormatValue("%lf", dResult) : CString("0");
            const CString strError(MAKREL_GetLastError(hScript, NULL, NULL));
            if (!strError.IsEmpty()) {
                f.m_nWarningCode = 0;
                // The function may be one of the document's own script, which was left out.
                f.m_strWarningText =
                    CDocumentScriptTrust::IsWithheld(hScript) ? CString(CDocumentScriptTrust::kNotActivated) : strError;
            }
            const CString strText(MAKREL_GetStrResult(hScript));
            if (!strText.IsEmpty())
                strCheck = "[" + EscapeRtf(strText) + "\\'a0]";
        }
        if (!strCheck.IsEmpty())
            PutCheckText(f, strCheck);
        e.Delete(a, call.nEnd - a);
        e.Insert(a, strReplacement);
    }
    f.m_strExpression = e;
    return TRUE;
}

namespace
{
const char* const kMarkSettings[] = { "bGenErrors", "bVariableOverwritten", "bUnknownVar" };

bool IsMarkSettingOn(int nIndex)
{
    int bOn = 1;
    g_RegSettings.GetInt(kSection, kMarkSettings[nIndex], &bOn, 1);
    return bOn != 0;
}

// The settings that decide whether a warning is marked.
bool ShouldMark(int nCode)
{
    if (!IsMarkSettingOn(0))
        return false;
    if (nCode == CTRXParser::WARNING_REDEFINED)
        return IsMarkSettingOn(1);
    if (nCode == kWarningUnknownVariable)
        return IsMarkSettingOn(2);
    return true;
}

void RemoveWarningUnderline(CString& strFragment)
{
    if (strFragment.GetLength() >= 8 && memcmp(static_cast<LPCSTR>(strFragment), "\\ulwave ", 8) == 0)
        strFragment.Delete(0, 8);
    if (strFragment.GetLength() >= 8 &&
        memcmp(static_cast<LPCSTR>(strFragment) + strFragment.GetLength() - 8, "\\ulnone ", 8) == 0)
        strFragment.Delete(strFragment.GetLength() - 8, 8);
    strFragment.Replace("\\ulwave \\", "\\");
    strFragment.Replace("\\ulwave", "");
    strFragment.Replace("\\ulnone \\", "\\");
    strFragment.Replace("\\ulnone ", "");
    strFragment.Replace("\\ulnone", "");
}

void RemoveWarningMarks(CString& strFragment)
{
    RemoveWarningUnderline(strFragment);
    const int nOpen = strFragment.Find("[(");
    const int nClose = nOpen >= 0 ? strFragment.Find(")]", nOpen) : -1;
    if (nOpen >= 0 && nClose >= 0)
        strFragment.Delete(nOpen, nClose + 2 - nOpen);
}

// Underlines the fragment wavy when its warning is to be marked, up to its end; answers the
// warning's text "[(...)]" to be shown inside the underline, "" when nothing is marked.
CString MarkWarning(CVexaRichEditText::CFormula& f)
{
    CString& strFragment = f.m_strText;
    if (f.m_strWarningText.IsEmpty() || !ShouldMark(f.m_nWarningCode) || strFragment.Find("\\ulwave") >= 0)
        return CString();
    // After the colour that opens the fragment, so that the mark lies inside the formula when
    // it is found again.
    int nAt = 0;
    if (strFragment.Left(3) == "\\cf") {
        nAt = 3;
        while (nAt < strFragment.GetLength() && strFragment[nAt] >= '0' && strFragment[nAt] <= '9')
            ++nAt;
    }
    const bool bWordFollows = nAt < strFragment.GetLength() && strFragment[nAt] == '\\';
    strFragment.Insert(nAt, bWordFollows || nAt > 0 ? "\\ulwave" : "\\ulwave ");
    strFragment += "\\ulnone ";
    return "[(" + EscapeRtf(f.m_strWarningText) + ")]";
}

// Text in the formula colour that would be a formula with a result after its last "=", which
// was left empty.
bool LacksOnlyTheResult(const CVexaRichEditText::CFormula& f)
{
    CString strSource(f.m_strSource);
    strSource.TrimRight();
    if (strSource.IsEmpty() || strSource[strSource.GetLength() - 1] != '=')
        return false;
    CVexaRichEditText::CFormula completed;
    completed.m_strSource = strSource + " 0.00";
    completed.m_strText = completed.m_strSource;
    const int nKind = ParseFormula(completed);
    return nKind == CVexaRichEditText::CFormula::KIND_RESULT || nKind == CVexaRichEditText::CFormula::KIND_NAMED_RESULT;
}

// The hint of a missing result an earlier evaluation wrote, with its underline; any other
// "[(…)]" of a text that is no formula is the author's own and stays.
void RemoveMissingResultHint(CString& strFragment)
{
    const CString strMessage = kMsgMissingResult;
    const CString strMark = "[(" + strMessage.Left(strMessage.Find(':') + 1);
    const int nOpen = strFragment.Find(strMark);
    if (nOpen < 0)
        return;
    const int nClose = strFragment.Find(")]", nOpen);
    strFragment.Delete(nOpen, (nClose >= 0 ? nClose + 2 : strFragment.GetLength()) - nOpen);
    RemoveWarningUnderline(strFragment);
}

// A piece of text that is no formula: a formula that lacks only its result says so, as a
// warning of the formula; the hint of an earlier evaluation goes.
void MarkIncompleteFormula(CVexaRichEditText::CFormula& f)
{
    RemoveMissingResultHint(f.m_strText);
    if (!LacksOnlyTheResult(f))
        return;
    SetWarning(f, 0, kMsgMissingResult);
    const CString strShown = MarkWarning(f);
    if (!strShown.IsEmpty())
        f.m_strText.Insert(f.m_strText.GetLength() - 8, strShown);   // before the closing "\\ulnone "
}
}

namespace
{
bool IsSuperscriptDigit(unsigned char ch)
{
    return ch == 0xB2 || ch == 0xB3 || ch == 0xB9;
}

// Letters and the signs units are written with: "%", "‰", "°", "µ", "€" and the accented
// letters; the multiplication and division signs, dashes, quotes and the like are none.
bool IsUnitLetter(unsigned char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' || ch == '%' || ch == 0x80 ||
           ch == 0x89 || ch == 0xB0 || ch == 0xB5 || (ch >= 0xC0 && ch != 0xD7 && ch != 0xF7);
}

// Whether the text after a number holds no more than its unit: words with their exponents
// ("m", "m2", "m^2", "m²"), joined by "*", "/" or the middle dot or set apart by blanks
// ("kN/m2", "kN*m", "kN·m", "kN m"), a unit in brackets ("[m]"), and a full stop, comma or
// colon at the end. An operator or a further number is more ("*60 kN", ".2", "m + 3", "m 3").
bool IsUnitOnly(const char* pszText)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pszText);
    bool bWord = false;     // a word came last, a joiner may follow
    bool bJoiner = false;   // a joiner came last, a word must follow
    while (*p != '\0') {
        const unsigned char ch = *p;
        if (ch == ' ' || ch == '\t' || ch == 0xA0) {
            ++p;
        } else if (ch == '[') {
            while (*p != '\0' && *p != ']')
                ++p;
            if (*p == '\0')
                return false;
            ++p;
            bWord = true;
            bJoiner = false;
        } else if (IsUnitLetter(ch)) {
            while (IsUnitLetter(*p))
                ++p;
            if (*p == '^') {
                ++p;
                if (*p == '-' || *p == '+')
                    ++p;
                if (*p < '0' || *p > '9')
                    return false;
            }
            while ((*p >= '0' && *p <= '9') || IsSuperscriptDigit(*p))
                ++p;
            bWord = true;
            bJoiner = false;
        } else if ((ch == '*' || ch == '/' || ch == 0xB7) && bWord) {
            ++p;
            bWord = false;
            bJoiner = true;
        } else if ((ch == '.' || ch == ',' || ch == ':') && bWord) {
            ++p;
            while (*p == ' ' || *p == '\t' || *p == 0xA0)
                ++p;
            return *p == '\0';
        } else {
            return false;
        }
    }
    return !bJoiner;
}

// A definition whose value is only the number its text starts with, although more than a unit
// follows: "H = 2*60 kN" is 2 (the evaluation fails on the unit and the number stays), and so is
// "H = 2 · 60" (the formula ends before the dot). A formula that gives exactly the number it
// starts with ("3*1") is that number rightly, and a definition that shows its value ("x = 10.9.2"
// becomes "x = 10.90") says it already. strRest: the text after the number, as written.
bool IsLeadingNumberOnly(const CVexaRichEditText::CFormula& f, const CDouble& value, CTRXParser& parser,
                         CString& strRest)
{
    if (f.m_nKind != CVexaRichEditText::CFormula::KIND_ASSIGNMENT || f.m_nResultPos >= 0 || !value.m_bIsNumber)
        return false;
    const CString strRight = f.m_strSource.Mid(f.m_strSource.Find('=') + 1);
    CString strCopy(strRight);
    strCopy.Replace(',', '.');
    double dLeading = 0.0;
    const LPCSTR pszRest = AfxScanDecimal(strCopy, &dLeading);
    // A number beyond the range of a double defines nothing: later formulas say so.
    if (pszRest == NULL || IsUnitOnly(pszRest) || value.m_dValue != dLeading || !std::isfinite(dLeading))
        return false;
    strRest = strRight.Mid(static_cast<int>(pszRest - static_cast<LPCSTR>(strCopy)));
    strRest.Trim();
    // Where the formula ends: what follows must be a unit, else it was left out.
    int nEnd = 0;
    while (nEnd < strRight.GetLength() && strRight[nEnd] == ' ')
        ++nEnd;
    while (nEnd < strRight.GetLength() && IsFormulaChar(CHARS_EXPRESSION, strRight[nEnd]))
        ++nEnd;
    if (!IsUnitOnly(static_cast<LPCSTR>(strCopy) + nEnd))
        return true;
    // The formula holds the more: it is its leading number only when its evaluation failed.
    CString strEvaluated(f.m_strExpression);
    strEvaluated.Replace(',', '.');
    double dResult = 0.0;
    return !parser.Evaluate(strEvaluated, &dResult);
}

CString LeadingNumberOnlyText(const CVexaRichEditText::CFormula& f, double dValue, CString strRest)
{
    if (strRest.GetLength() > kMaxQuotedRest)
        strRest = strRest.Left(kMaxQuotedRest) + "…";
    CString strValue;
    strValue.Format("%.15lg", dValue);
    CString strText;
    strText.Format(kMsgLeadingNumberOnly, static_cast<LPCSTR>(f.m_strName), static_cast<LPCSTR>(strValue),
                   static_cast<LPCSTR>(strRest));
    return strText;
}
}

BOOL EvaluateFormula(CFormulaList& formulas, int nIndex, int hScript, CTRXParser* pParser, const char* pszPrefix)
{
    CVexaRichEditText::CFormula& f = formulas[nIndex];
    f.m_nWarningCode = 0;
    f.m_strWarningText.Empty();
    f.m_bAngleInRadians = false;
    EvaluateFunctions(formulas, nIndex, hScript, pParser);
    if (f.m_nKind == CVexaRichEditText::CFormula::KIND_NONE) {
        MarkIncompleteFormula(f);
        return TRUE;
    }
    if (f.m_nKind < CVexaRichEditText::CFormula::KIND_ASSIGNMENT ||
        f.m_nKind > CVexaRichEditText::CFormula::KIND_NAMED_RESULT)
        return TRUE;

    CString strVariable = f.m_strName;
    if (pszPrefix != NULL && *pszPrefix != '\0')
        strVariable.Format("%s\\%s", pszPrefix, static_cast<LPCSTR>(f.m_strName));

    pParser->m_warnings.RemoveAll();
    CDouble value(0.0, pParser);
    value.SetFromString(f.m_strExpression);
    const double v = value.GetValue();
    f.m_bAngleInRadians = f.m_bAngleInRadians || TookAngleForValue(value, *pParser);
    // A formula that cannot be evaluated, or names what nothing defines, defines no value (it
    // shows 0 or its last value with its warning).
    // The evaluation's warnings tell it (a second one would draw other random numbers).
    const bool bDefined = value.m_bIsNumber || !pParser->HasValueWarnings();
    CString strRest;
    const bool bLeadingNumberOnly = IsLeadingNumberOnly(f, value, *pParser, strRest);
    if (bLeadingNumberOnly)
        SetWarning(f, 0, LeadingNumberOnlyText(f, v, strRest));
    const int nDigits = ClampDigits(f.m_nDigits);
    CString strResult;
    bool bShowable = std::isfinite(v);
    if (bShowable) {
        strResult.Format("%.*lf", nDigits, v);
        bShowable = strResult.GetLength() <= kMaxResultText;
    }
    if (!bShowable) {
        strResult = ResultPlaceholder(nDigits);
        if (!pParser->HasValueWarnings())
            SetWarning(f, 0, std::isfinite(v) ? "Ergebnis zu gro\xdf" : "Ergebnis ist keine Zahl");
    }
    // A value that is no number is never defined: later formulas report it as unknown.
    if (f.m_nKind != CVexaRichEditText::CFormula::KIND_RESULT && std::isfinite(v) && bDefined)
        pParser->SetVariable(strVariable, f.m_strName, f.m_strUnit, v);
    f.m_strResult = strResult;

    CString& strFragment = f.m_strText;
    if (f.m_nResultPos >= 0 && f.m_nResultPos <= strFragment.GetLength()) {
        strFragment.Delete(f.m_nResultPos, f.m_nResultLength);
        strFragment.Insert(f.m_nResultPos, kResultPlaceholder);
    }
    RemoveWarningMarks(strFragment);

    if (f.m_strWarningText.IsEmpty() && pParser->m_warnings.GetSize() > 0) {
        // The first that leaves the value none, before the angle unit's, under which it stands.
        INT_PTR nShown = 0;
        while (nShown + 1 < pParser->m_warnings.GetSize() &&
               pParser->m_warnings[nShown].m_nCode == CFormulaEngine::WARN_ANGLE_UNIT)
            ++nShown;
        f.m_nWarningCode = pParser->m_warnings[nShown].m_nCode;
        f.m_strWarningText = pParser->m_warnings[nShown].m_strText;
    }
    // A definition without a result says so where its value is not what its text reads (only
    // the leading number, 0 for a name not defined, an angle in radians where the setting names
    // no unit): Wine's control keeps no wavy underline. A unit after the number stays a warning
    // of the underline alone.
    const bool bValueHidden = bLeadingNumberOnly || f.m_nWarningCode == kWarningUnknownVariable ||
                              f.m_nWarningCode == CFormulaEngine::WARN_ANGLE_UNIT;
    const CString strMark = MarkWarning(f);
    if (strFragment.Find(kResultPlaceholder) >= 0)
        strFragment.Replace(kResultPlaceholder, f.m_strResult + strMark);
    else if (bValueHidden && !strMark.IsEmpty())
        strFragment.Insert(strFragment.GetLength() - 8, strMark);   // before the closing "\\ulnone "
    return TRUE;
}

bool CallsScriptFunction(const CString& strText)
{
    for (int a = strText.Find('@'); a >= 0; a = strText.Find('@', a + 1)) {
        CString strName = SplitCall(strText, a).strName;
        strName.MakeLower();
        if (!IsOwnFunction(strName))
            return true;
    }
    return false;
}

void WriteBackFormulas(CRtfStreamBuffer& buffer, const CFormulaList& formulas)
{
    const CString strText = GetRtfText(buffer);
    std::string out;
    out.reserve(static_cast<size_t>(strText.GetLength()) + static_cast<size_t>(formulas.GetSize()) * 16);
    int nFrom = 0;
    for (INT_PTR i = 0; i < formulas.GetSize(); ++i) {
        const CVexaRichEditText::CFormula& f = formulas[i];
        if (f.m_nStart < nFrom || f.m_nEnd < f.m_nStart || f.m_nEnd > strText.GetLength())
            continue;
        out.append(static_cast<LPCSTR>(strText) + nFrom, static_cast<size_t>(f.m_nStart - nFrom));
        out.append(f.m_strText, static_cast<size_t>(f.m_strText.GetLength()));
        nFrom = f.m_nEnd;
    }
    out.append(static_cast<LPCSTR>(strText) + nFrom, static_cast<size_t>(strText.GetLength() - nFrom));
    SetRtfText(buffer, out.data(), static_cast<int>(out.size()));
}

void EvaluateFormulas(CRtfStreamBuffer& buffer, COLORREF crFormula, CFormulaList& formulas, int hScript,
                      CTRXParser* pLinkedParser, CTRXParser* pParser, const char* pszPrefix)
{
    if (buffer.GetCount() == 0)
        return;
    if (buffer.GetCount() > 1)
        buffer.Consolidate();
    FindFormulas(buffer, formulas, crFormula);
    std::unique_ptr<CTRXParser> temporary;
    if (pParser == NULL) {
        temporary.reset(new CTRXParser);
        pParser = temporary.get();
    }
    if (pLinkedParser != NULL)
        pParser->m_pLinkedParser = pLinkedParser;
    for (int i = 0; i < static_cast<int>(formulas.GetSize()); ++i) {
        ParseFormula(formulas[i]);
        EvaluateFormula(formulas, i, hScript, pParser, pszPrefix);
    }
    WriteBackFormulas(buffer, formulas);
}

int GetWarningMarkSettings()
{
    int nBits = 0;
    for (int i = 0; i < static_cast<int>(sizeof kMarkSettings / sizeof kMarkSettings[0]); ++i)
        nBits |= IsMarkSettingOn(i) ? 1 << i : 0;
    return nBits;
}
