/*
 * Caches one evaluation of a sub-document's text. Evaluate runs the formulas and records whether a
 * rerun could give something else. Keep stores the single-chunk text, the colour, the warning-mark
 * settings, the described starting variables and an unlinked parser copy. StandsFor compares a
 * later request against all of these, and Restore hands the stored parser back.
 */
#include "CTextEvaluation.h"

#include <cstring>

#include "CRtfStreamBuffer.h"
#include "FormulaEvaluation.h"
#include "FormulaFunctions.h"

CTextEvaluation::CTextEvaluation()
    : m_bKept(false), m_crFormula(0), m_nWarningMarks(0), m_bFormulas(false), m_nEvaluations(0), m_bVaries(false)
{
}

void CTextEvaluation::Forget()
{
    m_bKept = false;
    m_strStart.clear();
    m_strText.clear();
    m_parser.Clear();
    m_parser.m_warnings.RemoveAll();
}

void CTextEvaluation::Evaluate(CRtfStreamBuffer& text, COLORREF crFormula, int hScript, CTRXParser* pParser,
                               CFormulaList& formulas)
{
    // Until it is through, an evaluation may have drawn anything.
    m_bVaries = true;
    // Random draws show in the counter: 5 before and 7 after means the text drew twice, so it
    // varies and Keep will refuse it.
    const unsigned long nDrawn = GetRandomDrawCount();
    EvaluateFormulas(text, crFormula, formulas, hScript, NULL, pParser, NULL);
    ++m_nEvaluations;
    bool bVaries = GetRandomDrawCount() != nDrawn;
    for (INT_PTR i = 0; i < formulas.GetSize() && !bVaries; ++i)
        bVaries = CallsScriptFunction(formulas[i].m_strSource);
    m_bVaries = bVaries;
}

std::string CTextEvaluation::DescribeVariables(CTRXParser& parser)
{
    CStringArray paths;
    CStringArray descriptions;
    CStringArray units;
    CArray<double, double> values;
    parser.GetVariables(paths, descriptions, units, values);
    std::string str;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        // Each text ends with a zero byte, so paths "ab"+"c" and "a"+"bc" give different
        // descriptions.
        for (const CString* pText : { &paths[i], &descriptions[i], &units[i] }) {
            str.append(static_cast<LPCSTR>(*pText), static_cast<size_t>(pText->GetLength()));
            str += '\0';
        }
        // The value's bits: two values that print alike may still differ.
        char bytes[sizeof(double)];
        memcpy(bytes, &values[i], sizeof bytes);
        str.append(bytes, sizeof bytes);
    }
    return str;
}

void CTextEvaluation::Keep(const std::string& strStart, COLORREF crFormula, const CFormulaList& formulas,
                           const CRtfStreamBuffer& text, const CTRXParser& parser)
{
    // Forgets first, so a refused Keep never leaves an older evaluation standing for the new text.
    Forget();
    if (text.GetCount() != 1 || m_bVaries)
        return;
    m_strStart = strStart;
    m_crFormula = crFormula;
    m_nWarningMarks = GetWarningMarkSettings();
    m_strText.assign(text.GetChunk(0), static_cast<size_t>(text.GetChunkSize(0)));
    m_bFormulas = formulas.GetSize() > 0;
    m_parser = parser;
    // The copy holds no link to another parser; Restore reattaches the target's own link.
    m_parser.m_pLinkedParser = NULL;
    m_parser.m_warnings.Copy(parser.m_warnings);
    m_bKept = true;
}

bool CTextEvaluation::StandsFor(const CRtfStreamBuffer& text, COLORREF crFormula, CTRXParser& parser)
{
    // The cheap checks come first; the variable description is built only when the colour, the
    // marks and the text bytes all match.
    return m_bKept && crFormula == m_crFormula && GetWarningMarkSettings() == m_nWarningMarks &&
           text.GetCount() == 1 && static_cast<size_t>(text.GetChunkSize(0)) == m_strText.size() &&
           memcmp(text.GetChunk(0), m_strText.data(), m_strText.size()) == 0 && DescribeVariables(parser) == m_strStart;
}

void CTextEvaluation::Restore(CTRXParser& parser)
{
    m_bVaries = false;
    CArray<CTRXParser::CParserWarning, const CTRXParser::CParserWarning&> warnings;
    // Copied before the assignment overwrites the parser: without formulas the evaluation would
    // have left the current warnings, so those stay; with formulas the kept ones replace them.
    warnings.Copy(m_bFormulas ? m_parser.m_warnings : parser.m_warnings);
    CTRXParser* pLinked = parser.m_pLinkedParser;
    parser.Clear();
    parser = m_parser;
    parser.m_pLinkedParser = pLinked;
    parser.m_warnings.Copy(warnings);
}
