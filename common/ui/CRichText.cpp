/*
 * Wraps the TrxRichText box: Create makes a window of that class, and each setter or file call is
 * one automation call through InvokeHelper with a fixed dispatch id and parameter list.
 */
#include "CRichText.h"

#include <olectl.h>

#include "afxdisp.h"

namespace {

const char* const kClassName = "TrxRichText";

// Dispatch ids of the box's own properties and methods, used by the wrappers below; the box's
// standard colour and text properties use the stock ids instead.
const DISPID kScrollPosition = 5;
const DISPID kCaretPosition = 8;
const DISPID kLoadFile = 37;
const DISPID kSaveFile = 38;

}  // namespace

IMPLEMENT_DYNCREATE(CRichText, CWnd)

CRichText::~CRichText()
{
}

BOOL CRichText::Create(LPCSTR, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext*)
{
    // The window class is always kClassName, so it must already be registered when Create runs, or
    // CreateEx fails.
    return CreateEx(0, kClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

void CRichText::SetBackColor(long nColor)
{
    // The parameter list tells InvokeHelper how to read the variable arguments, so the arguments
    // passed must match it in number and type; VTS_I4 reads one long.
    static const BYTE params[] = VTS_I4;
    InvokeHelper(DISPID_BACKCOLOR, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, params, nColor);
}

void CRichText::SetText(LPCSTR lpszText)
{
    static const BYTE params[] = VTS_BSTR;
    InvokeHelper(DISPID_TEXT, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, params, lpszText);
}

void CRichText::SetScrollPosition(long nPosition)
{
    static const BYTE params[] = VTS_I4;
    InvokeHelper(kScrollPosition, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, params, nPosition);
}

void CRichText::SetCaretPosition(long nPosition)
{
    static const BYTE params[] = VTS_I4;
    InvokeHelper(kCaretPosition, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, params, nPosition);
}

void CRichText::LoadFile(LPCSTR lpszPath, const VARIANT& fileType)
{
    static const BYTE params[] = VTS_BSTR VTS_VARIANT;
    // VTS_VARIANT takes a pointer to a VARIANT, which is why the address of fileType is passed.
    InvokeHelper(kLoadFile, DISPATCH_METHOD, VT_EMPTY, nullptr, params, lpszPath, &fileType);
}

void CRichText::SaveFile(LPCSTR lpszPath, const VARIANT& fileType)
{
    static const BYTE params[] = VTS_BSTR VTS_VARIANT;
    InvokeHelper(kSaveFile, DISPATCH_METHOD, VT_EMPTY, nullptr, params, lpszPath, &fileType);
}
