/*
 * Offers data to other programs. CacheGlobalData keeps one global-memory block per clipboard
 * format. The inner XDataObject shares the source's reference count and hands out copies of those
 * blocks. SetClipboard puts the source on the OLE clipboard and gives up the creator's reference.
 * DoDragDrop runs a modal drag with a drop source on the stack. A thread-local pointer remembers
 * the clipboard source so FlushClipboard acts only while that source is still current.
 */
#include "COleDataSource.h"

#include <shlobj.h>

#include "AfxComObject.h"

namespace {

// The source this thread last put on the clipboard (cleared when it goes away).
thread_local COleDataSource* t_pClipboardSource = nullptr;

}  // namespace

// The source's IDataObject: its reference count is the source's.
class COleDataSource::XDataObject final : public IDataObject
{
public:
    // The owner is not owned: the source deletes this object in its destructor.
    explicit XDataObject(COleDataSource* pOwner) : m_pOwner(pOwner) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        // true: AddRef forwards to the source, so a successful QueryInterface counts a reference
        // on the source.
        return AfxQueryOneInterface<IDataObject>(this, riid, IID_IDataObject, ppv, true);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return m_pOwner->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_pOwner->Release(); }

    STDMETHODIMP GetData(FORMATETC* pFormat, STGMEDIUM* pMedium) override
    {
        return AfxGuardedComCall([&]() -> HRESULT {
            if (pFormat == nullptr || pMedium == nullptr)
                return E_INVALIDARG;
            const Entry* pEntry = m_pOwner->Find(pFormat);
            if (pEntry == nullptr)
                return DV_E_FORMATETC;
            // Each request gets a fresh copy with pUnkForRelease null, so the receiver frees it
            // and the cached block stays the source's.
            HGLOBAL hCopy = static_cast<HGLOBAL>(::OleDuplicateData(pEntry->hGlobal, pEntry->cfFormat, 0));
            if (hCopy == nullptr)
                return E_OUTOFMEMORY;
            pMedium->tymed = TYMED_HGLOBAL;
            pMedium->hGlobal = hCopy;
            pMedium->pUnkForRelease = nullptr;
            return S_OK;
        });
    }
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return DATA_E_FORMATETC; }
    STDMETHODIMP QueryGetData(FORMATETC* pFormat) override
    {
        // Uses the same Find rules as GetData, so the two answers agree.
        return pFormat != nullptr && m_pOwner->Find(pFormat) != nullptr ? S_OK : DV_E_FORMATETC;
    }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut) override
    {
        // DATA_S_SAMEFORMATETC tells the caller the data does not vary by device; ptd is cleared
        // to match.
        if (pOut != nullptr)
            pOut->ptd = nullptr;
        return DATA_S_SAMEFORMATETC;
    }
    // Data is added only through CacheGlobalData, never by a receiver.
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum) override
    {
        return AfxGuardedComCall([&]() -> HRESULT {
            if (ppEnum == nullptr)
                return E_POINTER;
            *ppEnum = nullptr;
            if (dwDirection != DATADIR_GET)
                return E_NOTIMPL;
            // One FORMATETC per entry, in cache order; an empty cache gives an enumerator with no
            // items.
            std::vector<FORMATETC> formats;
            for (const Entry& entry : m_pOwner->m_entries)
                formats.push_back(FORMATETC{ entry.cfFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL });
            return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()),
                                           formats.empty() ? nullptr : formats.data(), ppEnum);
        });
    }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    COleDataSource* m_pOwner;
};

// The drop source of one drag: the left button's release drops, Escape cancels.
class COleDataSource::XDropSource final : public IDropSource
{
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        return AfxQueryOneInterface<IDropSource>(this, riid, IID_IDropSource, ppv, false);
    }
    // Lives on the stack of DoDragDrop, which outlasts every reference OLE takes.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    // Cancel is tested first, so pressing Escape while releasing the left button cancels rather
    // than drops.
    STDMETHODIMP QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override
    {
        if (bEscapePressed || (dwKeyState & MK_RBUTTON) != 0)
            return DRAGDROP_S_CANCEL;
        if ((dwKeyState & MK_LBUTTON) == 0)
            return DRAGDROP_S_DROP;
        return S_OK;
    }
    STDMETHODIMP GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

// The count starts at 1, the creator's reference; the inner interface lives until the destructor.
COleDataSource::COleDataSource() : m_dwRef(1), m_pDataObject(new XDataObject(this))
{
}

COleDataSource::~COleDataSource()
{
    // GetClipboardOwner can never return a deleted source.
    if (t_pClipboardSource == this)
        t_pClipboardSource = nullptr;
    Empty();
    delete m_pDataObject;
}

// Takes ownership of hGlobal. A second block for the same format frees the first, unless it is the
// same handle, which would otherwise leave the entry holding freed memory.
void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal)
{
    for (Entry& entry : m_entries) {
        if (entry.cfFormat == cfFormat) {
            if (entry.hGlobal != hGlobal)
                ::GlobalFree(entry.hGlobal);
            entry.hGlobal = hGlobal;
            return;
        }
    }
    // New formats are appended, which fixes the order EnumFormatEtc lists them in.
    m_entries.push_back(Entry{ cfFormat, hGlobal });
}

void COleDataSource::Empty()
{
    for (const Entry& entry : m_entries)
        ::GlobalFree(entry.hGlobal);
    m_entries.clear();
}

BOOL COleDataSource::SetClipboard()
{
    // The clipboard's references go through XDataObject::AddRef to this source's count.
    const HRESULT hr = ::OleSetClipboard(m_pDataObject);
    if (SUCCEEDED(hr))
        t_pClipboardSource = this;
    Release();   // the creator's reference: the clipboard's are what keep the source now
    return SUCCEEDED(hr);
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects)
{
    XDropSource dropSource;
    DWORD dwEffect = DROPEFFECT_NONE;
    const HRESULT hr = ::DoDragDrop(m_pDataObject, &dropSource, dwEffects, &dwEffect);
    // Only a completed drop reports the target's effect; a cancel or an error gives
    // DROPEFFECT_NONE.
    return hr == DRAGDROP_S_DROP ? dwEffect : DROPEFFECT_NONE;
}

COleDataSource* COleDataSource::GetClipboardOwner()
{
    // The pointer can be stale once another program takes the clipboard; OleIsCurrentClipboard
    // confirms the source is still current. The pointer is per thread.
    if (t_pClipboardSource == nullptr || ::OleIsCurrentClipboard(t_pClipboardSource->m_pDataObject) != S_OK)
        return nullptr;
    return t_pClipboardSource;
}

void COleDataSource::FlushClipboard()
{
    // Flushing happens only while this thread's source is current, so another program's clipboard
    // is never touched.
    if (GetClipboardOwner() != nullptr)
        ::OleFlushClipboard();
}

LPDATAOBJECT COleDataSource::GetDataObject()
{
    // No reference is added; the pointer stays valid only while the source lives.
    return m_pDataObject;
}

ULONG COleDataSource::AddRef()
{
    return ++m_dwRef;
}

ULONG COleDataSource::Release()
{
    const ULONG dwRef = --m_dwRef;
    // The last Release deletes the source, its cached blocks and its inner interface.
    if (dwRef == 0)
        delete this;
    return dwRef;
}

const COleDataSource::Entry* COleDataSource::Find(const FORMATETC* pFormat) const
{
    // tymed is a bit mask, so a request for TYMED_HGLOBAL | TYMED_ISTREAM matches. lindex and ptd
    // are not checked.
    if ((pFormat->tymed & TYMED_HGLOBAL) == 0 || pFormat->dwAspect != DVASPECT_CONTENT)
        return nullptr;
    for (const Entry& entry : m_entries) {
        if (entry.cfFormat == pFormat->cfFormat)
            return &entry;
    }
    return nullptr;
}
