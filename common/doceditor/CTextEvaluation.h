#pragma once

#include <windows.h>

#include <string>

#include "CTRXParser.h"
#include "CVexaRichEditText.h"

class CRtfStreamBuffer;

// The last evaluation of a sub-document's own text when the imported values were defined. The
// next evaluation of the text, when the position's variables are linked again or for the result
// document, takes it over while the text is still the one that evaluation left and it would start
// from the same variables and with the same warning marks: an evaluated text evaluates to itself,
// so evaluating it again would only repeat the last evaluation.
class CTextEvaluation
{
public:
    CTextEvaluation();

    CTextEvaluation(const CTextEvaluation&) = delete;
    CTextEvaluation& operator=(const CTextEvaluation&) = delete;

    // Forgets the evaluation kept; the count stays.
    void Forget();
    // Evaluates the text's formulas in the colour (EvaluateFormulas, with the script session and
    // the parser) and counts the evaluation.
    void Evaluate(CRtfStreamBuffer& text, COLORREF crFormula, int hScript, CTRXParser* pParser,
                  CFormulaList& formulas);
    // Evaluations of the text so far.
    int GetCount() const { return m_nEvaluations; }
    // The last evaluation called a function that may answer otherwise the next time: a script
    // function or a random one (rand, percent, roll). Such a text is evaluated every time; an
    // evaluation that failed halfway counts as one. A kept evaluation taken over called none.
    bool Varies() const { return m_bVaries; }

    // The parser's variables and those of its links, as an evaluation starts from them.
    static std::string DescribeVariables(CTRXParser& parser);

    // Keeps the last evaluation (Evaluate) in the colour that started from the variables
    // described and left the text and the parser as they are now, with the warning marks set as
    // they are now. One that varies (Varies) is not kept.
    void Keep(const std::string& strStart, COLORREF crFormula, const CFormulaList& formulas,
              const CRtfStreamBuffer& text, const CTRXParser& parser);
    // Whether an evaluation of the text in the colour, starting from the parser's variables and
    // with the warning marks as they are now, would give what the kept one gave.
    bool StandsFor(const CRtfStreamBuffer& text, COLORREF crFormula, CTRXParser& parser);
    // Gives the parser the variables and the warnings the kept evaluation left; its link stays.
    void Restore(CTRXParser& parser);

private:
    bool m_bKept;
    std::string m_strStart;
    COLORREF m_crFormula;
    int m_nWarningMarks;    // the settings the evaluation marked its warnings by
    std::string m_strText;
    bool m_bFormulas;       // without formulas an evaluation leaves the parser's warnings alone
    CTRXParser m_parser;    // unlinked
    int m_nEvaluations;
    bool m_bVaries;
};
