#pragma once

#include <string>

struct MkStatement;

// Keeps loading a script from running code. The text is read as the engine reads it: a CR, an LF
// or a CR LF ends a line and a comment, names run over every letter of Windows-1252, " _" at a
// line end continues it, ":" separates statements. Outside blocks only declarations pass
// ("Option Explicit", "Dim", "Public"/"Private" variables, "Const" with plain values); a
// statement beginning with "Sub", "Function", "Class" or "Property" (after "Public"/"Private"
// and "Default") must have the block's whole head or it is left out. Statements left out and
// comments are blanked, so that lines and columns of what is left stay where they were.
// A text whose blocks do not pair up, or with a character the reader does not know outside
// strings and comments, is refused whole: Refused() then says why, naming the line.
class CMkMacroFilter
{
public:
    explicit CMkMacroFilter(const std::string& strText);

    // What the engine may receive; empty when the text is refused.
    const std::string& Text() const { return m_strText; }
    int SkippedCount() const { return m_nSkipped; }
    // Place of the first statement left out: line from 0, column from 0.
    int FirstSkippedLine() const { return m_nFirstLine; }
    int FirstSkippedColumn() const { return m_nFirstColumn; }

    // "" when the text is taken; else the German reason with the line ("Zeile 3: ...").
    const std::string& Refused() const { return m_strRefused; }
    // Place of the refusal: line from 0, column from 0.
    int RefusedLine() const { return m_nRefusedLine; }
    int RefusedColumn() const { return m_nRefusedColumn; }

    // Line nLine (from 0) of a text, lines ended as the engine ends them.
    static std::string LineOf(const std::string& strText, int nLine);

private:
    enum EBlock { kNone, kSub, kFunction, kProperty, kClass };

    void Read(const std::string& strText);
    void Take(const MkStatement& statement);
    void Skip(const MkStatement& statement);
    void Refuse(const std::string& strReason, size_t nAt);
    void Place(size_t nAt, int& nLine, int& nColumn) const;

    std::string m_strOriginal;
    std::string m_strText;
    EBlock m_nBlock;            // the innermost open block
    bool m_bInClass;            // a class is open (the block may be one of its procedures)
    size_t m_nBlockStart;       // where the open block's head begins
    int m_nSkipped;
    int m_nFirstLine;
    int m_nFirstColumn;
    std::string m_strRefused;
    int m_nRefusedLine;
    int m_nRefusedColumn;
};
