#pragma once

#include <afx.h>
#include <afxtempl.h>

class CTRXParser;

// Prepared content that the editor page inserts into a document: the rows of the take-over log
// and of the database-value table, the variable entries of the context menu, the text-block
// library and the text blocks saved from a selection. All of it works without a window.

// A plain text (a name, unit, heading or path read from a database or another position) made
// literal inside RTF: "\", "{" and "}" are escaped.
CString EscapeRtfText(const CString& strText);
// A text meant as RTF (a symbol with a subscript, a unit with a superscript) as it is when it
// cannot reach beyond its cell: groups balanced, only character formatting control words.
// Anything else is taken as plain text and escaped.
CString SafeRtfFragment(const CString& strRtf);

// The tables have five columns; widths in twips.
const int kPreparedTableColumns = 5;
extern const int kTakeOverLogWidths[kPreparedTableColumns];
extern const int kDatabaseValueWidths[kPreparedTableColumns];

// The command that takes the value over again when a copy of the log is calculated in another
// position, "$C_LT("path","name")", as RTF of that text. Empty when the path or the name holds a
// quote, which would end its argument early.
CString MakeTakeOverCommand(const CString& strVarPath, const CString& strVarName);
// Appends the five cells of one imported value's row: the path with " - " between its parts,
// the name, "==", the placeholder of the value and the unit, in the formula colour. bCommand:
// the first cell also carries the take-over command, visible when bHidden (the whole log is
// then hidden in the output), else as hidden text.
void AppendTakeOverLogRow(CStringArray& cells, const CString& strVarPath, const CString& strVarName,
                          const CString& strUnit, BOOL bCommand, BOOL bHidden);

// One value of the material and profile database as the import dialog offers it. Symbol and
// unit may be RTF; description and value are plain text.
struct DatabaseValue
{
    DatabaseValue() : bActive(FALSE) {}
    DatabaseValue(BOOL bIsActive, const CString& strDescription, const CString& strVariable, const CString& strValueText,
                  const CString& strUnitText)
        : bActive(bIsActive), strDesc(strDescription), strVar(strVariable), strValue(strValueText), strUnit(strUnitText)
    {
    }

    BOOL bActive;
    CString strDesc;
    CString strVar;
    CString strValue;
    CString strUnit;
};
// The cells of the table of the active values, in list order; the number of rows. Two or more:
// a bold heading row first; exactly one: a single row whose first cell joins heading and
// description with " - "; none: no row.
int BuildDatabaseValueTable(const CString& strHeading, const CArray<DatabaseValue>& values, CStringArray& cells);

// Context menu ids of the variables: the first one's, then one more per variable.
const UINT kFirstVariableMenuId = 410;
// The context menu's "Wertübernahme\" entries of the parser's variables: first the separator
// (id -1), then one per variable with id kFirstVariableMenuId + n, one level deeper at the first
// "/" of its group path; shortNames[n] is what entry n inserts. Nothing without variables.
void GetVariableMenuEntries(CTRXParser& parser, CStringArray& paths, CArray<UINT, UINT>& ids,
                            CStringArray& shortNames);

// The text-block library, "Vorlagen\autoText.dat" of the installation folder: opened into
// hLibrary on first use and kept open (the caller closes it), then "Einfügen \AutoText\<category>
// \<title>" appended for every entry. Entries whose category or title holds a backslash cannot
// be told apart in such a path and are left out.
void ListAutoTexts(int& hLibrary, const CString& strInstallDir, CStringArray& list);
// The text of the entry a menu path of ListAutoTexts names; empty when it is not there.
CString GetAutoText(int hLibrary, const char* pszMenuPath);

// "Vorlagen\TR-Vexa Vorbelegung.kvx" of the data folder: the position a text block is made from.
CString GetTextBlockTemplatePath();
// What SaveTextBlock did.
enum
{
    TEXTBLOCK_SAVED = 0,
    TEXTBLOCK_NO_TEMPLATE = 1,     // the template cannot be read or lacks "input" or its "Vexa"
    TEXTBLOCK_NOT_WRITTEN = 2,     // the target file could not be written
    TEXTBLOCK_NO_TEXT = 3          // no text was given to write (the editor gave it back in part)
};
// Writes the RTF as the text of a new position file made from the template; nothing is written
// unless TEXTBLOCK_SAVED.
int SaveTextBlock(const CString& strTemplatePath, const char* pszRtf, int nLength, const CString& strTargetPath);
