/*
 * Implements the grid window. The constructor registers its window class, reads system colours,
 * sets up four default cells (normal, fixed row, fixed column, and both) and sets the row and
 * column counts. Create then sizes the height and width arrays from the default cell. Cells are
 * either objects owned in m_rowData or, in virtual mode, one reused CGridCell filled on each
 * GetCell from a callback or a GetDispInfo notification to the owner. Notifications reach the
 * owner as WM_NOTIFY messages built by SendToOwner.
 */
#include "CGridCtrl.h"

#include <afxcmn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Message of the constructor (shown in English by this grid in every language).
const char* const kOleInitFailed =
    "OLE initialization failed. Make sure that the OLE libraries are the correct version";

}  // namespace

// The one class name used both to register the class and to create every grid window.
const char* const CGridCtrl::WindowClassName = "MFCGridCtrl";
BOOL CGridCtrl::s_bInOnSize = FALSE;

IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_WM_SYSCOLORCHANGE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_MESSAGE(WM_IME_CHAR, OnImeChar)
    ON_WM_SYSKEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_RBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_CAPTURECHANGED()
    ON_WM_TIMER()
    ON_NOTIFY(CGridCtrl::NotifyEndLabelEdit, CGridCtrl::InPlaceEditId, OnEndInPlaceEdit)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateEditSelectAll)
END_MESSAGE_MAP()

CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : m_crTTipBackColor(CGridCellBase::DefaultColor),
      m_crTTipTextColor(CGridCellBase::DefaultColor),
      m_bVirtualMode(FALSE),
      m_lParamCallback(0),
      m_pfnCallback(NULL),
      m_nGridLines(3),
      m_bEditable(TRUE),
      m_bModified(FALSE),
      m_bAllowDragAndDrop(FALSE),
      m_bListMode(FALSE),
      m_bSingleRowSelection(FALSE),
      m_bSingleColSelection(FALSE),
      m_bAllowDraw(TRUE),
      m_bEnableSelection(TRUE),
      m_bFixedColumnSelection(TRUE),
      m_bFixedRowSelection(TRUE),
      m_bSortOnClick(FALSE),
      m_bWantTab(TRUE),
      m_bDoubleBuffer(TRUE),
      m_bTitleTips(TRUE),
      m_nBarState(0),
      m_bHiddenColUnhide(TRUE),
      m_bHiddenRowUnhide(TRUE),
      m_bAllowColHide(TRUE),
      m_bAllowRowHide(TRUE),
      m_bTrackFocusCell(TRUE),
      m_bFrameFocusCell(TRUE),
      m_nAutoSizeStyle(3),
      m_bHandleTabKey(true),
      m_nRows(0),
      m_nFixedRows(0),
      m_nCols(0),
      m_nFixedCols(0),
      m_nVScrollMax(0),
      m_nHScrollMax(0),
      m_nEnterKeyAs(VK_TAB),
      m_bEditOnSingleClick(FALSE),
      m_pRtcDefault(RUNTIME_CLASS(CGridCell)),
      m_pImageList(NULL),
      m_nMouseMode(MouseNothing),
      m_bLMouseButtonDown(FALSE),
      m_bRMouseButtonDown(FALSE),
      m_leftClickDownPoint(0, 0),
      m_lastMousePoint(0, 0),
      m_nTimerId(0),
      m_nTimerInterval(25),
      m_nResizeCaptureRange(3),
      m_bAllowRowResize(TRUE),
      m_bAllowColumnResize(TRUE),
      m_nRowsPerWheelNotch(3),
      m_bAscending(TRUE),
      m_nSortColumn(-1),
      m_pfnCompare(NULL),
      m_bPasteTabsOnly(FALSE),
      m_pVirtualCell(NULL),
      m_virtualInfo(),
      m_pMeasure(NULL),
      m_bInFinishEdit(FALSE),
      m_bEndedUntyped(FALSE),
      m_pAlive(std::make_shared<bool>(true))
{
    RegisterWindowClass();
    // OLE backs the clipboard flush and the drop target used by this class. A failure only shows a
    // message box, and construction goes on.
    if (!AfxOleInit())
        AfxMessageBox(kOleInitFailed, MB_OK);

    m_crWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_crWindowColor = ::GetSysColor(COLOR_WINDOW);
    m_cr3DFace = ::GetSysColor(COLOR_BTNFACE);
    m_crShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_crGridLineColor = RGB(192, 192, 192);
    // The wheel step from the system replaces the initial value of 3.
    m_nRowsPerWheelNotch = ReadWheelScrollLines();
    m_pRtcDefault = RUNTIME_CLASS(CGridCell);
    // The default cells take the system colours read above, so this must come after those reads.
    InitDefaultCells();
    m_crGridBkColor = m_cr3DFace;

    // The counts are set only after the default cells are ready.
    SetRowCount(nRows);
    SetColumnCount(nCols);
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);

    m_selectedCells.clear();
    m_prevSelectedCells.clear();
}

CGridCtrl::~CGridCtrl()
{
    *m_pAlive = false;
    DeleteAllCells();
    if (m_bTitleTips && ::IsWindow(m_titleTip.GetSafeHwnd()))
        m_titleTip.DestroyWindow();
    if (m_dropTarget.IsRegistered())
        m_dropTarget.Revoke();
    if (m_hWnd != NULL)
        DestroyWindow();
    // Copied cells stay on the clipboard after the grid is gone.
    COleDataSource::FlushClipboard();
    // The reused virtual-mode cell is freed last.
    delete m_pVirtualCell;
}

BOOL CGridCtrl::RegisterWindowClass()
{
    HINSTANCE hInst = AfxGetInstanceHandle();
    WNDCLASSA wndcls;
    // A class that is already registered is reused, so many grids share one registration.
    if (::GetClassInfoA(hInst, WindowClassName, &wndcls))
        return TRUE;
    std::memset(&wndcls, 0, sizeof(wndcls));
    wndcls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wndcls.lpfnWndProc = ::DefWindowProcA;
    wndcls.hInstance = hInst;
    wndcls.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    // A system-colour index plus one is the Win32 way to name that colour's brush as a class
    // background.
    wndcls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    wndcls.lpszClassName = WindowClassName;
    // A registration failure throws a resource exception instead of returning FALSE.
    if (!::RegisterClassA(&wndcls))
        AfxThrowResourceException();
    return TRUE;
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
    if (!CWnd::Create(WindowClassName, NULL, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    // If allocation fails, Create returns FALSE even though the window itself was created.
    try {
        m_arRowHeights.resize(static_cast<size_t>(m_nRows));
        m_arColWidths.resize(static_cast<size_t>(m_nCols));
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    // Every row and column, including ones kept from earlier sizes, is reset to the default cell's
    // height or width.
    for (UINT& height : m_arRowHeights)
        height = static_cast<UINT>(m_cellDefault.GetHeight());
    for (UINT& width : m_arColWidths)
        width = static_cast<UINT>(m_cellDefault.GetWidth());
    return TRUE;
}

void CGridCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    // PreSubclassWindow runs for both Create and subclassing, so the title tip gets its parent
    // either way.
    m_titleTip.SetParentWnd(this);
}

// ---------------------------------------------------------------------------------------
// Default cells and cell objects

CGridDefaultCell* CGridCtrl::GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const
{
    // The const method hands out a writable pointer, so the const is cast away.
    CGridCtrl* self = const_cast<CGridCtrl*>(this);
    if (bFixedRow && bFixedCol)
        return &self->m_cellFixedRowColDef;
    if (bFixedRow)
        return &self->m_cellFixedRowDef;
    if (bFixedCol)
        return &self->m_cellFixedColDef;
    return &self->m_cellDefault;
}

void CGridCtrl::InitDefaultCells()
{
    // Only the normal default cell gets the window colour; the three fixed defaults get the button
    // face colour.
    CGridDefaultCell* cells[] = { &m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef,
                                  &m_cellFixedRowColDef };
    for (CGridDefaultCell* pCell : cells) {
        pCell->SetGrid(this);
        pCell->SetTextColor(m_crWindowText);
        pCell->SetBackColor(pCell == &m_cellDefault ? m_crWindowColor : m_cr3DFace);
    }
}

CGridCellBase* CGridCtrl::CreateCell(int nRow, int nCol)
{
    // CreateCell returns NULL when the default class is missing, does not derive from
    // CGridCellBase, or cannot create an object.
    if (m_pRtcDefault == NULL || !m_pRtcDefault->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
        return NULL;
    CObject* pObject = m_pRtcDefault->CreateObject();
    if (pObject == NULL)
        return NULL;
    CGridCellBase* pCell = static_cast<CGridCellBase*>(pObject);
    pCell->SetGrid(this);
    pCell->SetCoords(nRow, nCol);
    // The fixed bits are set before the format is read, because GetDefaultCell picks the default
    // by those bits. For example, with one fixed row and column, cell (0,0) gets both bits and
    // uses the corner default.
    if (nCol < m_nFixedCols)
        pCell->SetState(pCell->GetState() | CGridCellBase::StateFixed | CGridCellBase::StateFixedCol);
    if (nRow < m_nFixedRows)
        pCell->SetState(pCell->GetState() | CGridCellBase::StateFixed | CGridCellBase::StateFixedRow);
    pCell->SetFormat(pCell->GetDefaultCell()->GetFormat());
    return pCell;
}

void CGridCtrl::DestroyCell(int nRow, int nCol)
{
    // The state is cleared even in virtual mode, before the checks that skip deletion.
    SetItemState(nRow, nCol, 0);
    if (m_bVirtualMode || !IsValidCell(nRow, nCol))
        return;
    GridRow* pRow = m_rowData[static_cast<size_t>(nRow)];
    if (pRow == NULL || static_cast<size_t>(nCol) >= pRow->size())
        return;
    // Any open editor of the cell is discarded before the cell object is deleted, and the slot is
    // then set to NULL.
    DiscardEditor((*pRow)[static_cast<size_t>(nCol)]);
    delete (*pRow)[static_cast<size_t>(nCol)];
    (*pRow)[static_cast<size_t>(nCol)] = NULL;
}

CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const
{
    if (!IsValidCell(nRow, nCol))
        return NULL;
    if (!m_bVirtualMode) {
        const GridRow* pRow = static_cast<size_t>(nRow) < m_rowData.size() ? m_rowData[static_cast<size_t>(nRow)]
                                                                           : NULL;
        if (pRow == NULL || static_cast<size_t>(nCol) >= pRow->size())
            return NULL;
        return (*pRow)[static_cast<size_t>(nCol)];
    }

    // In virtual mode every call reuses m_virtualInfo and the same cell object, so a returned
    // pointer only stays valid until the next GetCell.
    GridItem& item = m_virtualInfo.item;
    const bool bFixedRow = nRow < m_nFixedRows;
    const bool bFixedCol = nCol < m_nFixedCols;
    item = GridItem();
    item.row = nRow;
    item.col = nCol;
    item.mask = 0xFFFFFFFF;
    item.state = 0;
    // With no cell objects to hold it, selection comes from m_selectedCells, and focus comes from
    // m_focusCell.
    if (m_bEnableSelection && m_selectedCells.count(CellKey(nRow, nCol)) != 0)
        item.state |= CGridCellBase::StateSelected;
    if (bFixedRow)
        item.state |= CGridCellBase::StateFixed | CGridCellBase::StateFixedRow;
    if (bFixedCol)
        item.state |= CGridCellBase::StateFixed | CGridCellBase::StateFixedCol;
    if (CCellID(nRow, nCol) == m_focusCell)
        item.state |= CGridCellBase::StateFocused;
    // The item starts with the values of the matching default cell, which the callback or the
    // owner may then overwrite.
    const CGridDefaultCell* pDefault = GetDefaultCell(bFixedRow, bFixedCol);
    item.format = pDefault->GetFormat();
    item.image = pDefault->GetImage();
    item.backColor = pDefault->GetBackColor();
    item.textColor = pDefault->GetTextColor();
    item.lParam = pDefault->GetData();
    if (const LOGFONTA* plf = pDefault->GetFont())
        item.font = *plf;
    item.margin = pDefault->GetMargin();

    CGridCtrl* self = const_cast<CGridCtrl*>(this);
    // A callback, when one is set, takes the place of the GetDispInfo notification.
    if (m_pfnCallback != NULL)
        m_pfnCallback(&m_virtualInfo, m_lParamCallback);
    else
        self->RequestCellDisplayInfo(&m_virtualInfo);

    // The single virtual cell is created lazily and freed in the destructor.
    if (m_pVirtualCell == NULL)
        m_pVirtualCell = new CGridCell;
    CGridCell* pCell = m_pVirtualCell;
    pCell->SetGrid(self);
    pCell->SetState(item.state);
    pCell->SetFormat(item.format);
    pCell->SetImage(item.image);
    pCell->SetBackColor(item.backColor);
    pCell->SetTextColor(item.textColor);
    pCell->SetData(item.lParam);
    pCell->SetFont(&item.font);
    pCell->SetMargin(item.margin);
    pCell->SetText(item.text);
    pCell->SetCoords(nRow, nCol);
    return pCell;
}

BOOL CGridCtrl::SetCell(int nRow, int nCol, CGridCellBase* pCell)
{
    // Only the pointer in the slot is replaced. The cell that was there before is not deleted
    // here; SetCellClass deletes it itself.
    if (m_bVirtualMode || !IsValidCell(nRow, nCol))
        return FALSE;
    GridRow* pRow = m_rowData[static_cast<size_t>(nRow)];
    if (pRow == NULL || static_cast<size_t>(nCol) >= pRow->size())
        return FALSE;
    if (pCell != NULL)
        pCell->SetCoords(nRow, nCol);
    (*pRow)[static_cast<size_t>(nCol)] = pCell;
    return TRUE;
}

BOOL CGridCtrl::SetCellClass(int nRow, int nCol, CRuntimeClass* pClass)
{
    if (m_bVirtualMode || !IsValidCell(nRow, nCol) || pClass == NULL ||
        !pClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
        return FALSE;
    CGridCellBase* pOld = GetCell(nRow, nCol);
    // If the existing cell already has the same class name, nothing is replaced and TRUE is
    // returned.
    if (pOld != NULL && std::strcmp(pOld->GetRuntimeClass()->m_lpszClassName, pClass->m_lpszClassName) == 0)
        return TRUE;
    CObject* pObject = pClass->CreateObject();
    if (pObject == NULL)
        return FALSE;
    CGridCellBase* pNew = static_cast<CGridCellBase*>(pObject);
    // An existing cell passes its attributes over through CopyFrom, while a cell for an empty slot
    // only gets the grid.
    if (pOld != NULL)
        pNew->CopyFrom(*pOld);
    else
        pNew->SetGrid(this);
    // The new cell is put in place before the old cell's editor is discarded and the old object
    // deleted.
    SetCell(nRow, nCol, pNew);
    DiscardEditor(pOld);
    delete pOld;
    return TRUE;
}

BOOL CGridCtrl::SetDefaultCellClass(CRuntimeClass* pClass)
{
    if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
        return FALSE;
    m_pRtcDefault = pClass;
    return TRUE;
}

CFont* CGridCtrl::GetScratchFont(const LOGFONTA& lf)
{
    // A single font object is reused, so a pointer returned earlier stops being valid on the next
    // call.
    m_scratchFont.DeleteObject();
    if (!m_scratchFont.CreateFontIndirect(&lf))
        return NULL;
    return &m_scratchFont;
}

// ---------------------------------------------------------------------------------------
// Tests on addresses

BOOL CGridCtrl::IsValidCell(int nRow, int nCol) const
{
    return nRow >= 0 && nRow < m_nRows && nCol >= 0 && nCol < m_nCols;
}

BOOL CGridCtrl::IsValidRange(const CCellBlock& range) const
{
    return range.IsValid() && range.maxRow < m_nRows && range.maxCol < m_nCols;
}

BOOL CGridCtrl::IsCellFixed(int nRow, int nCol) const
{
    // A cell counts as fixed when it lies in any fixed row or any fixed column.
    return nRow < m_nFixedRows || nCol < m_nFixedCols;
}

BOOL CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    // Editing needs both the grid-wide flag and a cell without the read-only bit.
    return m_bEditable && (GetItemState(nRow, nCol) & CGridCellBase::StateReadOnly) == 0;
}

BOOL CGridCtrl::IsCellSelected(int nRow, int nCol) const
{
    if (!m_bEnableSelection)
        return FALSE;
    // Virtual cells keep no state of their own, so the selection set decides.
    if (m_bVirtualMode)
        return m_selectedCells.count(CellKey(nRow, nCol)) != 0;
    return (GetItemState(nRow, nCol) & CGridCellBase::StateSelected) != 0;
}

BOOL CGridCtrl::IsCellHidden(const CCellID& cell) const
{
    // A cell is hidden when either its row height or its column width is zero.
    return !(GetRowHeight(cell.row) > 0 && GetColumnWidth(cell.col) > 0);
}

BOOL CGridCtrl::IsCellEditing(int nRow, int nCol) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL && pCell->IsEditing();
}

BOOL CGridCtrl::IsCellOfClass(int nRow, int nCol, LPCSTR pszClassName) const
{
    CGridCellBase* pCell = GetCell(nRow, nCol);
    return pCell != NULL && pszClassName != NULL &&
           std::strcmp(pCell->GetRuntimeClass()->m_lpszClassName, pszClassName) == 0;
}

// ---------------------------------------------------------------------------------------
// Virtual mode and notifications

void CGridCtrl::SetVirtualMode(BOOL bVirtual)
{
    // All cells are deleted first, so switching modes in either direction discards the stored
    // content.
    DeleteAllCells();
    m_bVirtualMode = bVirtual;
    if (bVirtual) {
        // Virtual mode switches off editing, sorting on click and selection by fixed rows or
        // columns, and sets the auto-size style to 1.
        m_bEditable = FALSE;
        m_bSortOnClick = FALSE;
        m_bFixedColumnSelection = FALSE;
        m_bFixedRowSelection = FALSE;
        m_nAutoSizeStyle = 1;
    }
}

void CGridCtrl::SetCallbackFunc(GridCallback pCallback, LPARAM lParam)
{
    m_pfnCallback = pCallback;
    m_lParamCallback = lParam;
}

LRESULT CGridCtrl::SendToOwner(NMHDR* pHdr, int nCode)
{
    // Without a live grid window or owner window, nothing is sent and 0 is returned.
    if (!::IsWindow(m_hWnd))
        return 0;
    HWND hOwner = GetOwner()->GetSafeHwnd();
    if (!::IsWindow(hOwner))
        return 0;
    pHdr->hwndFrom = m_hWnd;
    pHdr->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    pHdr->code = static_cast<UINT>(nCode);
    return ::SendMessageA(hOwner, WM_NOTIFY, pHdr->idFrom, reinterpret_cast<LPARAM>(pHdr));
}

LRESULT CGridCtrl::NotifyOwner(int nRow, int nCol, int nCode)
{
    GridNotify notify = {};
    notify.row = nRow;
    notify.col = nCol;
    return SendToOwner(&notify.hdr, nCode);
}

void CGridCtrl::ReportEndEdit(HWND hEditor, int nRow, int nCol, UINT nLastKey)
{
    // The notice goes to the editor's parent window, which is the grid. It only reaches
    // OnEndInPlaceEdit when the editor's control id matches InPlaceEditId.
    const HWND hGrid = ::GetParent(hEditor);
    if (hGrid == NULL || !::IsWindow(hGrid))
        return;
    const int nLength = ::GetWindowTextLengthA(hEditor);
    // The buffer is one longer than the text for the terminating zero. An empty editor therefore
    // gives an empty string.
    std::vector<char> text(static_cast<size_t>(nLength) + 1, '\0');
    ::GetWindowTextA(hEditor, text.data(), nLength + 1);
    GridDispInfo info;
    info.hdr.hwndFrom = hEditor;
    info.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(hEditor));
    info.hdr.code = static_cast<UINT>(NotifyEndLabelEdit);
    info.item.mask = GridItem::MaskText | GridItem::MaskData;
    info.item.row = nRow;
    info.item.col = nCol;
    // The last key travels in lParam. The text pointer is only valid during the SendMessage below,
    // because the buffer is local.
    info.item.lParam = static_cast<LPARAM>(nLastKey);
    info.item.text = text.data();
    ::SendMessageA(hGrid, WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

LRESULT CGridCtrl::NotifyCacheHint(const CCellBlock& range)
{
    GridCacheHint hint = {};
    hint.range = range;
    return SendToOwner(&hint.hdr, NotifyCacheHintCode);
}

LRESULT CGridCtrl::RequestCellDisplayInfo(GridDispInfo* pDispInfo)
{
    return pDispInfo != NULL ? SendToOwner(&pDispInfo->hdr, NotifyGetDispInfo) : 0;
}

int CGridCtrl::ReadWheelScrollLines()
{
    UINT nLines = 3;
    // The system setting is tried first. Failing that, the registry string is read, and 3 is used
    // when both fail.
    if (::SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &nLines, 0))
        return static_cast<int>(nLines);
    HKEY hKey = NULL;
    int nResult = 3;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &hKey) ==
        ERROR_SUCCESS) {
        char szData[128] = {};
        // The size is one less than the buffer, so the zeroed last byte always terminates the
        // string.
        DWORD dwSize = sizeof(szData) - 1;
        DWORD dwType = 0;
        // Only a REG_SZ value is parsed, as a decimal number.
        if (::RegQueryValueExA(hKey, "WheelScrollLines", NULL, &dwType, reinterpret_cast<BYTE*>(szData),
                               &dwSize) == ERROR_SUCCESS && dwType == REG_SZ)
            nResult = static_cast<int>(std::strtoul(szData, NULL, 10));
        ::RegCloseKey(hKey);
    }
    return nResult;
}

// ---------------------------------------------------------------------------------------
// Simple settings

void CGridCtrl::SetGridLines(int nWhichLines)
{
    m_nGridLines = nWhichLines;
    // Refresh follows so the new line setting is drawn.
    Refresh();
}

void CGridCtrl::SetDrawingAllowed(BOOL bAllow, BOOL bResetScrollBars)
{
    // The window is invalidated only when drawing is turned back on, so it repaints what was
    // skipped.
    if (bAllow && !m_bAllowDraw && ::IsWindow(m_hWnd))
        Invalidate();
    m_bAllowDraw = bAllow;
    if (bResetScrollBars)
        ResetScrollBars();
}

void CGridCtrl::EnableSelection(BOOL bEnable)
{
    // The selection is reset under the old setting and again under the new one.
    ResetSelectedRange();
    m_bEnableSelection = bEnable;
    ResetSelectedRange();
}
