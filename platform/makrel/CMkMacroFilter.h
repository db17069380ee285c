#pragma once

#include <string>

// Keeps loading a script from running code: of the statements outside procedures only
// declarations pass ("Option Explicit", "Dim", "Public"/"Private" variables, "Const" with plain
// values); procedure and class blocks pass whole. Every other statement outside a block is
// blanked out, so that lines and columns of what is left stay where they were.
class CMkMacroFilter
{
public:
    explicit CMkMacroFilter(const std::string& strText);

    const std::string& Text() const { return m_strText; }
    int SkippedCount() const { return m_nSkipped; }
    // Place of the first statement left out: line from 0, column from 0.
    int FirstSkippedLine() const { return m_nFirstLine; }
    int FirstSkippedColumn() const { return m_nFirstColumn; }

private:
    // The statement's text is [nBegin, nEnd); when it is left out, [nBegin, nBlankEnd) is blanked.
    void Statement(size_t nBegin, size_t nEnd, size_t nBlankEnd);
    void Skip(size_t nBegin, size_t nEnd);

    std::string m_strText;
    int m_nDepth;
    int m_nSkipped;
    int m_nFirstLine;
    int m_nFirstColumn;
};
