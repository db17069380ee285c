/*
 * Hosts a rich-edit child window made by CRichEditFile::CreateViewer and drives it through a
 * late-bound IDispatch with fixed ids. WndProc creates the object on WM_NCCREATE, keeps it in
 * GWLP_USERDATA and deletes it on WM_NCDESTROY. It answers the OLE control site's dispatch query
 * with an AddRef'd pointer and forwards every other message to OnMessage, which creates, sizes,
 * focuses and enables the child. Invoke sorts calls into property puts, handled by Put, and the
 * two file methods, handled by CallFileMethod. Failures become HRESULTs, with EXCEPINFO filled
 * through CVtDispatchBase::Fail. GetIDsOfNames resolves no name, so callers must use the numeric
 * ids.
 */
#include "CVtRichTextControl.h"

#include <oleauto.h>
#include <olectl.h>
#include <richedit.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CRichEditFile.h"
#include "SaveErrorTexts.h"
#include "afxdisp.h"

namespace {

// Texts the caller gets with a failed call.
const char* const kCannotLoad = "Die Datei \"%s\" kann nicht geladen werden.";
// Both save texts go to CannotSaveText together with the error code. The second has a slot for the
// reason after the file name.
const char* const kCannotSave = "Die Datei \"%s\" kann nicht gespeichert werden.";
const char* const kCannotSaveWhy = "Die Datei \"%s\" kann nicht gespeichert werden (%s).";
// kSource is the error source reported in EXCEPINFO for every failed call.
const char* const kSource = "TrxRichText";

const char* const kClassName = "TrxRichText";
// kEditId is the child-window id given to the rich edit.
const int kEditId = 1;

// These ids are the only members besides DISPID_TEXT and DISPID_BACKCOLOR that Invoke acts on.
const DISPID kCaretPosition = 8;
const DISPID kScrollPosition = 5;
const DISPID kLoadFile = 37;
const DISPID kSaveFile = 38;

HRESULT FailForFile(EXCEPINFO* pExcepInfo, const char* pszFormat, const std::string& strPath)
{
    // The buffer holds the format plus the path plus the terminator. Since "%s" itself is
    // replaced, the result always fits. For example, a 40-character format with a 10-character
    // path gets 51 bytes and needs 49.
    std::vector<char> buffer(strlen(pszFormat) + strPath.size() + 1);
    snprintf(buffer.data(), buffer.size(), pszFormat, strPath.c_str());
    return CVtDispatchBase::Fail(pExcepInfo, kSource, buffer.data());
}

// An OLE colour: a system colour index with the high bit, else an RGB value.
COLORREF ToColor(LONG nColor)
{
    // The high byte must be exactly 0x80 for a system colour, whose index is the low byte:
    // 0x80000005 asks GetSysColor for index 5. Any other value keeps only its RGB bytes.
    if ((static_cast<ULONG>(nColor) & 0xFF000000u) == 0x80000000u)
        return ::GetSysColor(nColor & 0xFF);
    return static_cast<COLORREF>(nColor) & 0x00FFFFFFu;
}

}  // namespace

LRESULT CALLBACK CVtRichTextControl::WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        // The new object is stored before FromHandle reads it back. If construction throws, the
        // catch returns FALSE and the window is not created.
        if (message == WM_NCCREATE)
            ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new CVtRichTextControl(hWnd)));
        CVtRichTextControl* pControl = FromHandle(hWnd);
        if (pControl == nullptr)
            return ::DefWindowProcA(hWnd, message, wParam, lParam);
        // The user data is cleared before the delete, so any later message finds null and goes to
        // DefWindowProcA.
        if (message == WM_NCDESTROY) {
            ::SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
            delete pControl;
            return ::DefWindowProcA(hWnd, message, wParam, lParam);
        }
        if (message == COleControlSite::GetDispatchMessage()) {
            // The caller receives a reference of its own, so the count is raised before the
            // pointer is handed out.
            pControl->AddRef();
            return reinterpret_cast<LRESULT>(static_cast<IDispatch*>(pControl));
        }
        return pControl->OnMessage(message, wParam, lParam);
    } catch (...) {
        // FALSE from WM_NCCREATE aborts creation. Every other message gets 0 after an exception.
        return message == WM_NCCREATE ? FALSE : 0;
    }
}

CVtRichTextControl* CVtRichTextControl::FromHandle(HWND hWnd)
{
    char szClass[32] = "";
    if (hWnd == nullptr || !::GetClassNameA(hWnd, szClass, sizeof szClass) || lstrcmpiA(szClass, kClassName) != 0)
        return nullptr;
    return reinterpret_cast<CVtRichTextControl*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
}

CVtRichTextControl::CVtRichTextControl(HWND hWnd) : m_hWnd(hWnd), m_hEdit(nullptr)
{
}

LRESULT CVtRichTextControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        // Returning -1 from WM_CREATE makes window creation fail, and WM_NCDESTROY then deletes
        // the object.
        m_hEdit = CRichEditFile::CreateViewer(m_hWnd, kEditId, 0);
        if (m_hEdit == nullptr)
            return -1;
        RECT rc;
        ::GetClientRect(m_hWnd, &rc);
        CRichEditFile::Place(m_hEdit, rc.right, rc.bottom);
        return 0;
    }
    case WM_SIZE:
        // The low and high words of lParam are the new client width and height.
        CRichEditFile::Place(m_hEdit, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_SETFOCUS:
        ::SetFocus(m_hEdit);
        return 0;
    case WM_ENABLE:
        ::EnableWindow(m_hEdit, static_cast<BOOL>(wParam));
        return 0;
    case WM_ERASEBKGND:
        return 1;   // the rich edit covers the whole window
    default:
        return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
    }
}

STDMETHODIMP CVtRichTextControl::GetIDsOfNames(REFIID, LPOLESTR*, UINT cNames, LCID, DISPID* rgDispId)
{
    // Every requested name is marked unknown, which also handles a null output array.
    for (UINT i = 0; rgDispId != nullptr && i < cNames; ++i)
        rgDispId[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
}

STDMETHODIMP CVtRichTextControl::Invoke(DISPID dispIdMember, REFIID, LCID, WORD wFlags, DISPPARAMS* pDispParams,
                                        VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT*)
{
    try {
        // The result starts empty on every path, including the ones that ignore the call.
        if (pVarResult != nullptr)
            ::VariantInit(pVarResult);
        const bool bPut = (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
        const bool bHandled = dispIdMember == DISPID_TEXT || dispIdMember == DISPID_BACKCOLOR ||
                              dispIdMember == kCaretPosition || dispIdMember == kScrollPosition ||
                              dispIdMember == kLoadFile || dispIdMember == kSaveFile;
        // Unknown ids succeed and do nothing, as the control's contract says.
        if (!bHandled)
            return S_OK;
        if (pDispParams == nullptr)
            return DISP_E_PARAMNOTFOUND;
        if (dispIdMember == kLoadFile || dispIdMember == kSaveFile) {
            if ((wFlags & DISPATCH_METHOD) == 0)
                return DISP_E_MEMBERNOTFOUND;
            return CallFileMethod(dispIdMember, pDispParams, pExcepInfo);
        }
        // The rest are properties this box only takes.
        if (!bPut)
            return DISP_E_MEMBERNOTFOUND;
        // A put must carry exactly one value, rgvarg[0].
        if (pDispParams->cArgs != 1)
            return DISP_E_BADPARAMCOUNT;
        return Put(dispIdMember, pDispParams->rgvarg[0], pExcepInfo);
    } catch (...) {
        // No exception is allowed to cross the COM boundary.
        return E_UNEXPECTED;
    }
}

HRESULT CVtRichTextControl::Put(DISPID dispId, VARIANT& value, EXCEPINFO*)
{
    VARIANT converted;
    ::VariantInit(&converted);
    // Text is converted to BSTR and every other property to a 4-byte integer, so a string "12"
    // becomes 12. A value that cannot be converted gives DISP_E_TYPEMISMATCH.
    const VARTYPE vt = dispId == DISPID_TEXT ? VT_BSTR : VT_I4;
    if (FAILED(::VariantChangeType(&converted, &value, 0, vt)))
        return DISP_E_TYPEMISMATCH;
    switch (dispId) {
    case DISPID_TEXT:
        CRichEditFile::SetPlainText(m_hEdit, FromBstr(converted.bstrVal));
        break;
    case DISPID_BACKCOLOR:
        ::SendMessageA(m_hEdit, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(ToColor(converted.lVal)));
        break;
    case kCaretPosition:
        ::SendMessageA(m_hEdit, EM_SETSEL, static_cast<WPARAM>(converted.lVal), static_cast<LPARAM>(converted.lVal));
        break;
    case kScrollPosition: {
        // Only the vertical position is set. The horizontal position is put back to 0.
        POINT pt = { 0, converted.lVal };
        ::SendMessageA(m_hEdit, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&pt));
        break;
    }
    default:
        break;
    }
    ::VariantClear(&converted);
    return S_OK;
}

HRESULT CVtRichTextControl::CallFileMethod(DISPID dispId, DISPPARAMS* pParams, EXCEPINFO* pExcepInfo)
{
    // Both load and save take exactly two positional arguments. The second argument, rgvarg[0], is
    // never read.
    if (pParams->cArgs != 2 || pParams->cNamedArgs != 0)
        return DISP_E_BADPARAMCOUNT;
    // Arguments come last to first: the path is the last one.
    VARIANT path;
    ::VariantInit(&path);
    if (FAILED(::VariantChangeType(&path, &pParams->rgvarg[1], 0, VT_BSTR)))
        return DISP_E_TYPEMISMATCH;
    // The path is copied out before VariantClear frees the BSTR.
    const std::string strPath = FromBstr(path.bstrVal);
    ::VariantClear(&path);
    if (dispId == kLoadFile) {
        if (!CRichEditFile::LoadRtf(m_hEdit, strPath.c_str()))
            return FailForFile(pExcepInfo, kCannotLoad, strPath);
        return S_OK;
    }
    if (!CRichEditFile::SaveRtf(m_hEdit, strPath.c_str())) {
        // The error code is read at once, before any later call can overwrite it.
        const DWORD dwError = ::GetLastError();
        return CVtDispatchBase::Fail(pExcepInfo, kSource,
                                     CannotSaveText(kCannotSave, kCannotSaveWhy, strPath.c_str(), dwError).c_str());
    }
    return S_OK;
}
