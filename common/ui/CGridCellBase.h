#pragma once

#include <afxwin.h>

class CGridCtrl;
class CGridDefaultCell;

// The abstract grid cell: a state word and the operations every cell answers (attributes,
// state tests, activation, copying, drawing, measuring, editing and mouse reactions).
class CGridCellBase : public CObject
{
    DECLARE_DYNAMIC(CGridCellBase)

public:
    // State bits.
    enum : DWORD
    {
        StateFocused = 0x01,
        StateSelected = 0x02,
        StateDropHighlighted = 0x04,
        StateReadOnly = 0x08,
        StateFixed = 0x10,
        StateFixedRow = 0x20,
        StateFixedCol = 0x40,
        StateModified = 0x80,
    };

    // Colours, formats and margins with these values stand for the default cell's.
    static constexpr COLORREF DefaultColor = 0xFF000000;
    static constexpr UINT DefaultFormat = 0xFFFFFFFF;
    static constexpr UINT DefaultMargin = 0xFFFFFFFF;

    CGridCellBase();
    virtual ~CGridCellBase();
    // Copies through CopyFrom.
    CGridCellBase& operator=(const CGridCellBase& other);

    // Attributes
    virtual void SetText(LPCSTR pszText) = 0;
    virtual void SetImage(int nImage) = 0;
    virtual void SetData(LPARAM lParam) = 0;
    virtual void SetState(DWORD nState);
    virtual void SetFormat(UINT nFormat) = 0;
    virtual void SetTextColor(COLORREF clr) = 0;
    virtual void SetBackColor(COLORREF clr) = 0;
    // Null: the default cell's font again.
    virtual void SetFont(const LOGFONTA* plf) = 0;
    virtual void SetMargin(UINT nMargin) = 0;
    virtual void SetGrid(CGridCtrl* pGrid) = 0;
    virtual void SetCoords(int nRow, int nCol) = 0;

    virtual LPCSTR GetText() const = 0;
    virtual LPCSTR GetTipText() const;
    virtual int GetImage() const = 0;
    virtual LPARAM GetData() const = 0;
    virtual DWORD GetState() const;
    virtual UINT GetFormat() const = 0;
    virtual COLORREF GetTextColor() const = 0;
    virtual COLORREF GetBackColor() const = 0;
    virtual LOGFONTA* GetFont() const = 0;
    virtual CFont* GetFontObject() const = 0;
    virtual CGridCtrl* GetGrid() const = 0;
    virtual CWnd* GetEditWnd() const = 0;
    virtual UINT GetMargin() const = 0;
    // The grid's default cell for this cell's fixed bits; null without a grid.
    virtual CGridDefaultCell* GetDefaultCell() const;
    virtual BOOL IsDefaultFont() const = 0;
    virtual BOOL IsEditing() const = 0;

    // State tests
    virtual BOOL IsFocused() const { return (GetState() & StateFocused) != 0; }
    virtual BOOL IsFixed() const { return (GetState() & StateFixed) != 0; }
    virtual BOOL IsFixedCol() const { return (GetState() & StateFixedCol) != 0; }
    virtual BOOL IsFixedRow() const { return (GetState() & StateFixedRow) != 0; }
    virtual BOOL IsSelected() const { return (GetState() & StateSelected) != 0; }
    virtual BOOL IsReadOnly() const { return (GetState() & StateReadOnly) != 0; }
    virtual BOOL IsModified() const { return (GetState() & StateModified) != 0; }
    virtual BOOL IsDropHighlighted() const { return (GetState() & StateDropHighlighted) != 0; }

    // Operations
    // Asked when the keyboard looks for the next cell to move to.
    virtual BOOL CanActivate() const;
    // What the Space key does on the focus cell.
    virtual BOOL Activate();
    virtual void CopyFrom(const CGridCellBase& other);
    virtual void Reset();
    virtual BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE);
    virtual BOOL GetTextRect(LPRECT pRect);
    virtual BOOL GetTipTextRect(LPRECT pRect);
    // Extent of a text in this cell's font with its margins; pDC may be null.
    virtual CSize GetTextExtent(LPCSTR pszText, CDC* pDC = NULL);
    virtual CSize GetCellExtent(CDC* pDC);

    // Editing
    virtual BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar);
    virtual BOOL ValidateEdit(LPCSTR pszText);
    virtual void EndEdit();
    // The window of the open in-place editor (the one that reports the end of the edit); null
    // when none is open.
    virtual HWND GetEditorWindow() const;

    // Printing
    virtual BOOL PrintCell(CDC* pDC, int nRow, int nCol, CRect rect);

    // Notifications from the grid
    virtual void OnEndEdit();
    virtual void OnMouseEnter();
    virtual void OnMouseOver();
    virtual void OnMouseLeave();
    virtual void OnClick(CPoint pointCellRelative);
    virtual void OnClickDown(CPoint pointCellRelative);
    virtual void OnRClick(CPoint pointCellRelative);
    virtual void OnDblClick(CPoint pointCellRelative);
    virtual BOOL OnSetCursor();

    // Passes a notification on through the cell's grid; 0 without a grid.
    LRESULT NotifyOwner(int nRow, int nCol, int nCode);

protected:
    CGridCellBase(const CGridCellBase& other);

    // The text and back colours a drawing uses (own, else the default cell's).
    COLORREF EffectiveTextColor() const;
    COLORREF EffectiveBackColor() const;
    // The raised frame of a fixed cell.
    static void DrawRaisedFrame(CDC* pDC, const CRect& rect);
    // A text extent with the margins (four along the text, two across it), turned with the font.
    CSize AddMargins(SIZE text, const LOGFONTA* plf) const;
    // The image of the cell's grid image list, when there is one: its size in pixels.
    BOOL GetImageSize(CSize& size) const;

    DWORD m_nState;
};
