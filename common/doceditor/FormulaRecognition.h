#pragma once

#include <windows.h>

#include "CVexaRichEditText.h"

class CRtfStreamBuffer;

// The formula colour of the document editor: text in it is read as formulas.
const COLORREF kVexaFormulaColour = RGB(7, 13, 255);

// Character classes of the formula tests.
enum FormulaCharClass
{
    CHARS_NAME,         // 0-9 A-Z _ a-z
    CHARS_EXPRESSION,   // blank ! & ( ) * + , - . / 0-9 ; < > @ A-Z ^ _ a-z |
    CHARS_RESULT,       // # , - . 0-9
    CHARS_NUMBER        // , - . 0-9
};

// Longest plain text a formula may have; longer coloured text is no formula.
const int kMaxFormulaSource = 255;

// Builds the character classes and the Greek names of the Symbol font once.
void InitFormulaTables();
BOOL IsFormulaChar(FormulaCharClass nClass, char ch);
// The Greek name of a letter typed in the Symbol font, "" for other characters.
const char* GetSymbolGreekName(char ch);

// Appends one formula (kind 0, not parsed) per piece of text in the colour, in text order.
// Without that colour in the colour table the text holds no formulas. Chunk 0 is read as one text.
void FindFormulas(const CRtfStreamBuffer& buffer, CFormulaList& formulas, COLORREF crFormula);

// Plain text of an RTF fragment lying at nPos in the document: control words and groups in
// square brackets dropped, escaped characters read, one blank per table cell boundary, the
// sum marks "/*", "*/" removed; with switches, letters in the Symbol font become Greek names.
// pOffsets, when given, receives for each plain character its offset in the fragment.
void RtfToPlainText(CString& strOut, const char* pszFragment, int nPos, const CArray<int, int>* pSwitches,
                    CArray<int, int>* pOffsets = NULL);
// The fragment with every character of control words and bracket groups made a blank.
void BlankControlWords(CString& strOut, const char* pszFragment);

// Classifies the formula (its source set) and fills name, expression, result, digits and the
// result position. Returns the kind.
int ParseFormula(CVexaRichEditText::CFormula& formula);

// The tests of ParseFormula: each trims the text and, when it succeeds, replaces it by the
// part it accepted.
BOOL IsNameText(CString& strText);
BOOL IsExpressionText(CString& strText);
BOOL IsResultText(CString& strText);
BOOL IsNumberText(CString& strText);
// Keeps the longest run of class characters at the start (leading blanks skipped) or at the
// end (trailing blanks dropped). TRUE.
BOOL TakeCharRun(CString& strText, FormulaCharClass nClass, BOOL bFromEnd);
// Decimals of a result text: those of a number, the "#" after "#.", else 2.
int CountResultDigits(const CString& strText);
// The formula's unit: the plain text of the fragment's last group in square brackets that is
// neither a warning nor a check text.
void ReadFormulaUnit(CVexaRichEditText::CFormula& formula);

// The last group in square brackets that closes before nBefore: TRUE with the offsets of its
// "[" and its "]".
BOOL FindBracketGroupBefore(const char* pszText, int nBefore, int& nOpen, int& nClose);
// TRUE for a bracket group (its text from "[" to "]") that the calculation writes itself: a
// warning "[(...)]" or a check text ("[<...", "[>...", "[gewählt...", "[4-schnittig...").
BOOL IsCalculatedGroup(const char* pszGroup, int nLength);
