/*
 * Builds the prepared RTF that the editor page inserts: five-cell rows for the take-over log and
 * the database-value table, variable entries for the context menu, the list and texts of the
 * text-block library, and text blocks saved into a copy of a template position. Plain texts pass
 * through EscapeRtfText, while texts meant as RTF pass through SafeRtfFragment, which keeps them
 * only when IsSafeRtfFragment accepts them. In each row NameCell switches to colour index 2 and
 * UnitCell switches back with "\cf0", so the two must stay paired. ListAutoTexts leaves the opened
 * library in the caller's handle, and GetAutoText needs that handle.
 */
#include "PreparedContent.h"

#include <cctype>
#include <cstring>

#include <norvik.h>
#include <tervan.h>

#include "CTRXParser.h"
#include "SystemFolders.h"

// Both width rows add up to 9071 twips (4422+2268+397+1134+850 and 4535+1701+397+1134+1304), so
// the two tables come out equally wide.
const int kTakeOverLogWidths[kPreparedTableColumns] = { 4422, 2268, 397, 1134, 850 };
const int kDatabaseValueWidths[kPreparedTableColumns] = { 4535, 1701, 397, 1134, 1304 };

namespace
{
// Application, file and section under which Translated looks up its texts.
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_Vexa";
const char* const kTrSection = "SubDlg";

// Colour index 2 of an inserted table's colour table is the formula colour.
const long kFormulaColourIndex = 2;

// Translated before use; the separator entry is this prefix followed by "----".
const char* const kVariableMenuPrefix = "Wertübernahme\\";
const char* const kVariableMenuSeparator = "----";
// As UINT, -1 becomes the largest value, so it cannot collide with kFirstVariableMenuId + n.
const UINT kSeparatorId = static_cast<UINT>(-1);

// Relative to the installation folder; kAutoTextEntry takes the category first, then the title.
const char* const kAutoTextFile = "Vorlagen\\autoText.dat";
const char* const kAutoTextEntry = "Einfügen \\AutoText\\%s\\%s";
const char* const kCategory = "cat";
const char* const kCategoryName = "sCat";
const char* const kItem = "item";
const char* const kItemTitle = "title";
const char* const kItemText = "text";

// Starts with a backslash because GetTextBlockTemplatePath appends it directly to GetDataDir().
const char* const kTextBlockTemplate = "\\Vorlagen\\TR-Vexa Vorbelegung.kvx";
const char* const kInput = "input";
const char* const kVexa = "Vexa";
const char* const kRtfData = "rtfData";
const char* const kIsEmpty = "isEmpty";

// Control words that only format characters: a fragment of them cannot break a table cell.
const char* const kCharacterControlWords[] = {
    "sub", "super", "nosupersub", "up", "dn", "b", "i", "ul", "ulnone", "f", "fs", "u", "uc",
    "lquote", "rquote", "ldblquote", "rdblquote", "bullet", "endash", "emdash", "tab",
};

CString Translated(const char* pszText)
{
    return TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText);
}

// Compares the whole word exactly and with case, so "b" accepts "\b" but not "\bin".
bool IsCharacterControlWord(const CString& strWord)
{
    for (const char* pszWord : kCharacterControlWords) {
        if (strWord == pszWord)
            return true;
    }
    return false;
}

// Accepts only balanced groups, the control symbols listed below and character control words.
// Example: "{\sub 2}" passes, while "\par" or a stray "}" fails and the text is then escaped by
// SafeRtfFragment.
bool IsSafeRtfFragment(const CString& strRtf)
{
    int nDepth = 0;
    const int nLength = strRtf.GetLength();
    for (int i = 0; i < nLength; ++i) {
        const char c = strRtf[i];
        if (c == '{') {
            ++nDepth;
        } else if (c == '}') {
            if (--nDepth < 0)
                return false;
        } else if (c == '\\') {
            // A backslash as the last character starts nothing and is rejected.
            if (i + 1 >= nLength)
                return false;
            const char next = strRtf[i + 1];
            if (!std::isalpha(static_cast<unsigned char>(next))) {
                // Control symbols: escaped characters, a hex character, non-breaking marks.
                if (std::strchr("\\{}'~-_", next) == NULL)
                    return false;
                // Skips the symbol character, so "\{" or "\\" is never counted as a brace or as a
                // new control word.
                ++i;
                continue;
            }
            // Only letters belong to the word; a parameter such as the "20" of "\fs20" is then
            // read as ordinary characters.
            int j = i + 1;
            while (j < nLength && std::isalpha(static_cast<unsigned char>(strRtf[j])))
                ++j;
            if (!IsCharacterControlWord(strRtf.Mid(i + 1, j - i - 1)))
                return false;
            // Set to j - 1 so that the loop's ++i lands on the first character after the word.
            i = j - 1;
        }
    }
    // A group still open at the end could take over the text after the cell.
    return nDepth == 0;
}

// The text of the formula-coloured cell of a name.
CString NameCell(const CString& strNameRtf)
{
    CString strCell;
    // The colour stays on through the "=" or "==" cell and the value cell until UnitCell writes
    // "\cf0".
    strCell.Format("\\cf%ld %s", kFormulaColourIndex, static_cast<LPCSTR>(strNameRtf));
    return strCell;
}

CString UnitCell(const CString& strUnitRtf)
{
    CString strCell;
    // The unit is right-aligned in square brackets, the form in which ReadFormulaUnit finds a
    // formula's unit.
    strCell.Format("\\qr [%s]\\cf0 ", static_cast<LPCSTR>(strUnitRtf));
    return strCell;
}

void AppendDatabaseValueRow(CStringArray& cells, const CString& strFirstCell, const DatabaseValue& value)
{
    cells.Add(strFirstCell);
    // Symbol and unit may be RTF, so they go through SafeRtfFragment; the value is plain text and
    // is always escaped.
    cells.Add(NameCell(SafeRtfFragment(value.strVar)));
    cells.Add("=");
    cells.Add("\\qr " + EscapeRtfText(value.strValue));
    cells.Add(UnitCell(SafeRtfFragment(value.strUnit)));
}
}

// Escapes only backslash and braces; every other character, including non-ASCII ones, is copied
// unchanged. Example: "a{b}" becomes "a\{b\}".
CString EscapeRtfText(const CString& strText)
{
    CString strOut;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const char ch = strText[i];
        if (ch == '\\' || ch == '{' || ch == '}')
            strOut += '\\';
        strOut += ch;
    }
    return strOut;
}

CString SafeRtfFragment(const CString& strRtf)
{
    return IsSafeRtfFragment(strRtf) ? strRtf : EscapeRtfText(strRtf);
}

CString MakeTakeOverCommand(const CString& strVarPath, const CString& strVarName)
{
    // A quote inside an argument would end the argument early, so no command is made at all.
    if (strVarPath.Find('"') >= 0 || strVarName.Find('"') >= 0)
        return CString();
    CString strCommand;
    // Example: path "Profil\HEA" and name "h" give $C_LT("Profil\HEA","h"), which EscapeRtfText
    // turns into $C_LT("Profil\\HEA","h").
    strCommand.Format("$C_LT(\"%s\",\"%s\")", static_cast<LPCSTR>(strVarPath), static_cast<LPCSTR>(strVarName));
    // Every backslash doubled: the text shows the path as it is.
    return EscapeRtfText(strCommand);
}

void AppendTakeOverLogRow(CStringArray& cells, const CString& strVarPath, const CString& strVarName,
                          const CString& strUnit, BOOL bCommand, BOOL bHidden)
{
    CString strPath = strVarPath;
    // Example: "Stahl\Profile" becomes "Stahl - Profile"; the command below still takes the
    // original path.
    strPath.Replace("\\", " - ");
    CString strFirst = EscapeRtfText(strPath);
    if (bCommand) {
        const CString strCommand = MakeTakeOverCommand(strVarPath, strVarName);
        if (!strCommand.IsEmpty())
            strFirst += bHidden ? strCommand : "\\v " + strCommand + "\\v0 ";
    }
    cells.Add(strFirst);
    cells.Add(NameCell(EscapeRtfText(strVarName)));
    cells.Add("==");
    // "#.##" is the result placeholder; CountResultDigits reads two decimals from it.
    cells.Add("\\qr #.##");
    cells.Add(UnitCell(EscapeRtfText(strUnit)));
}

int BuildDatabaseValueTable(const CString& strHeading, const CArray<DatabaseValue>& values, CStringArray& cells)
{
    cells.RemoveAll();
    int nActive = 0;
    // Index of the last active value; it is used only when exactly one value is active.
    INT_PTR nOnly = -1;
    for (INT_PTR i = 0; i < values.GetSize(); ++i) {
        if (values[i].bActive) {
            ++nActive;
            nOnly = i;
        }
    }
    const CString strHeadingRtf = EscapeRtfText(strHeading);
    if (nActive == 1) {
        // Example: with one active value, a single row is produced and its first cell reads
        // "<heading> - <description>".
        AppendDatabaseValueRow(cells, strHeadingRtf + " - " + EscapeRtfText(values[nOnly].strDesc), values[nOnly]);
        return 1;
    }
    if (nActive == 0)
        return 0;
    cells.Add("\\b " + strHeadingRtf + "\\b0");
    // Pads the heading row with empty cells to the five columns.
    for (int c = 1; c < kPreparedTableColumns; ++c)
        cells.Add("");
    for (INT_PTR i = 0; i < values.GetSize(); ++i) {
        if (values[i].bActive)
            AppendDatabaseValueRow(cells, EscapeRtfText(values[i].strDesc), values[i]);
    }
    // Example: two active values out of three give the heading row plus two rows, so 3 is returned
    // and cells holds 15 entries.
    return nActive + 1;
}

void GetVariableMenuEntries(CTRXParser& parser, CStringArray& paths, CArray<UINT, UINT>& ids,
                            CStringArray& shortNames)
{
    CStringArray texts, names;
    parser.GetVariableMenu(texts, names);
    // Nothing is appended without variables, not even the separator.
    if (texts.GetSize() == 0)
        return;
    const CString strPrefix = Translated(kVariableMenuPrefix);
    paths.Add(strPrefix + kVariableMenuSeparator);
    ids.Add(kSeparatorId);
    for (INT_PTR n = 0; n < texts.GetSize(); ++n) {
        CString strText = texts[n];
        // Only a slash of the group path opens a level, not one of the value's unit behind the tab.
        const int nTab = strText.Find('\t');
        const int nSlash = strText.Find('/');
        // Only the first slash is changed. Example: "A/B\tkN/m" has its slash at 1, before the tab
        // at 3, and becomes "A\B\tkN/m".
        if (nSlash >= 0 && (nTab < 0 || nSlash < nTab))
            strText.SetAt(nSlash, '\\');
        paths.Add(strPrefix + strText);
        // Ids come from the size of shortNames, so entry n's id minus kFirstVariableMenuId indexes
        // the name it inserts, even across repeated calls with the same arrays.
        ids.Add(kFirstVariableMenuId + static_cast<UINT>(shortNames.GetSize()));
        shortNames.Add(names[n]);
    }
}

void ListAutoTexts(int& hLibrary, const CString& strInstallDir, CStringArray& list)
{
    // A handle of 0 means the library is not open yet. If opening fails, it stays 0 and the next
    // call tries again.
    if (hLibrary == 0) {
        CString strPath = strInstallDir;
        // Example: "Prog" becomes "Prog\", giving "Prog\Vorlagen\autoText.dat".
        if (strPath.IsEmpty() || strPath[strPath.GetLength() - 1] != '\\')
            strPath += '\\';
        hLibrary = NORVIK_OpenDoc(strPath + kAutoTextFile);
        if (hLibrary == 0)
            return;
    }
    const int hRoot = NORVIK_GetRootElement(hLibrary);
    for (int hCat = NORVIK_FindFirstChild(hRoot, kCategory); hCat != 0; hCat = NORVIK_FindNextChild(hCat, kCategory)) {
        const CString strCategory = NORVIK_GetString(hCat, kCategoryName);
        if (strCategory.Find('\\') >= 0)
            continue;
        for (int hItem = NORVIK_FindFirstChild(hCat, kItem); hItem != 0; hItem = NORVIK_FindNextChild(hItem, kItem)) {
            const CString strTitle = NORVIK_GetString(hItem, kItemTitle);
            if (strTitle.Find('\\') >= 0)
                continue;
            CString strEntry;
            strEntry.Format(kAutoTextEntry, static_cast<LPCSTR>(strCategory), static_cast<LPCSTR>(strTitle));
            list.Add(strEntry);
        }
    }
}

CString GetAutoText(int hLibrary, const char* pszMenuPath)
{
    if (hLibrary == 0 || pszMenuPath == NULL)
        return CString();
    const CString strPath = pszMenuPath;
    // Splits at the last two backslashes. Example: "Einfügen \AutoText\Cat\Title" gives title
    // "Title" and category "Cat".
    const int nLast = strPath.ReverseFind('\\');
    if (nLast < 0)
        return CString();
    const CString strTitle = strPath.Mid(nLast + 1);
    const CString strHead = strPath.Left(nLast);
    const CString strCategory = strHead.Mid(strHead.ReverseFind('\\') + 1);
    // The first category and the first item with matching names are taken.
    const int hCat = NORVIK_FindFirstChildWithAttr(NORVIK_GetRootElement(hLibrary), kCategoryName, strCategory);
    if (hCat == 0)
        return CString();
    const int hItem = NORVIK_FindFirstChildWithAttr(hCat, kItemTitle, strTitle);
    if (hItem == 0)
        return CString();
    return NORVIK_GetString(hItem, kItemText);
}

CString GetTextBlockTemplatePath()
{
    return GetDataDir() + kTextBlockTemplate;
}

int SaveTextBlock(const CString& strTemplatePath, const char* pszRtf, int nLength, const CString& strTargetPath)
{
    if (pszRtf == NULL || nLength < 0)
        return TEXTBLOCK_NOT_WRITTEN;
    // The template file is only read; the result goes to strTargetPath.
    const int hDoc = NORVIK_OpenDoc(strTemplatePath);
    if (hDoc == 0)
        return TEXTBLOCK_NO_TEMPLATE;
    // Stays TEXTBLOCK_NO_TEMPLATE when "input" or its "Vexa" element is missing.
    int nResult = TEXTBLOCK_NO_TEMPLATE;
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), kInput);
    const int hVexa = hInput != 0 ? NORVIK_FindFirstChild(hInput, kVexa) : 0;
    if (hVexa != 0) {
        NORVIK_SetBinData(hVexa, kRtfData, nLength, pszRtf, 1);
        // The template's text is empty; the block's is not.
        NORVIK_SetInt(hVexa, kIsEmpty, 0);
        nResult = NORVIK_SaveDocAs(hDoc, strTargetPath) != 0 ? TEXTBLOCK_SAVED : TEXTBLOCK_NOT_WRITTEN;
    }
    // Closed on every path once it has been opened.
    NORVIK_CloseDoc(hDoc);
    return nResult;
}
