#pragma once

#include <windows.h>

#include "CVexaRichEditText.h"

class CRtfStreamBuffer;
class CTRXParser;

// Finds, parses and evaluates every formula of the text in the colour and writes the results
// back (the buffer becomes one chunk). Later formulas see the variables of earlier ones. Without
// a parser a temporary one is used; a linked parser becomes the parser's link. Names are
// defined as prefix + "\" + name when a prefix is given.
void EvaluateFormulas(CRtfStreamBuffer& buffer, COLORREF crFormula, CFormulaList& formulas, int hScript,
                      CTRXParser* pLinkedParser, CTRXParser* pParser, const char* pszPrefix);
// Evaluates one parsed formula: its functions, its value, the definition of its name, and its
// fragment (result printed with its digits, warning marked and written as "[(...)]"). TRUE.
BOOL EvaluateFormula(CFormulaList& formulas, int nIndex, int hScript, CTRXParser* pParser, const char* pszPrefix);
// Replaces the sum functions and the "@" calls of the formula's expression by their values;
// check texts go into its fragment. TRUE.
BOOL EvaluateFunctions(CFormulaList& formulas, int nIndex, int hScript, CTRXParser* pParser);
// Whether the text calls a function of the scripts: "@" with a name that is none of the formulas'
// own (max, min, checkmax, checkmin, druckeas, druckeasb).
bool CallsScriptFunction(const CString& strText);
// Writes every formula's fragment back in place of its text; the buffer becomes one chunk.
void WriteBackFormulas(CRtfStreamBuffer& buffer, const CFormulaList& formulas);
// The settings that decide which warnings the evaluation marks, one bit each.
int GetWarningMarkSettings();
