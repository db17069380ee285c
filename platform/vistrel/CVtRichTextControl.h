#pragma once

#include <windows.h>

#include "CVtDispatchBase.h"

// The rich-text box ("TrxRichText") of the preview pages: a read-only rich-edit child that
// shows a result document. Driven through its dispatch interface like the suite's rich text
// box: property puts -517 (plain text), -501 (background colour), 8 (caret position) and 5
// (vertical scroll position, pixels); methods 37 (load an RTF file: path, variant) and 38
// (save as RTF: path, variant). Every other id is accepted and ignored.
class CVtRichTextControl : public CVtDispatchBase
{
public:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The object of a rich-text box window, null for other windows.
    static CVtRichTextControl* FromHandle(HWND hWnd);

    explicit CVtRichTextControl(HWND hWnd);
    virtual ~CVtRichTextControl() = default;

    HWND Edit() const { return m_hEdit; }

    // IDispatch; the window owns the object.
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                               DISPID* rgDispId) override;
    STDMETHODIMP Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                        VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    HRESULT Put(DISPID dispId, VARIANT& value, EXCEPINFO* pExcepInfo);
    HRESULT CallFileMethod(DISPID dispId, DISPPARAMS* pParams, EXCEPINFO* pExcepInfo);

    HWND m_hWnd;
    HWND m_hEdit;
};
