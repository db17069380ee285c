#pragma once

#include "CToolBarCtrl.h"

// Bar styles (kept by the bar, not window styles).
#define CBRS_ALIGN_LEFT     0x1000L
#define CBRS_ALIGN_TOP      0x2000L
#define CBRS_ALIGN_RIGHT    0x4000L
#define CBRS_ALIGN_BOTTOM   0x8000L
#define CBRS_ALIGN_ANY      0xF000L
#define CBRS_TOOLTIPS       0x0010L
#define CBRS_FLYBY          0x0020L
#define CBRS_SIZE_DYNAMIC   0x0040L
#define CBRS_GRIPPER        0x00400000L
#define CBRS_BORDER_TOP     0x0200L
#define CBRS_BORDER_BOTTOM  0x0800L

// Button styles of SetButtonInfo/SetButtonStyle: low word the control's style, high word its state.
#define TBBS_BUTTON         MAKELONG(TBSTYLE_BUTTON, 0)
#define TBBS_SEPARATOR      MAKELONG(TBSTYLE_SEP, 0)
#define TBBS_CHECKBOX       MAKELONG(TBSTYLE_CHECK, 0)
#define TBBS_GROUP          MAKELONG(TBSTYLE_GROUP, 0)
#define TBBS_CHECKGROUP     MAKELONG(TBSTYLE_CHECKGROUP, 0)
#define TBBS_CHECKED        MAKELONG(0, TBSTATE_CHECKED)
#define TBBS_INDETERMINATE  MAKELONG(0, TBSTATE_INDETERMINATE)
#define TBBS_DISABLED       MAKELONG(0, 0x80)
#define TBBS_PRESSED        MAKELONG(0, TBSTATE_PRESSED)

// First id of the control bars (0xE800-0xE8FF).
#define AFX_IDW_TOOLBAR     0xE800
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST  0xE8FF

// A toolbar set up in code: buttons from a list of command ids (0 = separator) with a strip
// of 16 x 15 images. Commands and notifications it does not handle go to its owner.
class TRXAFX_API CToolBar : public CWnd
{
    DECLARE_DYNAMIC(CToolBar)

public:
    CToolBar();
    virtual ~CToolBar();

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    // The image strip (bitmap resource of the current resource module).
    BOOL LoadBitmap(UINT nIDResource);
    // Buttons in order; 0 makes a separator. Images are numbered along the buttons.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);

    void SetBarStyle(DWORD dwStyle);
    DWORD GetBarStyle() const;
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    // A separator of width iImage makes room for a control placed there.
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    CToolBarCtrl& GetToolBarCtrl() const;
    // Registers a child window of the bar (e.g. a combo box) for tool tips asked from the owner.
    BOOL AddChildToolTip(CWnd* pChild);

    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    DWORD m_dwBarStyle;
};
