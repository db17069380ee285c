/*
 * Edits a table's column layout as a picture. SetTableProp splits the properties into rows whose
 * column borders are in twips. Redraw draws them in the graph control in centimetres, with tagged
 * columns, border handles and frame. The control's pick, drag and menu events change the rows
 * through the table functions, each followed by a fresh Redraw. Buttons apply the typed width and
 * counts and load or save .ttp templates; Cancel restores the rows copied in OnInitDialog.
 */
#include "CVexaGridDlg.h"

#include <afxdlgs.h>

#include "CFileSystem.h"
#include "HelpFiles.h"
#include "TableBorders.h"
#include "TableTemplates.h"

namespace
{
const char* const kTrFile = "kalvon_i_Vexa";
const char* const kTrSection = "GridDlg";

const char* const kWidthText = "Aktuell: %.1lf cm ändern auf:";
const char* const kWidthModes[] = { "Alle gleichmäßig", "Erste Spalte ändern", "Letzte Spalte ändern" };
const char* const kFirstTooNarrow = "Die erste Spalte ist zu schmal für die gewünschte Änderung";
const char* const kLastTooNarrow = "Die letzte Spalte ist zu schmal für die gewünschte Änderung";
const char* const kNotForThisTable =
    "Diese Änderung ist an der Tabelle nicht möglich. Eine Tabelle hat 1 bis 63 Spalten, höchstens 999 Zeilen "
    "und ist höchstens 1000 cm breit; die einzige Spalte kann nicht gelöscht werden.";
const char* const kSaveNeedsColumns =
    "Die Anzahl der Spalten passt nicht zur Tabelle. Bitte zuerst \"Jetzt ändern\" wählen.";
const char* const kFilter = "TR-Vexa Tabellenvorlagen|*.ttp||";
const char* const kExtension = "*.ttp";
const char* const kOverwrite = "Die angegebene Datei existiert bereits. Überschreiben?";
const char* const kNoTemplate = "Die Datei \"%s\" ist keine Tabellenvorlage.";
const char* const kDamagedTemplate =
    "Die Tabellenvorlage \"%s\" ist beschädigt: sie muss 1 bis 63 Spalten mit Breiten von 0 bis 1000 cm "
    "und höchstens 999 Zeilen haben.";
const char* const kNotSaved = "Die Tabellenvorlage \"%s\" konnte nicht gespeichert werden.";
const char* const kMenuDelete = "Spalte löschen";
const char* const kMenuInsertLeft = "Spalte einfügen LINKS";
const char* const kMenuInsertRight = "Spalte einfügen RECHTS";

const long kBlack = 0;
const long kGridGrey = 0xC0C0C0;
const long kSelected = 0x4040C0;

// Object kinds of the graph control: picked only, picked and dragged.
const long kPickable = 2;
const long kMovable = 3;

// Each row of the picture is 0.5 cm high.
const double kRowHeight = 0.5;
}  // namespace

// A new total width of 16 cm and mode 0, "Alle gleichmäßig", are the fields' starting values.
CVexaGridDlg::CVexaGridDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_dNewWidth(16.0), m_nWidthMode(0), m_nColumnCount(0), m_nRowCount(0), m_nSelected(0),
      m_nGivenColumns(0), m_nGivenRows(0)
{
    // Set once here, the section serves both Translate and the window's texts.
    m_texts.Set(kTrFile, kTrSection);
}

CVexaGridDlg::~CVexaGridDlg()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
}

void CVexaGridDlg::SetTableProp(const CTableProp& prop)
{
    m_tableProp = prop;
    BuildTableRows(prop, m_rows, m_nColumnCount, m_nRowCount);
}

CTableProp CVexaGridDlg::GetTableProp() const
{
    // Starts from the properties given and lays the edited rows and counts over them; after Cancel
    // these are the rows as given.
    CTableProp prop = m_tableProp;
    TakeTableProp(m_rows, m_nColumnCount, m_nRowCount, prop);
    return prop;
}

CString CVexaGridDlg::Translate(const char* pszText) const
{
    return m_texts.Translate(pszText);
}

void CVexaGridDlg::Message(const char* pszText)
{
    AfxMessageBox(pszText, MB_OK);
}

void CVexaGridDlg::Refused()
{
    Message(Translate(kNotForThisTable));
}

void CVexaGridDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VEXAGRID_WIDTHTEXT, m_strWidthText);
    DDX_Text(pDX, IDC_VEXAGRID_NEWWIDTH, m_dNewWidth);
    DDX_CBIndex(pDX, IDC_VEXAGRID_WIDTHMODE, m_nWidthMode);
    DDX_Control(pDX, IDC_VEXAGRID_GRAPH, m_graph);
    DDX_Text(pDX, IDC_VEXAGRID_COLUMNS, m_nColumnCount);
    DDX_Text(pDX, IDC_VEXAGRID_ROWS, m_nRowCount);
}

BOOL CVexaGridDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The rows and counts as given, which OnCancel puts back.
    m_givenRows.Copy(m_rows);
    m_nGivenColumns = m_nColumnCount;
    m_nGivenRows = m_nRowCount;
    m_texts.TranslateWindow(m_hWnd);
    // The width modes, in the order of ETableWidthMode.
    for (const char* pszMode : kWidthModes)
        SendDlgItemMessage(IDC_VEXAGRID_WIDTHMODE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(Translate(pszMode))));
    // The fields are filled before Redraw, whose first UpdateData reads them back.
    UpdateData(FALSE);
    m_nSelected = 0;
    m_graph.EnableSelection(TRUE);
    Redraw();
    m_graph.ZoomWindow(0, 0, 0, 0);
    return TRUE;
}

void CVexaGridDlg::OnCancel()
{
    m_rows.Copy(m_givenRows);
    m_nColumnCount = m_nGivenColumns;
    m_nRowCount = m_nGivenRows;
    CDialog::OnCancel();
}

BEGIN_MESSAGE_MAP(CVexaGridDlg, CDialog)
    ON_BN_CLICKED(IDC_VEXAGRID_CHANGEWIDTH, OnChangeTotalWidth)
    ON_BN_CLICKED(IDC_VEXAGRID_CHANGEROWSCOLS, OnChangeRowsColumns)
    ON_BN_CLICKED(IDC_VEXAGRID_LOADTEMPLATE, OnLoadTemplate)
    ON_BN_CLICKED(IDC_VEXAGRID_SAVETEMPLATE, OnSaveTemplate)
    ON_BN_CLICKED(IDC_VEXAGRID_HELP, OnHelp)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CVexaGridDlg, CDialog)
    ON_EVENT(CVexaGridDlg, IDC_VEXAGRID_GRAPH, 2, OnObjectMoved, VTS_R8 VTS_R8)
    ON_EVENT(CVexaGridDlg, IDC_VEXAGRID_GRAPH, 3, OnObjectSelected, VTS_I4 VTS_R8 VTS_R8 VTS_BOOL VTS_BOOL)
    ON_EVENT(CVexaGridDlg, IDC_VEXAGRID_GRAPH, 7, OnMenuCommand, VTS_I4)
END_EVENTSINK_MAP()

void CVexaGridDlg::Redraw()
{
    m_graph.Clear();
    if (m_rows.GetSize() == 0) {
        m_graph.Refresh();
        return;
    }
    UpdateData(TRUE);

    const int n = CountShownRows(m_rows);
    const int C = GetTableColumnCount(m_rows);
    CArray<double, double> x;
    x.SetSize(C + 1);
    x[0] = 0.0;
    // x[k] is the right edge of column k in cm, taken from the first row's borders; e.g. borders
    // at 2835 and 5670 twips give x = 0, 5, 10.
    for (int k = 1; k <= C; ++k)
        x[k] = CmFromTwips(m_rows[0].m_rightBorders[k - 1]);
    const double W = x[C];
    // Decorations scale with the table: a 16 cm table gives s = 2, so the border arrows reach 1 cm
    // above the top, the column dimensions lie at -2 cm and the total one at -2.5 cm.
    const double s = W * 0.125;
    const double h = n * kRowHeight;

    // All inner grid lines share tag 2C+4 and are picked as one object.
    m_graph.SetObjectTag(2 * C + 4, kPickable);
    m_graph.SetPen(kGridGrey, 3, 0, TRUE);
    for (int r = 1; r < n; ++r)
        m_graph.DrawLine(0, r * kRowHeight, W, r * kRowHeight);
    for (int k = 1; k < C; ++k)
        m_graph.DrawLine(x[k], 0, x[k], h);

    m_graph.SetPen(kBlack, 0, 0, TRUE);
    m_graph.SetObjectTag(2 * C, kPickable);
    m_graph.DrawLine(0, 0, 0, h);
    m_graph.SetObjectTag(2 * C + 1, kPickable);
    m_graph.DrawLine(W, 0, W, h);
    m_graph.SetObjectTag(2 * C + 2, kPickable);
    m_graph.DrawLine(0, h, W, h);
    m_graph.SetObjectTag(2 * C + 3, kPickable);
    m_graph.DrawLine(0, 0, W, 0);

    // Each pen is set once for all columns and handles: the control's calls are what a drag
    // step costs.
    m_graph.SetPen(kBlack, 0, 3, TRUE);
    // Each column's handle below the bottom edge carries the column's number, as its pick
    // rectangle does, so either one selects column k.
    for (int k = 1; k <= C; ++k) {
        const double m = (x[k - 1] + x[k]) / 2;
        m_graph.SetObjectTag(k, kPickable);
        m_graph.DrawLine(m, h, m, h + 0.3 * s);
        m_graph.DrawArc(m, h + 0.4 * s, m + 0.1 * s, h + 0.4 * s, m + 0.1 * s, h + 0.4 * s);
    }
    // The columns' pick areas.
    m_graph.SetPen(kBlack, 4, 3, TRUE);
    for (int k = 1; k <= C; ++k) {
        m_graph.SetObjectTag(k, kPickable);
        m_graph.DrawRectangle(x[k - 1], 0, x[k], h);
    }

    m_graph.SetPen(kBlack, 0, 0, TRUE);
    // Handle j sits on the border between columns j and j+1 with tag C+j; it is marked movable, so
    // the control reports its drags to OnObjectMoved.
    for (int j = 1; j < C; ++j) {
        const double b = x[j];
        m_graph.SetObjectTag(C + j, kMovable);
        m_graph.DrawLine(b, 0, b, -0.5 * s);
        m_graph.DrawLine(b - 0.1 * s, -0.4 * s, b + 0.1 * s, -0.4 * s);
        m_graph.DrawLine(b - 0.1 * s, -0.4 * s, b - 0.05 * s, -0.45 * s);
        m_graph.DrawLine(b - 0.1 * s, -0.4 * s, b - 0.05 * s, -0.35 * s);
        m_graph.DrawLine(b + 0.1 * s, -0.4 * s, b + 0.05 * s, -0.45 * s);
        m_graph.DrawLine(b + 0.1 * s, -0.4 * s, b + 0.05 * s, -0.35 * s);
    }

    m_graph.SetObjectTag(0, 0);
    m_graph.ZoomExtent();
    m_graph.SetPen(0, 0, 0, FALSE);

    for (int k = 0; k < C; ++k)
        m_graph.DrawDimension(x[k], -s, x[k + 1], -s, 0, -1.0, 0.2 * s, 0.1 * s, "", 2, FALSE, 0);
    m_graph.DrawDimension(0, -s - 0.5, W, -s - 0.5, 0, -1.0, 0.2 * s, 0.1 * s, "", 2, FALSE, 0);

    // The translated text is the format, e.g. "Aktuell: 16.0 cm ändern auf:".
    m_strWidthText.Format(Translate(kWidthText), W);
    // The count fields take the table's real counts, replacing any typed counts not yet applied.
    m_nRowCount = n;
    m_nColumnCount = C;
    UpdateData(FALSE);
    m_graph.Refresh();
}

void CVexaGridDlg::ShowSelection(BOOL bShow)
{
    const int C = GetTableColumnCount(m_rows);
    if (!bShow) {
        m_graph.SetObjectColor(m_nSelected, 0, m_nSelected == 2 * C + 4 ? 3 : 0, 3);
        return;
    }
    m_graph.SetObjectColor(m_nSelected, kSelected, 1, 1);
    // Only columns, tags 1 to C, get the menu. Its ids add 1000, 2000 or 3000 to the column
    // number, e.g. 1002, 2002 and 3002 for column 2, and OnMenuCommand tells them apart by range.
    if (m_nSelected >= 1 && m_nSelected <= C) {
        m_graph.AddMenuItem(Translate(kMenuDelete), m_nSelected + 1000, TRUE, FALSE);
        m_graph.AddMenuItem(Translate(kMenuInsertLeft), m_nSelected + 2000, TRUE, FALSE);
        m_graph.AddMenuItem(Translate(kMenuInsertRight), m_nSelected + 3000, TRUE, FALSE);
    }
}

void CVexaGridDlg::OnObjectSelected(long nId, double, double, BOOL, BOOL)
{
    m_nSelected = static_cast<int>(nId);
    // Redraw draws everything anew in normal colours, so afterwards only the new selection is
    // marked.
    Redraw();
    ShowSelection(TRUE);
}

void CVexaGridDlg::OnObjectMoved(double dx, double)
{
    const int C = GetTableColumnCount(m_rows);
    // Only border handles, tags C+1 to 2C-1, can be dragged; e.g. with C = 3, tag 5 moves border
    // 2. dx comes in the picture's centimetres and goes to the table in twips.
    if (m_rows.GetSize() == 0 || m_nSelected <= C || m_nSelected >= 2 * C)
        return;
    if (MoveTableBorder(m_rows, m_nSelected - C, TwipsFromCm(dx)) != TableEdited)
        return;
    Redraw();
    ShowSelection(TRUE);
}

void CVexaGridDlg::OnMenuCommand(long nId)
{
    // The column is the selected object; nId only chooses the command by its range.
    const int k = m_nSelected;
    ETableEdit result = TableNotEdited;
    if (nId > 1000 && nId < 2000)
        result = DeleteTableColumn(m_rows, k);
    else if (nId > 2000 && nId < 3000)
        result = InsertTableColumn(m_rows, k, FALSE);
    else if (nId > 3000 && nId < 4000)
        result = InsertTableColumn(m_rows, k, TRUE);
    else
        return;
    // A refused edit is reported, and the picture is redrawn either way.
    if (result == TableEditRefused)
        Refused();
    Redraw();
}

void CVexaGridDlg::OnChangeRowsColumns()
{
    if (!UpdateData(TRUE))
        return;
    // Rows and columns come from the count fields; a refusal returns without redrawing.
    if (ChangeTableRowsColumns(m_rows, m_nRowCount, m_nColumnCount) == TableEditRefused) {
        Refused();
        return;
    }
    Redraw();
}

void CVexaGridDlg::OnChangeTotalWidth()
{
    if (!UpdateData(TRUE) || m_rows.GetSize() == 0)
        return;
    // A first or last column that is too narrow only brings a warning, and the picture is still
    // redrawn; only a refusal skips the redraw.
    switch (ChangeTableWidth(m_rows, m_dNewWidth, m_nWidthMode)) {
    case TableEditRefused:
        Refused();
        return;
    case TableFirstColumnTooNarrow:
        Message(Translate(kFirstTooNarrow));
        break;
    case TableLastColumnTooNarrow:
        Message(Translate(kLastTooNarrow));
        break;
    default:
        break;
    }
    Redraw();
}

BOOL CVexaGridDlg::ChooseTemplateFile(BOOL bOpen, CString& strPath)
{
    const CString strFolder = GetTableTemplateFolder();
    CFileDialog dlg(bOpen, kExtension, NULL, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, Translate(kFilter), this);
    // lpstrInitialDir points into strFolder, which must outlive DoModal.
    dlg.m_ofn.lpstrInitialDir = strFolder;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strPath = dlg.GetPathName();
    return TRUE;
}

void CVexaGridDlg::FileMessage(const char* pszText, const CString& strPath)
{
    CString strText;
    // pszText is translated first and must hold one %s for the path.
    strText.Format(Translate(pszText), static_cast<LPCSTR>(strPath));
    Message(strText);
}

void CVexaGridDlg::OnLoadTemplate()
{
    CString strPath;
    if (!ChooseTemplateFile(TRUE, strPath))
        return;
    CTableProp prop;
    // A file that is no template, or a damaged one, is reported and leaves the rows untouched.
    switch (ReadTableTemplate(strPath, prop)) {
    case TableTemplateNoTable:
        FileMessage(kNoTemplate, strPath);
        return;
    case TableTemplateDamaged:
        FileMessage(kDamagedTemplate, strPath);
        return;
    default:
        break;
    }
    ApplyTableTemplate(m_rows, prop);
    // Redraw resets the column count from the rows; setting it here shows the template's count
    // when Redraw finds no rows.
    m_nColumnCount = prop.m_nCol;
    UpdateData(FALSE);
    Redraw();
    // The picture shows the rows there are; the template's row count waits for "Jetzt ändern".
    if (prop.m_nRow > 0) {
        m_nRowCount = prop.m_nRow;
        UpdateData(FALSE);
    }
}

void CVexaGridDlg::OnSaveTemplate()
{
    if (!UpdateData(TRUE))
        return;
    CTableProp prop;
    // The template is built from the rows and the typed counts. On failure, an empty table gets
    // the general refusal, and any other table gets the request to apply the counts first.
    if (MakeTableTemplate(m_rows, m_nColumnCount, m_nRowCount, prop) != TableEdited) {
        Message(Translate(m_rows.GetSize() == 0 ? kNotForThisTable : kSaveNeedsColumns));
        return;
    }
    CString strPath;
    if (!ChooseTemplateFile(FALSE, strPath))
        return;
    CFileSystem files;
    // The save dialog has no overwrite prompt, so an existing file is asked about here; any answer
    // but Yes keeps it.
    if (files.FileExists(strPath) && AfxMessageBox(Translate(kOverwrite), MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    if (!WriteTableTemplate(strPath, prop))
        FileMessage(kNotSaved, strPath);
}

void CVexaGridDlg::OnHelp()
{
    OpenInProgDir("tr-vexa.chm", "/Tabellen.htm");
}
