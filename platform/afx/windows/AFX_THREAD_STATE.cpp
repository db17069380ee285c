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

namespace {

// Frees the wrappers of a map whose handles are not kept; detach() lets the handle go first.
template <class H, class T, class Detach>
void FreeTemporaries(std::map<H, T*>& temps, const std::set<H>* pKeep, Detach detach)
{
    std::map<H, T*> gone;
    for (auto it = temps.begin(); it != temps.end();) {
        if (pKeep != nullptr && pKeep->count(it->first) != 0) {
            ++it;
        } else {
            gone.insert(*it);
            it = temps.erase(it);
        }
    }
    for (auto& entry : gone) {
        detach(entry.second);
        delete entry.second;
    }
}

template <class H, class T>
std::set<H> Keys(const std::map<H, T*>& temps)
{
    std::set<H> keys;
    for (const auto& entry : temps)
        keys.insert(entry.first);
    return keys;
}

}  // namespace

AFX_TEMP_SNAPSHOT AfxSnapshotTemporaryObjects()
{
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    AFX_TEMP_SNAPSHOT snapshot;
    snapshot.gdi = Keys(thread->m_tempGdi);
    snapshot.dcs = Keys(thread->m_tempDC);
    snapshot.menus = Keys(thread->m_tempMenu);
    snapshot.lists = Keys(thread->m_tempImageList);
    return snapshot;
}

void AfxFreeTemporaryObjectsImpl(const AFX_TEMP_SNAPSHOT* pKeep)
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
        pWnd->m_hWnd = nullptr;
        delete pWnd;
    }
    FreeTemporaries(thread->m_tempGdi, pKeep ? &pKeep->gdi : nullptr, [](CGdiObject* p) { p->m_hObject = nullptr; });
    FreeTemporaries(thread->m_tempDC, pKeep ? &pKeep->dcs : nullptr, [](CDC* p) {
        p->m_hDC = nullptr;
        p->m_hAttribDC = nullptr;
    });
    FreeTemporaries(thread->m_tempMenu, pKeep ? &pKeep->menus : nullptr, [](CMenu* p) { p->m_hMenu = nullptr; });
    FreeTemporaries(thread->m_tempImageList, pKeep ? &pKeep->lists : nullptr,
                    [](CImageList* p) { p->m_hImageList = nullptr; });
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
