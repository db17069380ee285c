#pragma once

#include "afx.h"

#include <ole2.h>
#include <windows.h>

#include <vector>

#include "TrxAfxApi.h"

typedef DWORD DROPEFFECT;

// Data offered to other programs through the OLE clipboard or an OLE drag: global memory
// blocks by clipboard format. The object is its own IDataObject; OLE's references keep it
// alive, and the last one released deletes it once the clipboard owns it.
class TRXAFX_API COleDataSource : public CObject
{
public:
    COleDataSource();
    virtual ~COleDataSource();
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    // The source takes the memory (replacing a block of the same format) and frees it.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal);
    void Empty();

    // Puts the source on the clipboard. From then on the clipboard owns it: the caller never
    // touches or deletes it again, also when this fails (FALSE: the clipboard refused it).
    BOOL SetClipboard();
    // Runs OLE's modal drag loop with the effects allowed; answers the effect the target took
    // (DROPEFFECT_NONE when cancelled or refused). The caller still owns the source.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE);

    // The source of this thread that is the current clipboard, null when another program's
    // data (or none) is there.
    static COleDataSource* GetClipboardOwner();
    // Renders the clipboard's data so that it stays there after this program ends.
    static void FlushClipboard();

    // The object's own data interface (no reference added).
    LPDATAOBJECT GetDataObject();

private:
    struct Entry
    {
        CLIPFORMAT cfFormat;
        HGLOBAL hGlobal;
    };
    class XDataObject;
    class XDropSource;

    ULONG AddRef();
    ULONG Release();
    const Entry* Find(const FORMATETC* pFormat) const;

    ULONG m_dwRef;
    std::vector<Entry> m_entries;
    XDataObject* m_pDataObject;
};
