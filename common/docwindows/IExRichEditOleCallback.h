#pragma once

#include "COleRichEditCtrl.h"

// Gives the control's embedded objects their storage: sub-storages of a temporary compound
// file. The object lives by its reference count.
class COleRichEditCtrl::IExRichEditOleCallback : public IRichEditOleCallback
{
public:
    // Raises the class library's OLE error when the temporary compound file cannot be made.
    IExRichEditOleCallback();

    STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(GetNewStorage)(LPSTORAGE* lplpstg) override;
    STDMETHOD(GetInPlaceContext)(LPOLEINPLACEFRAME* lplpFrame, LPOLEINPLACEUIWINDOW* lplpDoc,
                                 LPOLEINPLACEFRAMEINFO lpFrameInfo) override;
    STDMETHOD(ShowContainerUI)(BOOL fShow) override;
    STDMETHOD(QueryInsertObject)(LPCLSID lpclsid, LPSTORAGE lpstg, LONG cp) override;
    STDMETHOD(DeleteObject)(LPOLEOBJECT lpoleobj) override;
    STDMETHOD(QueryAcceptData)(LPDATAOBJECT lpdataobj, CLIPFORMAT* lpcfFormat, DWORD reco, BOOL fReally,
                               HGLOBAL hMetaPict) override;
    STDMETHOD(ContextSensitiveHelp)(BOOL fEnterMode) override;
    STDMETHOD(GetClipboardData)(CHARRANGE* lpchrg, DWORD reco, LPDATAOBJECT* lplpdataobj) override;
    STDMETHOD(GetDragDropEffect)(BOOL fDrag, DWORD grfKeyState, LPDWORD pdwEffect) override;
    STDMETHOD(GetContextMenu)(WORD seltype, LPOLEOBJECT lpoleobj, CHARRANGE* lpchrg, HMENU* lphmenu) override;

    int GetStorageCount() const { return m_nStorageCount; }

protected:
    virtual ~IExRichEditOleCallback();

private:
    int m_nStorageCount;
    IStorage* m_pRootStorage;
    ULONG m_nRefs;
};
