#pragma once

#include <afx.h>

// What a pile module's data asks of the preview beside its input dialog: which page it shows,
// showing another, and the perspective of its 3D page. The preview dialog of the shared pages
// is one; the data reaches it only through this.
class CPilePreview
{
public:
    // The pages in tab order.
    enum
    {
        PAGE_3D = 0,
        PAGE_2D = 1,
        PAGE_OUTPUT = 2,
        PAGE_RESULTS = 3,
        PAGE_COUNT = 4,
    };

    // The tab shown; -1 before the window exists.
    virtual int GetCurrentPage() const = 0;
    // Shows the page of the tab unless it is shown already; with bNotify the input dialog takes
    // part (the results tab is selected there for the result sketch).
    virtual void SelectPage(int nTab, BOOL bNotify) = 0;
    // The last tab shown other than the results, for the input dialog to return to.
    virtual int GetLastPage() const = 0;
    // The 3D page takes the position's perspective (after a document was read).
    virtual void RestorePerspective() = 0;

protected:
    ~CPilePreview() = default;
};
