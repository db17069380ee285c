/*
 * Keeps the library's per-thread state, created on first use and reached only through
 * AfxGetThreadState. Temporary handle wrappers get rising serial numbers. AfxEnterLibrary pushes
 * the current serial as a mark. AfxLeaveLibrary pops that mark and frees every wrapper numbered
 * after it. For example, entering at serial 5 and making wrappers 6 and 7 frees only those two on
 * leaving.
 */
#include "AFX_THREAD_STATE.h"

#include "CDC.h"
#include "CGdiObject.h"
#include "CImageList.h"
#include "CMenu.h"
#include "CWnd.h"

namespace {

thread_local AFX_THREAD_STATE* t_pThreadState = nullptr;

}  // namespace

AFX_THREAD_STATE* AfxGetThreadState()
{
    // Each thread gets its own state object the first time any of these functions runs on it.
    if (t_pThreadState == nullptr)
        t_pThreadState = new AFX_THREAD_STATE;
    return t_pThreadState;
}

ULONGLONG AfxNextTemporarySerial()
{
    return ++AfxGetThreadState()->m_nLastTemporary;
}

ULONGLONG AfxCurrentEntryMark()
{
    const AFX_THREAD_STATE* thread = AfxGetThreadState();
    // An empty stack means no library entry is active, so every temporary counts as newer than 0.
    return thread->m_entryMarks.empty() ? 0 : thread->m_entryMarks.back();
}

void AfxFreeTemporariesSince(ULONGLONG nMark)
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    const auto keepNone = [](auto) { return false; };
    // Window wrappers survive while ::IsWindow still reports their window; every other kind is
    // always freed. Each last lambda clears the wrapper's handle fields.
    thread->m_mapHWND.FreeTemporaries(nMark, [](HWND hWnd) { return ::IsWindow(hWnd) != FALSE; },
                                      [](CWnd* p) { p->m_hWnd = nullptr; });
    thread->m_mapHGDIOBJ.FreeTemporaries(nMark, keepNone, [](CGdiObject* p) { p->m_hObject = nullptr; });
    thread->m_mapHDC.FreeTemporaries(nMark, keepNone, [](CDC* p) {
        p->m_hDC = nullptr;
        p->m_hAttribDC = nullptr;
    });
    thread->m_mapHMENU.FreeTemporaries(nMark, keepNone, [](CMenu* p) { p->m_hMenu = nullptr; });
    thread->m_mapHIMAGELIST.FreeTemporaries(nMark, keepNone, [](CImageList* p) { p->m_hImageList = nullptr; });
}

void AfxEnterLibrary()
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    thread->m_entryMarks.push_back(thread->m_nLastTemporary);
}

// Must pair with an earlier AfxEnterLibrary on the same thread; back() on an empty mark stack is
// undefined.
void AfxLeaveLibrary()
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    const ULONGLONG nMark = thread->m_entryMarks.back();
    thread->m_entryMarks.pop_back();
    AfxFreeTemporariesSince(nMark);
}
