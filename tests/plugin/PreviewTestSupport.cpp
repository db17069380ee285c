/*
 * Helpers for preview tests that read back what the controls show. GraphCalls and RichBoxText read
 * a control's text with a sized buffer. ClickResultEntry searches the result tree for an entry and
 * clicks it, then returns the graph's log. UnpaintedTreeItems and PaintedShare capture a window's
 * pixels and count the ones that are not near white. PreviewTips is one shared list of tips.
 */
#include "PreviewTestSupport.h"

#include <commctrl.h>

#include <algorithm>

#include "CWindowPicture.h"
#include "vistrel.h"

std::vector<std::string>& PreviewTips()
{
    // A function-local static, so the list is made on first use and every caller, including a
    // captureless callback, gets the same vector.
    static std::vector<std::string> tips;
    return tips;
}

std::string GraphCalls(HWND hControl)
{
    // The first call passes no buffer, and its result is taken as the length; the second call gets
    // one more byte for the terminator, which the resize then drops.
    const int nSize = VistrelGetCalls(hControl, NULL, 0);
    std::string text(static_cast<size_t>(nSize) + 1, '\0');
    VistrelGetCalls(hControl, &text[0], nSize + 1);
    text.resize(static_cast<size_t>(nSize));
    return text;
}

HWND FindDescendantById(HWND hParent, int nId)
{
    return FindChildWhere(hParent, [nId](HWND hWnd) { return ::GetDlgCtrlID(hWnd) == nId; });
}

std::string RichBoxText(HWND hBox)
{
    // FindWindowEx searches only direct children of the box, so an edit nested deeper would yield
    // NULL.
    const HWND hEdit = ::FindWindowExA(hBox, NULL, "RICHEDIT50W", NULL);
    const int nLength = ::GetWindowTextLengthA(hEdit);
    std::string text(static_cast<size_t>(nLength) + 1, '\0');
    ::GetWindowTextA(hEdit, &text[0], nLength + 1);
    text.resize(static_cast<size_t>(nLength));
    return text;
}

size_t CountOccurrences(const std::string& text, const std::string& part)
{
    size_t n = 0;
    // The search goes on from i + 1, so overlaps count: "aa" in "aaa" gives 2. An empty part
    // matches at every index up to the end, giving text.size() + 1.
    for (size_t i = text.find(part); i != std::string::npos; i = text.find(part, i + 1))
        ++n;
    return n;
}

bool HasNonFiniteNumber(const std::string& calls)
{
    // Each word is tried between every opening and closing delimiter, for example "(nan)", ",
    // inf," or " -inf ", so that the words do not match inside longer words.
    for (const char* pszStart : { "(", ", ", "[", " " }) {
        for (const char* pszNumber : { "nan", "inf", "-inf" }) {
            for (const char* pszEnd : { ")", ",", "]", " " }) {
                if (calls.find(std::string(pszStart) + pszNumber + pszEnd) != std::string::npos)
                    return true;
            }
        }
    }
    return false;
}

std::string ClickResultEntry(HWND hTree, int nId, HWND hResultGraph)
{
    // Depth first through every item, opened or not.
    HTREEITEM hFound = NULL;
    // The stack holds the first item of each sibling run still to be searched. Each run is walked
    // in full, and the first child of every item that does not match is pushed.
    std::vector<HTREEITEM> pending = { TreeView_GetRoot(hTree) };
    while (!pending.empty() && hFound == NULL) {
        HTREEITEM hItem = pending.back();
        pending.pop_back();
        for (; hItem != NULL && hFound == NULL; hItem = TreeView_GetNextSibling(hTree, hItem)) {
            TVITEMA item = {};
            item.mask = TVIF_PARAM | TVIF_HANDLE;
            item.hItem = hItem;
            // The entry id is compared against the item's lParam; an item whose data cannot be
            // read is treated as a non-match, and its children are searched.
            if (TreeView_GetItem(hTree, &item) && static_cast<int>(item.lParam) == nId)
                hFound = hItem;
            else if (HTREEITEM hChild = TreeView_GetChild(hTree, hItem))
                pending.push_back(hChild);
        }
    }
    if (hFound == NULL)
        return "no entry " + std::to_string(nId);
    // The log is cleared before the click, so the text returned holds only the calls the click
    // caused.
    VistrelClearCalls(hResultGraph);
    if (!CMessageDriver::ClickTreeItem(hTree, hFound))
        return "entry " + std::to_string(nId) + " not shown";
    return GraphCalls(hResultGraph);
}

namespace
{
// How many pixels of the rectangle of a captured picture are not near white.
size_t CountPainted(const std::vector<BYTE>& pixels, int nWidth, int nHeight, const RECT& rect)
{
    // The rectangle is clipped to the picture, so a negative left or a right beyond nWidth reads
    // no pixel outside the buffer.
    const int nLeft = std::max(0, static_cast<int>(rect.left));
    const int nRight = std::min(nWidth, static_cast<int>(rect.right));
    const int nBottom = std::min(nHeight, static_cast<int>(rect.bottom));
    size_t nPainted = 0;
    for (int y = std::max(0, static_cast<int>(rect.top)); y < nBottom; ++y) {
        for (int x = nLeft; x < nRight; ++x) {
            // Pixels are 4 bytes each, in rows of nWidth starting at the top. A pixel counts as
            // painted when any of its first three channels is below 200.
            const BYTE* p = &pixels[(static_cast<size_t>(y) * nWidth + x) * 4];
            if (p[0] < 200 || p[1] < 200 || p[2] < 200)
                ++nPainted;
        }
    }
    return nPainted;
}
}

std::string UnpaintedTreeItems(HWND hTree)
{
    int nWidth = 0;
    int nHeight = 0;
    std::vector<BYTE> pixels;
    if (!CWindowPicture::Capture(hTree, nWidth, nHeight, pixels))
        return "no picture of the tree";
    std::string unpainted;
    for (HTREEITEM hItem = TreeView_GetFirstVisible(hTree); hItem != NULL;
         hItem = TreeView_GetNextVisible(hTree, hItem)) {
        RECT rect = {};
        // TRUE asks for the text-only rectangle. The walk stops at the first item that has no
        // rectangle or that starts below the captured height.
        if (!TreeView_GetItemRect(hTree, hItem, &rect, TRUE) || rect.top >= nHeight)
            break;
        if (CountPainted(pixels, nWidth, nHeight, rect) != 0)
            continue;
        // Item text longer than 127 characters is cut off here.
        char szText[128] = {};
        TVITEMA item = {};
        item.mask = TVIF_TEXT | TVIF_HANDLE;
        item.hItem = hItem;
        item.pszText = szText;
        item.cchTextMax = sizeof(szText);
        TreeView_GetItem(hTree, &item);
        unpainted += std::string(unpainted.empty() ? "" : ", ") + "\"" + szText + "\"";
    }
    return unpainted;
}

double PaintedShare(HWND hWnd)
{
    int nWidth = 0;
    int nHeight = 0;
    std::vector<BYTE> pixels;
    if (!CWindowPicture::Capture(hWnd, nWidth, nHeight, pixels) || nWidth <= 4 || nHeight <= 4)
        return 0.0;
    // Without the border.
    const RECT inner = { 2, 2, nWidth - 2, nHeight - 2 };
    return static_cast<double>(CountPainted(pixels, nWidth, nHeight, inner)) / ((nWidth - 4.0) * (nHeight - 4.0));
}
