#pragma once

#include <afxwin.h>

#include "CRtfTableRow.h"
#include "CTableProp.h"
#include "CTranslationSection.h"
#include "CVistrel2D.h"
#include "VexaTableDialogResource.h"

// The table dialog "Tabelle": shapes a table of the document on a picture of its columns.
// Column borders are dragged by their handles below the table, a column picked gives a menu
// to delete it or insert one beside it; row and column counts, the total width in its modes
// and table templates ("*.ttp") are set with the controls below. It works on its list of
// table rows only; the editor page fills the list before DoModal and writes it back into the
// text after OK (rows marked removed are deleted, rows with start -1 are new).
//
// For a new table the page hands over the sub-document's table properties (SetTableProp) and
// after OK takes back what the sub-document keeps (GetTableProp); for the tables of a selection
// it parses them into m_rows (ParseTableRows) and the dialog counts rows and columns itself. After Cancel the page
// discards the dialog's rows; the dialog has put them back as they were handed in anyway.
class CVexaGridDlg : public CDialog
{
public:
    enum { IDD = IDD_VEXAGRIDDLG };

    explicit CVexaGridDlg(CWnd* pParent = NULL);
    virtual ~CVexaGridDlg();

    // The rows of a new table made from the properties (counts clamped to what a table can
    // have), with the column and row counts set; the properties are kept for GetTableProp.
    void SetTableProp(const CTableProp& prop);
    // The properties given (or the defaults) with the column and row counts and as many
    // column widths as columns taken from the first row.
    CTableProp GetTableProp() const;

    void Redraw();
    void ShowSelection(BOOL bShow);

    // Data, in declaration order.
    CRtfTableRowArray m_rows;     // filled by the caller, read back after OK
    CString m_strWidthText;       // 1016
    double m_dNewWidth;           // 1017, cm
    int m_nWidthMode;             // 1018: ETableWidthMode
    int m_nColumnCount;           // 11549
    int m_nRowCount;              // 11550
    CVistrel2D m_graph;           // 11522
    int m_nSelected;              // drawing object picked last

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    // Puts back the rows and counts handed in.
    virtual void OnCancel() override;

    afx_msg void OnChangeTotalWidth();
    afx_msg void OnChangeRowsColumns();
    afx_msg void OnLoadTemplate();
    afx_msg void OnSaveTemplate();
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()

    void OnObjectMoved(double dx, double dy);
    void OnObjectSelected(long nId, double x, double y, BOOL bShift, BOOL bCtrl);
    void OnMenuCommand(long nId);
    DECLARE_EVENTSINK_MAP()

private:
    CString Translate(const char* pszText) const;
    void Message(const char* pszText);
    // A short message for a change the table does not allow.
    void Refused();
    // The file dialog in the template folder; FALSE when cancelled.
    BOOL ChooseTemplateFile(BOOL bOpen, CString& strPath);
    // A message whose text names the file.
    void FileMessage(const char* pszText, const CString& strPath);

    CTranslationSection m_texts;
    CTableProp m_tableProp;
    CRtfTableRowArray m_givenRows;
    int m_nGivenColumns;
    int m_nGivenRows;
};
