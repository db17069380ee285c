/*
 * Keeps one AFX_THREAD_STATE per thread, made on first use and never freed here, and frees the
 * thread's temporary wrappers once the outermost library call returns. AfxEnterLibrary and
 * AfxLeaveLibrary must come in pairs; the leave that brings the depth back to zero frees the
 * temporaries.
 */
#include "AFX_THREAD_STATE.h"

#include "CDC.h"
#include "CGdiObject.h"
#include "CImageList.h"
#include "CMenu.h"
#include "CWnd.h"

#include <vector>

namespace {

thread_local AFX_THREAD_STATE* t_pThreadState = nullptr;

}  // namespace

AFX_THREAD_STATE* AfxGetThreadState()
{
    if (t_pThreadState == nullptr)
        t_pThreadState = new AFX_THREAD_STATE;
    return t_pThreadState;
}

void AfxFreeTemporaryObjectsImpl()
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    // Window wrappers live as long as their window (callers keep safe owners across calls).
    std::vector<HWND> gone;
    for (auto& entry : thread->m_tempWnd) {
        if (!::IsWindow(entry.first))
            gone.push_back(entry.first);
    }
    for (HWND hWnd : gone) {
        CWnd* pWnd = thread->m_tempWnd[hWnd];
        thread->m_tempWnd.erase(hWnd);
        // The wrapper is detached from its handle before it is deleted.
        pWnd->m_hWnd = nullptr;
        delete pWnd;
    }

    std::map<HGDIOBJ, CGdiObject*> gdi;
    // Swapping the map out leaves the thread's map empty, so a temporary made while these are
    // deleted lands in a fresh map, not the one being walked.
    gdi.swap(thread->m_tempGdi);
    for (auto& entry : gdi) {
        entry.second->m_hObject = nullptr;
        delete entry.second;
    }
    std::map<HDC, CDC*> dcs;
    dcs.swap(thread->m_tempDC);
    for (auto& entry : dcs) {
        entry.second->m_hDC = nullptr;
        entry.second->m_hAttribDC = nullptr;
        delete entry.second;
    }
    std::map<HMENU, CMenu*> menus;
    menus.swap(thread->m_tempMenu);
    for (auto& entry : menus) {
        entry.second->m_hMenu = nullptr;
        delete entry.second;
    }
    std::map<void*, CImageList*> lists;
    lists.swap(thread->m_tempImageList);
    for (auto& entry : lists) {
        entry.second->m_hImageList = nullptr;
        delete entry.second;
    }
}

void AfxEnterLibrary()
{
    ++AfxGetThreadState()->m_nEntryDepth;
}

void AfxLeaveLibrary()
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    if (--thread->m_nEntryDepth == 0)
        AfxFreeTemporaryObjectsImpl();
}
