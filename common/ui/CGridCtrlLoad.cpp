// CGridCtrl: loading the cells from a text file.
#include "CGridCtrl.h"

#include <string>

namespace {

// Message of LoadFromFile (shown in English by this grid in every language).
const char* const kLoadFailed = "Unable to load grid data";

// Splits a line at the separator or a line feed; an empty last field after the final
// separator or line feed is dropped, empty fields in between count.
std::vector<CString> SplitLine(const std::string& line, char cSeparator)
{
    std::vector<CString> fields;
    std::string field;
    bool bPending = false;
    for (char c : line) {
        if (c == cSeparator || c == '\n') {
            fields.push_back(CString(field.c_str()));
            field.clear();
            bPending = false;
        } else if (c != '\r') {
            field += c;
            bPending = true;
        }
    }
    if (bPending)
        fields.push_back(CString(field.c_str()));
    return fields;
}

}  // namespace
BOOL CGridCtrl::LoadFromFile(LPCSTR pszFileName, char cSeparator)
{
    if (m_bVirtualMode || pszFileName == NULL)
        return FALSE;
    CStdioFile file;
    CFileException error;
    if (!file.Open(pszFileName, CFile::modeRead | CFile::typeText, &error)) {
        error.ReportError();
        return FALSE;
    }
    DeleteAllCells();

    BOOL bResult = TRUE;
    try {
        CString line;
        if (file.ReadString(line)) {
            const std::vector<CString> headings = SplitLine(std::string(line) + "\n", cSeparator);
            for (const CString& heading : headings)
                InsertColumn(heading, DT_CENTER | DT_VCENTER | DT_SINGLELINE, -1);
            while (file.ReadString(line)) {
                const std::vector<CString> fields = SplitLine(std::string(line) + "\n", cSeparator);
                if (fields.empty())
                    continue;
                const int nRow = InsertRow(fields[0], -1);
                for (size_t i = 1; i < fields.size() && static_cast<int>(i) < m_nCols; ++i)
                    SetItemText(nRow, static_cast<int>(i), fields[i]);
            }
        }
        SizeColumnsToContents(static_cast<UINT>(m_nAutoSizeStyle));
    } catch (CFileException* e) {
        e->Delete();
        AfxMessageBox(kLoadFailed, MB_OK);
        bResult = FALSE;
    }
    file.Close();
    return bResult;
}
